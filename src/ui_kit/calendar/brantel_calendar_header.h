#pragma once

// The bar above a month calendar: the month and year in the active language ("Mai 2025" /
// "May 2025") between arrows that change the month, and on the right "Heute" / "Today" and
// "Datum" / "Date" (a date picker, five years either side of the selected day's year).
//
//     auto *header = new BrantelCalendarHeader(controller);

#include "ui_kit/lists/app_date_bar.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class BrantelCalendarController;

class BrantelCalendarHeader : public AppDateBar {
    Q_OBJECT
public:
    explicit BrantelCalendarHeader(BrantelCalendarController *controller, QWidget *parent = nullptr);

    BrantelCalendarController *controller() const { return m_controller; }
    void setController(BrantelCalendarController *controller);

    AppDateBarButton *todayButton() const { return m_today; }
    AppDateBarButton *dateButton() const { return m_date; }

    // The title for a month: its full name in the active language, a blank and the year.
    static QString monthTitle(QDate month);

private:
    void refresh();
    QCoro::Task<> pickDay();

    QPointer<BrantelCalendarController> m_controller;
    QMetaObject::Connection m_listening;
    AppDateBarButton *m_today;
    AppDateBarButton *m_date;
};
