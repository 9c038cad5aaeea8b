/*
 * Paints a month as a fixed grid of six weeks starting on Monday, below a row of weekday names,
 * and turns clicks and keys into calls on the controller. The widget keeps no date state of its
 * own: month, selection and today are read from the controller at every paint, and the
 * controller's changed signal triggers the repaint. Two optional callbacks mark days with a dot,
 * and a colour from the colour callback takes precedence over the yes/no test.
 */
#include "ui_kit/calendar/brantel_calendar.h"

#include "l10n/l10n.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/lists/row_painting.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int cellInset = 2;
constexpr int cellRadius = 4;
constexpr int dotSize = 6;

} // namespace

BrantelCalendar::BrantelCalendar(BrantelCalendarController *controller, QWidget *parent) : QWidget(parent) {
    // StrongFocus lets the widget take keyboard focus, which the arrow and page keys need; the
    // Fixed vertical policy holds the height to the size hint.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setController(controller);
    // The callback sets the accessible name and repaints, since the weekday header comes from the
    // active language's locale.
    retranslateWith(this, [this] {
        setAccessibleName(tr("Calendar"));
        update();
    });
}

void BrantelCalendar::setController(BrantelCalendarController *controller) {
    // The earlier controller's connection is dropped first, so a replaced controller no longer
    // repaints this widget; with a null controller nothing is painted and events go to QWidget.
    disconnect(m_listening);
    m_controller = controller;
    if (controller)
        m_listening =
            connect(controller, &BrantelCalendarController::changed, this, qOverload<>(&QWidget::update));
    update();
}

void BrantelCalendar::setMarkerTest(std::function<bool(QDate)> test) {
    m_markerTest = std::move(test);
    update();
}

void BrantelCalendar::setMarkerColor(std::function<std::optional<QColor>(QDate)> color) {
    m_markerColor = std::move(color);
    update();
}

