/*
 * Draws an endless loading bar. A QVariantAnimation runs a phase from 0 to 1 every 1400 ms, each
 * step stores it and repaints, and the paint slides an accent segment across the track by that
 * phase. Showing the widget starts the animation and hiding stops it.
 */
#include "ui_kit/components/app_linear_progress.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

constexpr int linearProgressCycleMs = 1400;
// The running segment's share of the width.
constexpr qreal linearProgressSegment = 0.35;

} // namespace

AppLinearProgress::AppLinearProgress(QWidget *parent) : QWidget(parent) {
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("progress"));
    m_run.setStartValue(0.0);
    m_run.setEndValue(1.0);
    m_run.setDuration(linearProgressCycleMs);
    m_run.setLoopCount(-1);
    connect(&m_run, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toReal();
        update();
    });
}

QSize AppLinearProgress::sizeHint() const {
    return {120, barHeight};
}

void AppLinearProgress::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_run.start();
}

void AppLinearProgress::hideEvent(QHideEvent *event) {
    m_run.stop();
    QWidget::hideEvent(event);
}

void AppLinearProgress::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::todayTint);
    const qreal segment = width() * linearProgressSegment;
    // The segment starts wholly off the left edge and ends wholly off the right: at width 200 the
    // segment is 70, phase 0 puts it at -70 and phase 1 at 200.
    const qreal left = -segment + (width() + segment) * m_phase;
    painter.fillRect(QRectF(left, 0, segment, height()), BrantelColors::accent);
}
