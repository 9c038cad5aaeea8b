#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// An indeterminate circular progress indicator: an arc that turns while it grows and shrinks.
// It only animates while it is visible.
class AppSpinner : public QWidget {
    Q_OBJECT
public:
    explicit AppSpinner(int diameter = 22, QColor color = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_diameter;
    QColor m_color;
    QTimer m_frames;
    QElapsedTimer m_clock;
};
