#pragma once

// The day tab of time recording: the day bar, the controls of the selected day, and its job
// services and attendance in two lists. Tapping an entry edits it, the item menu (long press,
// right click, menu key) offers edit, confirm and delete, the Delete key deletes; each after the
// checks of the entry.

#include "models/report_persons_detail_list.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

#include <optional>

class AppMessage;
class AppTabbedListPanel;
class PlanoControlPanel;
class PlanoDayBar;
class PlanoEntryList;
class QStackedWidget;

class PlanoTimeTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit PlanoTimeTab(ProviderContainer &container, QWidget *parent = nullptr);

    // F5: every time-recording view loads anew.
    void reload() override;

    PlanoDayBar *dayBar() const { return m_dayBar; }
    PlanoControlPanel *controls() const { return m_controls; }
    AppTabbedListPanel *lists() const { return m_lists; }
    PlanoEntryList *jobServices() const { return m_jobServices; }
    PlanoEntryList *attendance() const { return m_attendance; }
    // What shows below the bar: the spinner, the failure text or the day.
    bool showsLoading() const;
    bool showsFailure() const;
    bool showsDay() const;
    QString failureText() const;

    // The entry actions, as the item menu runs them.
    QCoro::Task<> editEntry(ReportPersonDetail entry);
    QCoro::Task<> confirmEntry(ReportPersonDetail entry);
    QCoro::Task<> deleteEntry(ReportPersonDetail entry);

private:
    void follow(const AsyncValue<ReportPersonsDetailList> &value);
    void render();
    void refreshRunningTimes();
    QCoro::Task<> showItemMenu(ReportPersonDetail entry);

    ProviderContainer &m_container;
    PlanoDayBar *m_dayBar;
    QStackedWidget *m_state;
    QWidget *m_loading;
    AppMessage *m_failure;
    QWidget *m_day;
    PlanoControlPanel *m_controls;
    AppTabbedListPanel *m_lists;
    PlanoEntryList *m_jobServices;
    PlanoEntryList *m_attendance;
    QTimer m_minute;
    std::optional<ReportPersonsDetailList> m_list;
    QDate m_listDay;
};