QList<QDate> BrantelCalendar::gridDays(QDate month) {
    const QDate first(month.year(), month.month(), 1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so (dayOfWeek + 6) % 7 is the number of days
    // back to Monday: a month starting on a Wednesday (3) starts the grid 2 days earlier, and one
    // starting on a Sunday 6 days earlier. With at most 6 + 31 = 37 days needed, 42 cells always
    // hold the whole month.
    const QDate start = first.addDays(-((first.dayOfWeek() + 6) % 7));
    QList<QDate> days;
    days.reserve(42);
    for (int i = 0; i < 42; ++i)
        days.append(start.addDays(i));
    return days;
}

QStringList BrantelCalendar::weekdayNames() {
    const QLocale locale = ActiveLanguage::instance().locale();
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(locale.dayName(day, QLocale::ShortFormat).remove(QLatin1Char('.')));
    return names;
}

BrantelCalendar::DayLook BrantelCalendar::lookOf(QDate day) const {
    DayLook look;
    if (!m_controller)
        return look;
    const std::optional<QDate> selected = m_controller->selectedDay();
    const bool isSelected = selected && BrantelCalendarController::isSameDay(*selected, day);
    const bool isToday = BrantelCalendarController::isSameDay(m_controller->today(), day);
    const QDate month = m_controller->month();
    const bool inMonth = day.year() == month.year() && day.month() == month.month();
    // Selection outranks today for the background, and the number switches to onPrimary on the
    // primary fill.
    if (isSelected)
        look.background = BrantelColors::primary;
    else if (isToday)
        look.background = BrantelColors::todayTint;
    look.number = isSelected ? BrantelColors::onPrimary
                  : inMonth  ? BrantelColors::darkText
                             : BrantelColors::greyText;
    if (m_markerColor) {
        if (const std::optional<QColor> color = m_markerColor(day))
            look.dot = *color;
    }
    // The test is asked only when the colour callback gave no colour; on a selected day its dot
    // takes onPrimary, the same colour as the number there.
    if (!look.dot && m_markerTest && m_markerTest(day))
        look.dot = isSelected ? BrantelColors::onPrimary : BrantelColors::accent;
    return look;
}

QRect BrantelCalendar::cellRect(int index) const {
    const int column = index % 7;
    const int row = index / 7;
    // Edges are scaled before dividing, so the remainders spread over the columns and the cells
    // tile the width exactly: at width 100 the edges are 0, 14, 28, 42, 57, 71, 85, 100.
    const int left = width() * column / 7;
    const int right = width() * (column + 1) / 7;
    return QRect(left, weekdayHeight + row * rowHeight, right - left, rowHeight);
}

QSize BrantelCalendar::sizeHint() const {
    // The preferred width is 48 pixels per column and the minimum 32; both heights are the weekday
    // row plus six rows.
    return {7 * 48, weekdayHeight + 6 * rowHeight};
}

QSize BrantelCalendar::minimumSizeHint() const {
    return {7 * 32, weekdayHeight + 6 * rowHeight};
}

void BrantelCalendar::paintEvent(QPaintEvent *) {
    if (!m_controller)
        return;
    QPainter painter(this);
    const QFont weekdayFont = rowPainting::withPixelSize(12, QFont::Bold);
    const QStringList names = weekdayNames();
    for (int column = 0; column < 7; ++column) {
        // Only the column's left edge and width are used; the header spans from 0 to
        // weekdayHeight.
        const QRect cell = cellRect(column);
        rowPainting::drawLine(painter, names.at(column), weekdayFont, BrantelColors::greyText,
                              QRect(cell.left(), 0, cell.width(), weekdayHeight), Qt::AlignHCenter);
    }

    // Antialiasing is switched on only after the header text, for the rounded cells and the dots.
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont numberFont = rowPainting::withPixelSize(14, QFont::Bold);
    const int numberHeight = rowPainting::lineHeight(numberFont);
    const QList<QDate> days = gridDays(m_controller->month());
    const std::optional<QDate> selected = m_controller->selectedDay();
    for (int index = 0; index < int(days.size()); ++index) {
        const QDate day = days.at(index);
        const DayLook look = lookOf(day);
        // The extra half pixel puts a 1-pixel pen on pixel centres, so the antialiased outline
        // stays sharp.
        const QRectF cell =
            QRectF(cellRect(index))
                .adjusted(cellInset + 0.5, cellInset + 0.5, -cellInset - 0.5, -cellInset - 0.5);
        // The 2-pixel accent ring marks the selected day only while the widget has keyboard focus.
        const bool focused = hasFocus() && selected && *selected == day;
        painter.setPen(QPen(focused ? BrantelColors::accent : BrantelColors::hairline, focused ? 2 : 1));
        painter.setBrush(look.background ? QBrush(*look.background) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(cell, cellRadius, cellRadius);

        // The number, a 4-pixel gap and the dot are centred as one block, and the dot's space is
        // kept even when no dot is drawn.
        const qreal contentTop = cell.top() + (cell.height() - numberHeight - 4 - dotSize) / 2;
        painter.setFont(numberFont);
        painter.setPen(look.number);
        painter.drawText(QRectF(cell.left(), contentTop, cell.width(), numberHeight), Qt::AlignCenter,
                         QString::number(day.day()));
        if (look.dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*look.dot);
            painter.drawEllipse(
                QRectF(cell.center().x() - dotSize / 2.0, contentTop + numberHeight + 4, dotSize, dotSize));
        }
    }
}

void BrantelCalendar::mousePressEvent(QMouseEvent *event) {
    if (!m_controller || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QList<QDate> days = gridDays(m_controller->month());
    for (int index = 0; index < int(days.size()); ++index) {
        // A click in the weekday row matches no cell and selects nothing.
        if (cellRect(index).contains(event->position().toPoint())) {
            m_controller->select(days.at(index));
            return;
        }
    }
}

void BrantelCalendar::keyPressEvent(QKeyEvent *event) {
    if (!m_controller) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a selection, the arrows start from the date the controller returns as its month.
    const QDate from = m_controller->selectedDay().value_or(m_controller->month());
    switch (event->key()) {
    case Qt::Key_Left:
        m_controller->select(from.addDays(-1));
        return;
    case Qt::Key_Right:
        m_controller->select(from.addDays(1));
        return;
    case Qt::Key_Up:
        m_controller->select(from.addDays(-7));
        return;
    case Qt::Key_Down:
        m_controller->select(from.addDays(7));
        return;
    // The page keys ask the controller to move the shown month by one.
    case Qt::Key_PageUp:
        m_controller->changeMonth(-1);
        return;
    case Qt::Key_PageDown:
        m_controller->changeMonth(1);
        return;
    default:
        // Other keys go to QWidget, which ignores them so that they can reach the parent.
        QWidget::keyPressEvent(event);
    }
}
