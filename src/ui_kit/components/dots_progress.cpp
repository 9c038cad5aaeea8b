/*
 * Animates five dots as a wave computed purely from elapsed time. valueAt turns milliseconds into
 * a 0..1..0 triangle wave, weight measures each dot's closeness to it, and diameter and color map
 * that weight to size and colour. The static helpers keep no state, and the timer repaints only
 * while the widget is shown.
 */
#include "ui_kit/components/dots_progress.h"

#include "l10n/l10n.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

#include <cmath>

DotsProgress::DotsProgress(QWidget *parent) : QWidget(parent) {
    // The size is fixed at the hint, 80 x 14.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    retranslateWith(this, [this] { setAccessibleName(tr("Please wait")); });
}

// At value 0.5 the wave's centre is 4 * 0.5 = 2, so dot 2 gets weight 1, and dots 1 and 3 get 1 -
// 1 = 0.
qreal DotsProgress::weight(int dot, qreal value) { return qBound(0.0, 1.0 - std::abs(4.0 * value - dot), 1.0); }

qreal DotsProgress::diameter(qreal weight) { return 7.0 + 5.0 * weight; }

QColor DotsProgress::color(qreal weight) {
    const QColor &from = BrantelColors::dotIdle;
    const QColor &to = BrantelColors::dotActive;
    const auto blend = [weight](int a, int b) { return qRound(a + (b - a) * weight); };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue()));
}

qreal DotsProgress::valueAt(qint64 elapsedMs) {
    // The period is 1700 ms. At 425 ms the value is 0.5 on the way out; at 1275 ms it is (1700 -
    // 1275) / 850 = 0.5 on the way back.
    const qint64 phase = elapsedMs % (2 * sweepMs);
    return phase <= sweepMs ? qreal(phase) / sweepMs : qreal(2 * sweepMs - phase) / sweepMs;
}

void DotsProgress::showEvent(QShowEvent *) {
    m_clock.start();
    m_frames.start();
}

void DotsProgress::hideEvent(QHideEvent *) { m_frames.stop(); }

void DotsProgress::paintEvent(QPaintEvent *) {
    const qreal value = valueAt(m_clock.isValid() ? m_clock.elapsed() : 0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int dot = 0; dot < dotCount; ++dot) {
        const qreal w = weight(dot, value);
        const qreal d = diameter(w);
        painter.setBrush(color(w));
        // Dot centres are at x = 8, 24, ..., 72 and y = 7, the middle of each 16 x 14 box; the
        // largest diameter, 12, fits inside.
        painter.drawEllipse(QPointF(16 * dot + 8, 7), d / 2, d / 2);
    }
}
