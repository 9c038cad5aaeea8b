#pragma once

// The business section's absences tab: the month calendar with the user's absent days marked in
// their colours, the balances of the year, and the requests the configuration offers. The month
// shown decides which absences load; while a new month loads the previous month's markings stay.

#include "models/away_time.h"
#include "models/away_time_list.h"
#include "models/away_time_request_option.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AppMessage;
class AwayTimeDayLine;
class AwayTimeSummary;
class BrantelCalendar;
class BrantelCalendarController;
class BrantelCalendarHeader;
class AppSecondaryButton;
class QScrollArea;
class QStackedWidget;

class AwaytimesTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit AwaytimesTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    BrantelCalendarController *controller() const { return m_controller; }
    BrantelCalendarHeader *header() const { return m_header; }
    BrantelCalendar *calendar() const { return m_calendar; }
    AwayTimeSummary *summary() const { return m_summary; }
    AwayTimeDayLine *dayLine() const { return m_dayLine; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The centred message while nothing can be shown, else empty.
    QString messageText() const;
    bool isLoading() const;
    // The absence of a day of the list on show.
    std::optional<AwayTime> absenceOn(QDate day) const;

    // Offers the configured requests; a press while the configuration loads is ignored.
    QCoro::Task<> showActions();

private:
    void followMonth();
    void onValue(QDate month, const AsyncValue<AwayTimeList> &value);
    void showList(const AwayTimeList &list);
    void refresh();
    void retranslate();
    QCoro::Task<> openRequest(AwayTimeRequestOption option);

    ProviderContainer &m_container;
    BrantelCalendarController *m_controller;
    BrantelCalendarHeader *m_header;
    QStackedWidget *m_stack;
    QWidget *m_loading;
    QWidget *m_failure;
    AppMessage *m_message;
    AppSecondaryButton *m_retry;
    QScrollArea *m_scroll;
    AwayTimeSummary *m_summary;
    BrantelCalendar *m_calendar;
    AwayTimeDayLine *m_dayLine;

    QDate m_month;
    ProviderSubscription m_subscription;
    std::optional<AsyncValue<AwayTimeList>> m_current;
    std::optional<AwayTimeList> m_lastArrived;
    QSet<QDate> m_failedMonths;
    QHash<QDate, AwayTime> m_days;
    bool m_actionsRunning = false;
};
