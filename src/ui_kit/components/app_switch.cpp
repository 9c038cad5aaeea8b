/*
 * Paints an on/off switch built on a checkable button. Each toggle calls slideKnob, which animates
 * m_knob between 0 and 1 over 120 ms. paintEvent reads only m_knob to place the knob, colours the
 * track by checked, enabled, pressed and hover state, and draws a focus ring and the elided label.
 * setLabel keeps the accessible name and the debug name in step with the text, and asks for a new
 * layout because the width depends on the label.
 */
#include "ui_kit/components/app_switch.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int switchTrackWidth = 40;
constexpr int switchTrackHeight = 24;
constexpr int switchKnobInset = 3;
// Room around the track for the focus ring.
constexpr int switchRingRoom = 4;
constexpr int switchLabelGap = 10;
constexpr int switchHeight = 36;

} // namespace

AppSwitch::AppSwitch(const QString &label, QWidget *parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_slide.setDuration(120);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step stores the eased value and repaints. Painting never asks isChecked() for
    // the knob position, so m_knob must follow every toggle.
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_knob = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &AppSwitch::slideKnob);
    setLabel(label);
}

void AppSwitch::setLabel(const QString &label) {
    m_label = label;
    setAccessibleName(label);
    DebugName::set(this, debugLabel("AppSwitch", label));
    updateGeometry();
    update();
}

void AppSwitch::slideKnob(bool checked) {
    const qreal target = checked ? 1.0 : 0.0;
    // Stopping first lets a toggle during a slide start from where the knob is now, so it reverses
    // instead of jumping to an end.
    m_slide.stop();
    // A switch set before it shows starts in its place.
    if (!isVisible()) {
        m_knob = target;
        update();
        return;
    }
    m_slide.setStartValue(m_knob);
    m_slide.setEndValue(target);
    m_slide.start();
}

QSize AppSwitch::sizeHint() const {
    int width = 2 * switchRingRoom + switchTrackWidth;
    // The bare switch is 4 + 40 + 4 = 48 wide; a label adds a 10 pixel gap plus the label's text
    // advance.
    if (!m_label.isEmpty())
        width += switchLabelGap + QFontMetrics(font()).horizontalAdvance(m_label);
    return {width, switchHeight};
}

QSize AppSwitch::minimumSizeHint() const { return {2 * switchRingRoom + switchTrackWidth, switchHeight}; }

void AppSwitch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();

    const QRectF track(switchRingRoom, (height() - switchTrackHeight) / 2.0, switchTrackWidth, switchTrackHeight);
    const qreal radius = switchTrackHeight / 2.0;
    QColor trackColor = isChecked() ? BrantelColors::primary : BrantelColors::underline;
    // A disabled track wins over pressed and hover; pressed darkens more (118) than hover (108).
    if (!enabled)
        trackColor = BrantelColors::disabledBackground;
    else if (isDown())
        trackColor = trackColor.darker(118);
    else if (underMouse())
        trackColor = trackColor.darker(108);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knobDiameter = switchTrackHeight - 2 * switchKnobInset;
    // The knob is 24 - 6 = 18 across and travels 40 - 24 = 16 pixels. At m_knob 0.5 its left edge
    // is 4 + 3 + 8 = 15 from the widget's left.
    const qreal travel = switchTrackWidth - switchTrackHeight;
    const QRectF knob(track.left() + switchKnobInset + travel * m_knob, track.top() + switchKnobInset, knobDiameter,
                      knobDiameter);
    painter.setBrush(BrantelColors::surface);
    painter.drawEllipse(knob);

    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::accent, 2));
        painter.setBrush(Qt::NoBrush);
        // The ring lies 3 pixels outside the track, within the 4 pixel room left around it, and 3
        // of the 6 pixels left above and below a 24 high track in a 36 high widget.
        const QRectF ring = track.adjusted(-3, -3, 3, 3);
        painter.drawRoundedRect(ring, radius + 3, radius + 3);
    }

    if (m_label.isEmpty())
        return;
    // The label starts at 44 + 4 + 10 = 58, past the ring room on the right of the track.
    const int labelLeft = int(track.right()) + switchRingRoom + switchLabelGap;
    const QRect labelBox(labelLeft, 0, width() - labelLeft, height());
    painter.setFont(font());
    painter.setPen(enabled ? BrantelColors::darkText : BrantelColors::disabledText);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font()).elidedText(m_label, Qt::ElideRight, labelBox.width()));
}
