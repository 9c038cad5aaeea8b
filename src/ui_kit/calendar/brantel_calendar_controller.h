#pragma once

// The state shared by a month calendar and its header: the shown month and the selected day.
// The screen that shows the calendar owns the controller (with today as its date); the
// calendar and the header follow its `changed` signal.
//
//     auto *controller = new BrantelCalendarController(QDate::currentDate(), this);
//     auto *header = new BrantelCalendarHeader(controller);
//     auto *calendar = new BrantelCalendar(controller);
//     connect(controller, &BrantelCalendarController::changed, this, [=] { loadMonth(controller->month());
//     });

#include <QDate>
#include <QObject>

#include <functional>
#include <optional>

class BrantelCalendarController : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;

    // Shows the month of `date` and selects it; `today` says which day today is.
    explicit BrantelCalendarController(QDate date, QObject *parent = nullptr,
                                       Clock today = &QDate::currentDate);

    // The shown month, as its first day.
    QDate month() const { return m_month; }
    std::optional<QDate> selectedDay() const { return m_selected; }
    QDate today() const { return m_today(); }

    // Shows the month `delta` months away; the selected day stays.
    void changeMonth(int delta);
    // Selects a day and shows its month.
    void select(QDate day);
    // Shows the current month and selects today.
    void goToday();

    static bool isSameDay(QDate a, QDate b) { return a.isValid() && a == b; }

signals:
    void changed();

private:
    static QDate firstOfMonth(QDate date) { return QDate(date.year(), date.month(), 1); }

    Clock m_today;
    QDate m_month;
    std::optional<QDate> m_selected;
};
