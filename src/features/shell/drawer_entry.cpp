/*
 * Draws one clickable drawer row itself: a rounded highlight inset from the edges, a focus
 * outline, the icon at the left and the label elided from a fixed column. The highlight follows
 * three separate states: m_current, set through setCurrent; m_hovered, tracked by the enter and
 * leave events; and the button's pressed state. Each change calls update so that paintEvent
 * redraws the row.
 */
#include "features/shell/drawer_entry.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int entryHeight = 48;
constexpr int iconExtent = 24;
constexpr int sidePadding = 16;
constexpr int labelStart = 72;

QColor tinted(QColor colour, qreal alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

DrawerEntry::DrawerEntry(MaterialIcon icon, const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon) {
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DebugName::set(this, debugLabel("DrawerEntry", label));
}

void DrawerEntry::setCurrent(bool current) {
    // Setting the same value again skips the repaint.
    if (m_current == current)
        return;
    m_current = current;
    update();
}

QSize DrawerEntry::sizeHint() const {
    // The label starts at 72, so a label 100 px wide asks for 72 + 100 + 16 = 188 by 48; if the
    // layout gives less, paintEvent elides the label.
    return {labelStart + fontMetrics().horizontalAdvance(text()) + sidePadding, entryHeight};
}

void DrawerEntry::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset 8 px at the sides and 2 px at top and bottom, so the highlights of neighbouring rows
    // do not touch.
    const QRectF area = QRectF(rect()).adjusted(8, 2, -8, -2);
    if (m_current || m_hovered || isDown()) {
        painter.setPen(Qt::NoPen);
        // Current wins over hover and press and gets a primary tint at 22 %; otherwise black at 12
        // % while pressed or 6 % while only hovered.
        painter.setBrush(m_current ? tinted(BrantelColors::primary, 0.22) : tinted(Qt::black, isDown() ? 0.12 : 0.06));
        painter.drawRoundedRect(area, 6, 6);
    }
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::accent, 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the 1 px outline inside the highlight's rounded area.
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    const QColor foreground = m_current ? BrantelColors::accent : BrantelColors::darkText;
    const QRectF iconBox(sidePadding, (height() - iconExtent) / 2.0, iconExtent, iconExtent);
    m_icon.paint(painter, iconBox, m_current ? BrantelColors::accent : BrantelColors::iconGrey);
    QFont labelFont = font();
    labelFont.setWeight(m_current ? QFont::DemiBold : QFont::Normal);
    painter.setFont(labelFont);
    painter.setPen(foreground);
    // The label box runs from 72 to 16 px short of the right edge, and the text is shortened with
    // an ellipsis to fit its width.
    const QRect labelBox(labelStart, 0, width() - labelStart - sidePadding, height());
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(labelFont).elidedText(text(), Qt::ElideRight, labelBox.width()));
}

void DrawerEntry::keyPressEvent(QKeyEvent *event) {
    // Return and Enter activate the entry with animateClick, so the row shows its pressed look
    // before clicked is emitted; other keys go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void DrawerEntry::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DrawerEntry::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
