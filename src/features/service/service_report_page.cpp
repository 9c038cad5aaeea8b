/*
 * Shows one job's report for a day and shift. load() fetches or creates the report, then fetches
 * the job again with its parts. showState() maps m_loading, m_failed and m_report to the loading
 * view, a failure view with Retry, or the content: a heading, the parts list or an empty message.
 * Adding, editing and deleting parts run as detached coroutines serialised by m_busyWithPart, and
 * each reloads after success. m_loadRun lets only the latest load apply its result.
 */
#include "features/service/service_report_page.h"

#include "data/service_providers.h"
#include "features/jobs/contact_opener.h"
#include "features/records/report_texts.h"
#include "features/service/report_part_edit_page.h"
#include "features/service/report_part_list.h"
#include "features/service/service_texts.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

ServiceReportPage::ServiceReportPage(ProviderContainer &container, Job job, Shift shift, QDate day, QWidget *parent)
    : Page(parent), m_container(container), m_job(std::move(job)), m_shift(shift), m_day(day),
      m_scaffold(new AppScaffold(QString(), new QWidget)), m_body(new QStackedWidget), m_loadingView(new AppLoading),
      m_failure(new QWidget), m_failureText(new AppMessage), m_retry(new AppSecondaryButton), m_content(new QWidget),
      m_heading(new AppText(QString(), AppTextVariant::title)), m_partsArea(new QStackedWidget),
      m_list(new ReportPartList), m_empty(new AppMessage) {
    setObjectName(QStringLiteral("ServiceReportPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    // The add button floats over a host of its own: the stack raises each page it shows.
    auto *bodyHost = new QWidget;
    auto *bodyLayout = new QVBoxLayout(bodyHost);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_body);
    m_scaffold->setBody(bodyHost);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);
    // The contact button exists only for a job with a non-blank client GUID.
    if (!m_job.clientGuid.trimmed().isEmpty()) {
        QToolButton *contact = m_scaffold->titleBar()->addActionButton(MaterialIcons::contact_page, QString());
        connectContactOpener(contact, container, m_job.clientGuid);
        retranslateWith(contact, [contact] {
            const QString label = tr("Open Contact");
            contact->setAccessibleName(label);
            contact->setToolTip(label);
            DebugName::set(contact, debugLabel("IconButton", label));
        });
    }

    auto *failureLayout = new QVBoxLayout(m_failure);
    failureLayout->addStretch(1);
    failureLayout->addWidget(m_failureText);
    m_retry->setIcon(MaterialIcons::refresh.icon(BrantelColors::accent));
    m_retry->setObjectName(QStringLiteral("serviceReportRetry"));
    failureLayout->addWidget(m_retry, 0, Qt::AlignHCenter);
    failureLayout->addStretch(2);
    // Retry starts a fresh load, which supersedes any load still running.
    connect(m_retry, &QPushButton::clicked, this, [this] { startDetached(load(), QStringLiteral("service report")); });

    m_heading->setWordWrap(true);
    m_heading->setContentsMargins(16, 12, 16, 12);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(m_heading);
    contentLayout->addWidget(new AppGridHeaderLine);
    contentLayout->addWidget(m_partsArea, 1);
    auto *emptyHolder = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyHolder);
    emptyLayout->addWidget(m_empty);
    emptyLayout->addStretch(1);
    m_partsArea->addWidget(m_list);
    // The list is index 0 and the empty message index 1. showState() and messageText() both rely
    // on this order.
    m_partsArea->addWidget(emptyHolder);
    connect(m_list, &ReportPartList::editRequested, this,
            [this](const ReportPart &part) { startDetached(editPart(part), QStringLiteral("edit work part")); });
    connect(m_list, &ReportPartList::deleteRequested, this,
            [this](const ReportPart &part) { startDetached(deletePart(part), QStringLiteral("delete work part")); });
    setFocusProxy(m_list);

    m_body->addWidget(m_loadingView);
    m_body->addWidget(m_failure);
    m_body->addWidget(m_content);

    m_add = new AppFloatingActionButton(MaterialIcons::add, QString(), bodyHost);
    connect(m_add, &QAbstractButton::clicked, this,
            [this] { startDetached(editPart(std::nullopt), QStringLiteral("record work part")); });

    retranslateWith(this, [this] { retranslate(); });
    // The state is shown before the first load starts, so the body and the add button match the
    // flags from the start.
    showState();
    startDetached(load(), QStringLiteral("service report"));
}

void ServiceReportPage::retranslate() {
    m_scaffold->titleBar()->setTitle(tr("Report"));
    const QString back = tr("Back");
    m_back->setAccessibleName(back);
    m_back->setToolTip(back);
    DebugName::set(m_back, debugLabel("IconButton", back));
    m_failureText->setText(tr("Report could not be loaded or created."));
    m_retry->setLabel(tr("Retry"));
    m_empty->setText(tr("No work parts available"));
    m_add->setLabel(tr("Record work part"));
    showState();
}

