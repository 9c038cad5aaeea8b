/*
 * Draws its own round floating button: a shadowed circle in the primary colour with a centred
 * icon. The button is a child of its host and watches it through an event filter. Whenever the
 * host resizes or gains a child, the button moves back to the bottom-right corner and rises above
 * its siblings. Only clicks inside the circle count, and Ctrl+N, Enter and Space press it.
 */
#include "ui_kit/components/app_floating_action_button.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

namespace {

constexpr int floatingActionDiameter = 56;
constexpr int floatingActionIconSize = 24;
constexpr int floatingActionHostMargin = 16;
// Room around the circle for its shadow, which falls 2 pixels down.
constexpr int floatingActionShadowRoom = 4;
constexpr int floatingActionShadowDrop = 2;

} // namespace

AppFloatingActionButton::AppFloatingActionButton(MaterialIcon icon, const QString &label, QWidget *host)
    : QAbstractButton(host), m_icon(icon) {
    // Fixed at the hint: a diameter of 56 plus 4 of shadow room on each side gives 64 by 64.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    // WA_Hover repaints the button as the mouse enters and leaves, so the hover shade follows.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    // A window shortcut only fires while its widget is visible and enabled: the button of a page
    // hidden in a stack stays quiet.
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    setLabel(label);
    // The host must not be null: it is the parent, and it is watched here for resizes and new
    // children.
    host->installEventFilter(this);
    placeInHost();
}

void AppFloatingActionButton::setLabel(const QString &label) {
    m_label = label;
    setAccessibleName(label);
    setToolTip(label);
    DebugName::set(this, debugLabel("AppFloatingActionButton", label));
}

QSize AppFloatingActionButton::sizeHint() const {
    const int side = floatingActionDiameter + 2 * floatingActionShadowRoom;
    return {side, side};
}

void AppFloatingActionButton::placeInHost() {
    const QWidget *host = parentWidget();
    // The inset is 16 + 56 + 4 = 76. On a 400 by 300 host the button's corner goes to (324, 224),
    // so the circle runs from 328 to 384 and ends 16 from the right edge.
    const int inset = floatingActionHostMargin + floatingActionDiameter + floatingActionShadowRoom;
    move(host->width() - inset, host->height() - inset);
    // Raising puts the button above siblings the host already has.
    raise();
}

bool AppFloatingActionButton::eventFilter(QObject *watched, QEvent *event) {
    // Children the host gets later would otherwise cover the button.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        placeInHost();
    return QAbstractButton::eventFilter(watched, event);
}

// Space comes with QAbstractButton; Enter presses a phone's action as well.
void AppFloatingActionButton::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is ignored so keypad Enter counts; any other modifier passes the key to
    // the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool AppFloatingActionButton::hitButton(const QPoint &pos) const {
    // The 64-square rect is centred at (32, 32). A press at (60, 32) is 28 away, which is within
    // the radius of 28, so it is a hit; a press at (2, 2) is outside the circle.
    const QPointF offset = QPointF(pos) - QRectF(rect()).center();
    const qreal radius = floatingActionDiameter / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void AppFloatingActionButton::paintEvent(QPaintEvent *) {
    // Disabled grey wins over pressed (darker 118), which wins over hover (darker 108).
    QColor fill = BrantelColors::primary;
    if (!isEnabled())
        fill = BrantelColors::disabledBackground;
    else if (isDown())
        fill = fill.darker(118);
    else if (underMouse())
        fill = fill.darker(108);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(floatingActionShadowRoom, floatingActionShadowRoom, floatingActionDiameter,
                        floatingActionDiameter);
    painter.setPen(Qt::NoPen);
    // Two shadow ellipses drawn 2 lower, one of them 1 pixel larger, soften the shadow's edge; a
    // disabled button has no shadow.
    if (isEnabled()) {
        painter.setBrush(BrantelColors::cardShadow);
        painter.drawEllipse(circle.translated(0, floatingActionShadowDrop).adjusted(-1, -1, 1, 1));
        painter.drawEllipse(circle.translated(0, floatingActionShadowDrop));
    }
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    // Focus shows as a dark ring 2 pixels inside the circle's edge.
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::darkText, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(2, 2, -2, -2));
    }
    // (56 − 24) / 2 = 16 pixels from the circle's edge to the icon.
    const qreal iconOffset = (floatingActionDiameter - floatingActionIconSize) / 2.0;
    const QRectF iconBox(circle.left() + iconOffset, circle.top() + iconOffset, floatingActionIconSize,
                         floatingActionIconSize);
    m_icon.paint(painter, iconBox, isEnabled() ? BrantelColors::onPrimary : BrantelColors::disabledText);
}
