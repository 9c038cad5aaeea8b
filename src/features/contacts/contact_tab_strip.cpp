/*
 * A custom-painted row of tab labels that scrolls sideways when the labels are wider than the
 * strip. The labels sit next to each other starting at x = -m_offset, each as wide as its bold
 * text plus padding; labelRect computes these positions, and painting, clicks and scrolling all go
 * by it. The current tab changes by click, Left/Right or setCurrentIndex, each of which emits
 * currentChanged, and keepCurrentVisible then scrolls the current label into view. The wheel
 * scrolls without changing the selection.
 */
#include "features/contacts/contact_tab_strip.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int contactTabHeight = 40;
constexpr int contactTabPadding = 18;

// The pixel size is fixed at 14 whatever the widget's font size; bold marks the selected tab.
QFont contactTabFont(const QFont &base, bool selected) {
    QFont font = base;
    font.setPixelSize(14);
    font.setBold(selected);
    return font;
}

} // namespace

ContactTabStrip::ContactTabStrip(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(contactTabHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void ContactTabStrip::setLabels(const QStringList &labels) {
    m_labels = labels;
    // A shorter label list sets the selection back to 0 without emitting currentChanged.
    if (m_current >= count())
        m_current = 0;
    updateGeometry();
    keepCurrentVisible();
    update();
}

void ContactTabStrip::setCurrentIndex(int index) {
    // An index that is out of range or already current is ignored and emits nothing.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    keepCurrentVisible();
    update();
    emit currentChanged(index);
}

int ContactTabStrip::labelWidth(int index) const {
    // Measured bold, so that a label keeps its width when it is selected.
    return QFontMetrics(contactTabFont(font(), true)).horizontalAdvance(m_labels.at(index)) + 2 * contactTabPadding;
}

int ContactTabStrip::totalWidth() const {
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += labelWidth(i);
    return total;
}

QRect ContactTabStrip::labelRect(int index) const {
    // With text widths of 60 and 80, the labels are 96 and 116 wide (18 padding on each side), so
    // the second starts at 96 - m_offset.
    int x = -m_offset;
    for (int i = 0; i < index; ++i)
        x += labelWidth(i);
    return QRect(x, 0, labelWidth(index), contactTabHeight);
}

QSize ContactTabStrip::sizeHint() const { return {totalWidth(), contactTabHeight}; }
QSize ContactTabStrip::minimumSizeHint() const { return {0, contactTabHeight}; }

void ContactTabStrip::scrollTo(int offset) {
    // The offset ranges from 0 to the overflow: a total of 500 in a strip 300 wide allows 0 to
    // 200, and labels that fit allow only 0.
    const int limit = std::max(0, totalWidth() - width());
    const int clamped = std::clamp(offset, 0, limit);
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    update();
}

void ContactTabStrip::keepCurrentVisible() {
    if (count() == 0)
        return;
    const QRect shown = labelRect(m_current);
    // Scrolls by exactly the amount the label sticks out on the left or right. Otherwise the
    // current offset is clamped again, which matters when a resize or new labels have lowered the
    // limit.
    if (shown.left() < 0)
        scrollTo(m_offset + shown.left());
    else if (shown.right() >= width())
        scrollTo(m_offset + shown.right() - width() + 1);
    else
        scrollTo(m_offset);
}

void ContactTabStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    keepCurrentVisible();
}

void ContactTabStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count(); ++i) {
        const QRect box = labelRect(i);
        // Labels lying wholly outside the strip are skipped.
        if (box.right() < 0 || box.left() > width())
            continue;
        const bool selected = i == m_current;
        if (selected) {
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setColorAt(0, BrantelColors::primary);
            gradient.setColorAt(1, BrantelColors::accent);
            painter.fillRect(box, gradient);
        }
        painter.setFont(contactTabFont(font(), selected));
        painter.setPen(selected ? BrantelColors::onPrimary : BrantelColors::iconGrey);
        painter.drawText(box, Qt::AlignCenter, m_labels.at(i));
        if (selected && hasFocus()) {
            painter.setPen(QPen(BrantelColors::onPrimary, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(box).adjusted(3, 3, -3, -3), 4, 4);
        }
    }
    // The hairline is drawn last, so it lies over the selected tab's gradient.
    painter.fillRect(QRect(0, height() - 1, width(), 1), BrantelColors::hairline);
}

void ContactTabStrip::mousePressEvent(QMouseEvent *event) {
    for (int i = 0; i < count(); ++i) {
        if (labelRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void ContactTabStrip::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Left && m_current > 0) {
        setCurrentIndex(m_current - 1);
        return;
    }
    if (event->key() == Qt::Key_Right && m_current + 1 < count()) {
        setCurrentIndex(m_current + 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContactTabStrip::wheelEvent(QWheelEvent *event) {
    const QPoint delta = event->angleDelta();
    // The horizontal wheel delta is used if there is one, else the vertical, halved: one notch
    // down, with a y delta of -120, moves the offset 60 to the right.
    scrollTo(m_offset - (delta.x() != 0 ? delta.x() : delta.y()) / 2);
    event->accept();
}