QWidget *ServiceReportPage::currentBody() const {
    return m_body->currentWidget();
}

// Returns the text of whichever message is visible: the failure text, the no-parts text, or an
// empty string when neither shows.
QString ServiceReportPage::messageText() const {
    if (m_body->currentWidget() == m_failure)
        return m_failureText->text();
    if (m_body->currentWidget() == m_content && m_partsArea->currentIndex() == 1)
        return m_empty->text();
    return QString();
}

void ServiceReportPage::showState() {
    // Parts can be added only with a loaded report, and never while loading or after a failed
    // load.
    m_add->setVisible(m_report && !m_loading && !m_failed);
    if (m_loading) {
        m_body->setCurrentWidget(m_loadingView);
        return;
    }
    // A failed reload shows the failure view even though the previous report is still kept.
    if (m_failed || !m_report) {
        m_body->setCurrentWidget(m_failure);
        return;
    }
    m_heading->setText(serviceReportHeading(m_job, m_day, m_shift));
    // The empty message replaces the list when the report has no parts.
    m_partsArea->setCurrentIndex(m_report->parts.isEmpty() ? 1 : 0);
    m_list->showParts(m_report->parts);
    m_body->setCurrentWidget(m_content);
}

QCoro::Task<> ServiceReportPage::load() {
    ObjectGuard guard(this);
    // Each load takes a new run number. If Retry starts run 2 while run 1 is awaiting, run 1 finds
    // run != m_loadRun when it resumes and drops its result.
    const int run = ++m_loadRun;
    m_loading = true;
    m_failed = false;
    showState();
    // Both services are read before the first wait, so the whole run uses the same instances.
    const std::shared_ptr<ReportService> reports = m_container.read(reportServiceProvider);
    const std::shared_ptr<JobService> jobs = m_container.read(jobServiceProvider);
    std::optional<Report> report;
    try {
        // Each wait on a task of its own statement: g++ 12 destroys temporaries of a co_await
        // expression twice.
        auto loading = reports->loadOrCreateReport(m_job.id, m_day, m_shift);
        report = co_await loading;
    } catch (...) {
        // The failure body says so; the previous report stays.
    }
    std::optional<Job> withParts;
    try {
        auto fetching = jobs->getJob4Service(m_job.id);
        withParts = co_await fetching;
    } catch (...) {
        // Without its parts the job from the list is kept: existing parts stay editable.
    }
    // A destroyed page or a newer load discards this run's results entirely.
    if (!guard || run != m_loadRun)
        co_return;
    if (withParts)
        m_job = std::move(*withParts);
    // A missing report sets m_failed but leaves m_report as it was.
    if (report)
        m_report = std::move(report);
    else
        m_failed = true;
    m_loading = false;
    showState();
}

QCoro::Task<> ServiceReportPage::editPart(std::optional<ReportPart> part) {
    // Only one part action runs at a time, and none runs before a report exists.
    if (m_busyWithPart || !m_report)
        co_return;
    // Recording a new part needs parts on the job. Editing an existing part does not.
    if (!part && m_job.parts.isEmpty()) {
        AppSnackbar::show(this, tr("This job has no work parts that could be recorded."));
        co_return;
    }
    m_busyWithPart = true;
    ObjectGuard guard(this);
    auto editing = pushFrom<bool>(this, new ReportPartEditPage(m_container, *m_report, m_job, m_day, std::move(part)));
    const std::optional<bool> saved = co_await editing;
    if (!guard)
        co_return;
    m_busyWithPart = false;
    // The report is reloaded only when the editor returns true. A close without a result or with
    // false leaves it as it is.
    if (saved.value_or(false))
        co_await load();
}

QCoro::Task<> ServiceReportPage::deletePart(ReportPart part) {
    if (m_busyWithPart)
        co_return;
    m_busyWithPart = true;
    ObjectGuard guard(this);
    const ConfirmOptions options{tr("Delete position?"), MaterialIcons::delete_, tr("Delete"), tr("Cancel")};
    // The dialog shows the part's name and asks before anything is sent.
    auto asking = AppDialog::confirm(this, reportPartName(part), options);
    const bool confirmed = co_await asking;
    if (!guard)
        co_return;
    if (!confirmed) {
        // A declined confirmation frees the page for the next part action.
        m_busyWithPart = false;
        co_return;
    }
    bool deleted = false;
    try {
        auto deleting = m_container.read(reportServiceProvider)->setReportPart(part, m_job.id, m_day, true);
        // The service's bool answer decides success, and a thrown error leaves deleted false.
        deleted = co_await deleting;
    } catch (...) {
        // A transport failure is a failed delete like a refusal; the client has reported it.
    }
    if (!guard)
        co_return;
    // m_busyWithPart is cleared before the snackbar or the reload, so further part actions are
    // accepted at once.
    m_busyWithPart = false;
    if (!deleted) {
        AppSnackbar::show(this, tr("Delete failed."));
        co_return;
    }
    // After a successful delete the report is loaded again, so the list drops the removed part.
    co_await load();
}
