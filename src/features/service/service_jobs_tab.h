#pragma once

#include "features/service/service_job_filter.h"
#include "models/job.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class AppDataGrid;
class AppDateBar;
class AppDateBarButton;
class AppMessage;
class AppSearchRow;
class QStackedWidget;
class QTabBar;

// The service section's first tab: the user's jobs of the service day, split into scheduled and
// other jobs, searchable, each with a button that opens its report of that day (asking for the
// shift first where the tenant works in shifts).
class ServiceJobsTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit ServiceJobsTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    AppDateBar *dateBar() const { return m_dateBar; }
    AppDateBarButton *todayButton() const { return m_today; }
    AppDateBarButton *dateButton() const { return m_pickDate; }
    QTabBar *subTabs() const { return m_subTabs; }
    AppSearchRow *searchRow() const { return m_search; }
    AppDataGrid *grid() const { return m_grid; }
    // The jobs in the grid now.
    const QList<Job> &shownJobs() const { return m_shown; }
    // The loading indicator, the message (failure or no jobs) or the grid.
    QWidget *currentBody() const;

    // What the report button of a row does.
    QCoro::Task<> openReport(Job job);

private:
    void showDay(QDate day);
    void setDay(QDate day);
    QCoro::Task<> chooseDay();
    void applySearch(const QString &search);
    void showJobs();
    void retranslate();

    ProviderContainer &m_container;
    AppDateBar *m_dateBar;
    AppDateBarButton *m_today;
    AppDateBarButton *m_pickDate;
    QTabBar *m_subTabs;
    AppSearchRow *m_search;
    AppDataGrid *m_grid;
    QStackedWidget *m_body;
    QWidget *m_loading;
    AppMessage *m_message;
    QDate m_day;
    AsyncValue<QList<Job>> m_jobs = AsyncValue<QList<Job>>::loading();
    QString m_appliedSearch;
    QList<Job> m_shown;
    bool m_opening = false;
};
