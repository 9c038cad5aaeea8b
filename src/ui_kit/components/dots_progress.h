#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// Five dots in a row, each in a 16 x 14 box; a wave runs from the first to the last dot in 850 ms
// and back, repeating. Dot i at animation value v has the weight w = 1 - |4v - i| (clamped to
// 0..1), a diameter of 7 + 5w and a colour between grey-blue (w = 0) and teal (w = 1).
class DotsProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int dotCount = 5;
    static constexpr int sweepMs = 850;

    explicit DotsProgress(QWidget *parent = nullptr);

    static qreal weight(int dot, qreal value);
    static qreal diameter(qreal weight);
    static QColor color(qreal weight);
    // The animation value (0..1..0) at a time since the start.
    static qreal valueAt(qint64 elapsedMs);

    QSize sizeHint() const override { return {16 * dotCount, 14}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_frames;
    QElapsedTimer m_clock;
};
