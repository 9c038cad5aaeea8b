#pragma once

#include "models/job.h"
#include "models/report.h"
#include "models/report_part.h"
#include "models/shift.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QDate>

#include <optional>

class AppFloatingActionButton;
class AppMessage;
class AppScaffold;
class AppSecondaryButton;
class AppText;
class ReportPartList;
class QStackedWidget;
class QToolButton;

// The service report of one job, day and shift: a heading that names them and the work parts
// recorded so far. From here a part is recorded, edited (the editor returns true after a save,
// and the report is loaded again) or deleted.
class ServiceReportPage : public Page {
    Q_OBJECT
public:
    ServiceReportPage(ProviderContainer &container, Job job, Shift shift, QDate day, QWidget *parent = nullptr);

    AppScaffold *scaffold() const { return m_scaffold; }
    QToolButton *backButton() const { return m_back; }
    AppFloatingActionButton *addButton() const { return m_add; }
    AppText *heading() const { return m_heading; }
    ReportPartList *partList() const { return m_list; }
    AppSecondaryButton *retryButton() const { return m_retry; }
    // The loading indicator, the failure with its retry, or the report.
    QWidget *currentBody() const;
    // The message in place of the part list, or the failure message.
    QString messageText() const;

    bool isLoading() const { return m_loading; }
    const std::optional<Report> &report() const { return m_report; }
    const Job &job() const { return m_job; }

    QCoro::Task<> load();
    // An empty part records a new one.
    QCoro::Task<> editPart(std::optional<ReportPart> part);
    QCoro::Task<> deletePart(ReportPart part);

private:
    void showState();
    void retranslate();

    ProviderContainer &m_container;
    Job m_job;
    Shift m_shift;
    QDate m_day;
    std::optional<Report> m_report;
    bool m_loading = true;
    bool m_failed = false;
    int m_loadRun = 0;
    bool m_busyWithPart = false;
    AppScaffold *m_scaffold;
    QToolButton *m_back;
    QStackedWidget *m_body;
    QWidget *m_loadingView;
    QWidget *m_failure;
    AppMessage *m_failureText;
    AppSecondaryButton *m_retry;
    QWidget *m_content;
    AppText *m_heading;
    QStackedWidget *m_partsArea;
    ReportPartList *m_list;
    AppMessage *m_empty;
    AppFloatingActionButton *m_add;
};
