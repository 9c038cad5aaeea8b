/*
 * Draws an indeterminate spinner without storing any animation state: a 16 ms timer repaints only
 * while the widget is shown, and each paint derives the arc's start angle and sweep from the
 * elapsed clock. Showing restarts the clock, so the arc begins from angle zero each time it
 * appears.
 */
#include "ui_kit/components/app_spinner.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {
constexpr qreal strokeWidth = 2.0;
constexpr qreal turnMs = 1568.0;  // one full turn
constexpr qreal pulseMs = 1333.0; // one grow-and-shrink of the arc
} // namespace

AppSpinner::AppSpinner(int diameter, QColor color, QWidget *parent)
    : QWidget(parent), m_diameter(diameter), m_color(color.isValid() ? color : BrantelColors::primary) {
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void AppSpinner::showEvent(QShowEvent *) {
    m_clock.start();
    m_frames.start();
}

void AppSpinner::hideEvent(QHideEvent *) { m_frames.stop(); }

void AppSpinner::paintEvent(QPaintEvent *) {
    const qreal elapsed = m_clock.isValid() ? qreal(m_clock.elapsed()) : 0.0;
    // A raised cosine that goes 0 to 1 and back in each 1333 ms. At 333 ms it is about 0.5, so the
    // sweep is 20 + 125 = 145 degrees; at about 667 ms it is 1, so the sweep is 270.
    const qreal pulse = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * std::fmod(elapsed, pulseMs) / pulseMs);
    const qreal sweep = 20.0 + 250.0 * pulse;
    const qreal start = 360.0 * std::fmod(elapsed, turnMs) / turnMs;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, strokeWidth);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const qreal inset = strokeWidth / 2;
    // The inset of half the pen width keeps the whole stroke inside the widget instead of clipping
    // it at the edges.
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // Qt counts angles in sixteenths of a degree, counter-clockwise; the arc turns clockwise.
    painter.drawArc(box, int(-start * 16), int(-sweep * 16));
}
