#pragma once

// A thin bar that says "loading" without a share: a segment in the accent colour runs across a
// pale track, 3 high. It moves only while shown.
//
//     auto *progress = new AppLinearProgress;
//     progress->setVisible(value.isLoading());

#include <QVariantAnimation>
#include <QWidget>

class AppLinearProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 3;

    explicit AppLinearProgress(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation m_run;
    qreal m_phase = 0;
};
