/*
 * Shows the service day's jobs in a grid inside a search panel, with two sub-tabs for the
 * scheduled and the other jobs. The day and the jobs come from providers: watchers call showDay()
 * and store m_jobs before calling showJobs(), and the date bar only writes the day provider.
 * showJobs() chooses the loading view, a message or the grid, and filters by sub-tab and the
 * applied search into m_shown. openReport() reads the configuration, may ask for a shift, then
 * pushes ServiceReportPage. m_opening keeps a second open from starting meanwhile.
 */
#include "features/service/service_jobs_tab.h"

#include "data/service_providers.h"
#include "data/storage_providers.h"
#include "features/records/job_texts.h"
#include "features/records/report_texts.h"
#include "features/service/service_report_page.h"
#include "features/service/service_texts.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/panels/app_search_list_panel.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// These are the fixed widths of the leading icon column and the trailing report-button column.
constexpr int serviceJobsIconWidth = 28;
constexpr int serviceJobsButtonWidth = 52;

// There are four columns: icon, title, client and button. Their labels are set in retranslate().
QList<AppGridColumn> serviceJobsColumns() {
    return {{QString(), 1, serviceJobsIconWidth}, {QString(), 1}, {QString(), 1}, {QString(), 1, serviceJobsButtonWidth}};
}

QWidget *serviceJobsSubTabRow(QTabBar *tabs) {
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setFocusPolicy(Qt::StrongFocus);
    // The two tabs get their text in retranslate(). showJobs() maps index 0 to the scheduled scope
    // and any other index to the other scope.
    tabs->addTab(QString());
    tabs->addTab(QString());
    auto *row = new QWidget;
    row->setAutoFillBackground(true);
    QPalette white = row->palette();
    white.setColor(QPalette::Window, BrantelColors::surface);
    row->setPalette(white);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    layout->addStretch(1);
    return row;
}

// Joins location and time with " · " and skips empty parts. With both parts set the result is
// "Site A · 08:00", with one part it is that part alone, and with neither it is an empty string.
QString serviceJobsClientLine(const Job &job) {
    QStringList parts;
    for (const QString &part : {job.locationName, job.timeReadable}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace

ServiceJobsTab::ServiceJobsTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_dateBar(new AppDateBar), m_today(new AppDateBarButton(QString())),
      m_pickDate(new AppDateBarButton(QString())), m_subTabs(new QTabBar), m_search(new AppSearchRow),
      m_grid(new AppDataGrid(serviceJobsColumns())), m_body(new QStackedWidget), m_loading(new AppLoading),
      m_message(new AppMessage) {
    setObjectName(QStringLiteral("ServiceJobsTab"));
    m_dateBar->addTrailing(m_today);
    m_dateBar->addTrailing(m_pickDate);
    // Today only writes the day provider. The title and m_day change when the watcher calls
    // showDay().
    connect(m_today, &QPushButton::clicked, this, [this] { setDay(Clock::today()); });
    connect(m_pickDate, &QPushButton::clicked, this, [this] { startDetached(chooseDay(), QStringLiteral("service day")); });

    m_grid->setInSearchPanel(true);
    // A pointer on a row does nothing; Enter presses the row's report button, which Tab cannot
    // reach inside the lazy list.
    connect(m_grid->view(), &LazyListView::activated, this, [this](int row) {
        // activated can report a row outside m_shown, for example after a reload cleared it, so
        // the index is checked.
        if (row >= 0 && row < m_shown.size())
            startDetached(openReport(m_shown.at(row)), QStringLiteral("service report"));
    });
    m_body->addWidget(m_loading);
    m_body->addWidget(m_message);
    m_body->addWidget(m_grid);

    // The filter uses m_appliedSearch, which changes only through these callbacks and not with the
    // line edit's current text.
    m_search->setOnSearch([this] { applySearch(m_search->text()); });
    m_search->setOnClear([this] { applySearch(QString()); });
    auto *panel = new AppSearchListPanel(m_search, m_body);
    panel->setHeader(serviceJobsSubTabRow(m_subTabs));
    // Switching the sub-tab filters the same jobs again without reloading them.
    connect(m_subTabs, &QTabBar::currentChanged, this, [this] { showJobs(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_dateBar);
    auto *panelHolder = new QVBoxLayout;
    panelHolder->setContentsMargins(8, 8, 8, 8);
    panelHolder->addWidget(panel);
    layout->addLayout(panelHolder, 1);

    auto *find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] { m_search->lineEdit()->setFocus(Qt::ShortcutFocusReason); });

    retranslateWith(this, [this] { retranslate(); });
    // Both watchers keep the tab in step with the providers. The day drives the date bar, and
    // every new jobs value is stored and shown.
    m_container.watch(this, serviceDateProvider, [this](const QDate &day) { showDay(day); });
    m_container.watch(this, serviceJobsProvider, [this](const AsyncValue<QList<Job>> &jobs) {
        m_jobs = jobs;
        showJobs();
    });
}

void ServiceJobsTab::retranslate() {
    // The date bar takes its tooltips with its actions.
    m_dateBar->setPreviousAction([this] { setDay(m_day.addDays(-1)); }, tr("Previous day"));
    m_dateBar->setNextAction([this] { setDay(m_day.addDays(1)); }, tr("Next day"));
    m_today->setLabel(tr("Today"));
    m_pickDate->setLabel(tr("Date"));
    m_subTabs->setTabText(0, tr("My scheduled Jobs"));
    m_subTabs->setTabText(1, tr("My other jobs"));
    m_search->setHint(tr("Search Jobs"));
    m_grid->setLabels({QString(), tr("Jobtitel"), tr("Client / Job Location"), QString()});
    // showJobs() runs again so the message texts and the grid's Report labels take the new
    // language.
    showJobs();
}

void ServiceJobsTab::reload() {
    // Invalidating the provider is the whole reload. The new value reaches the tab through the
    // serviceJobsProvider watcher.
    m_container.invalidate(serviceJobsProvider);
}

QWidget *ServiceJobsTab::currentBody() const {
    return m_body->currentWidget();
}

void ServiceJobsTab::showDay(QDate day) {
    m_day = day;
    m_dateBar->setTitle(serviceDayText(day));
    // Today is disabled only while the shown day is the clock's current day.
    m_today->setEnabled(day != Clock::today());
}

void ServiceJobsTab::setDay(QDate day) {
    // Setting the day is a provider write. m_day itself changes only when the watcher calls
    // showDay().
    m_container.read(serviceDateProvider.notifier())->set(day);
    // The clock may have passed midnight since the day was last shown.
    m_today->setEnabled(m_day != Clock::today());
}

QCoro::Task<> ServiceJobsTab::chooseDay() {
    // The picker is awaited, so the guard tells whether the tab still exists afterwards.
    ObjectGuard guard(this);
    const QDate day = m_day;
    // The picker allows a year range of ten years. For a shown day in year Y it runs from 1
    // January of Y−5 to 1 January of Y+5.
    auto picking = pickDate(this, day, QDate(day.year() - 5, 1, 1), QDate(day.year() + 5, 1, 1));
    const std::optional<QDate> chosen = co_await picking;
    // A cancelled picker or a destroyed tab leaves the day unchanged.
    if (!guard || !chosen)
        co_return;
    setDay(*chosen);
}

void ServiceJobsTab::applySearch(const QString &search) {
    m_appliedSearch = search;
    showJobs();
}

void ServiceJobsTab::showJobs() {
    // A reload keeps the previous day's jobs in the value; they must not show under the new day.
    if (m_jobs.isLoading()) {
        // m_shown is cleared together with the view, so activated and shownJobs() never see rows
        // that are not displayed.
        m_shown.clear();
        m_body->setCurrentWidget(m_loading);
        return;
    }
    if (m_jobs.hasError()) {
        m_shown.clear();
        m_message->setText(tr("Jobs could not be loaded."));
        m_body->setCurrentWidget(m_message);
        return;
    }
    const ServiceJobsScope scope = m_subTabs->currentIndex() == 0 ? ServiceJobsScope::scheduled : ServiceJobsScope::other;
    m_shown = filterServiceJobs(m_jobs.value(), scope, m_appliedSearch);
    if (m_shown.isEmpty()) {
        m_message->setText(tr("There are no jobs available"));
        m_body->setCurrentWidget(m_message);
        return;
    }
    // Rows are built by index from m_shown. Each row's job is copied, so its button keeps its own
    // job even after m_shown is replaced.
    m_grid->setRows(int(m_shown.size()), [this](int row) -> AppGridRow::Cells {
        const Job job = m_shown.at(row);
        const QString report = tr("Report");
        return {
            AppGridCell::Content::custom([] {
                return new IconLabel(MaterialIcons::assignment, 22, BrantelColors::accent);
            }),
            AppGridCell::Content(job.number(), jobTitleOrPlaceholder(job)).setBold(),
            AppGridCell::Content(job.clientName, serviceJobsClientLine(job)).setLabels(tr("Client"), tr("Site location")),
            AppGridCell::Content::custom([this, job, report] {
                auto *button = new QToolButton;
                button->setIcon(MaterialIcons::description.icon(BrantelColors::accent));
                button->setIconSize(QSize(24, 24));
                button->setToolTip(report);
                button->setAccessibleName(report);
                // The button takes no focus. Keyboard users open the report with Enter through the
                // view's activated signal.
                button->setFocusPolicy(Qt::NoFocus);
                connect(button, &QToolButton::clicked, this,
                        [this, job] { startDetached(openReport(job), QStringLiteral("service report")); });
                return button;
            }),
        };
    });
    m_body->setCurrentWidget(m_grid);
}

QCoro::Task<> ServiceJobsTab::openReport(Job job) {
    // While one open is choosing its shift, further report presses are ignored.
    if (m_opening)
        co_return;
    m_opening = true;
    ObjectGuard guard(this);
    bool useShifts = false;
    try {
        auto reading = m_container.read(configStoreProvider.future());
        const ConfigStore config = co_await reading;
        // A configuration without this entry counts as false, the same as a failed read.
        useShifts = config.getBool(QStringLiteral("zr.zrwkp.planotime.useshifts"), false);
    } catch (...) {
        // Without the configuration the tenant counts as one that does not work in shifts.
    }
    if (!guard)
        co_return;
    // Without shifts the report is always opened for the early shift.
    std::optional<Shift> shift = Shift::of(Shifts::early);
    if (useShifts) {
        // shift is emptied so that closing the dialog without an action leaves no shift, and the
        // open is abandoned below.
        shift.reset();
        AppActionGroup shifts;
        for (const Shifts kind : {Shifts::early, Shifts::late, Shifts::night})
            shifts.append(AppSheetAction{shiftName(Shift::of(kind)), MaterialIcon(), [&shift, kind] { shift = Shift::of(kind); }});
        // Each wait on a task of its own statement: g++ 12 destroys temporaries of a co_await
        // expression twice.
        auto choosing = AppActionDialog::show(this, MaterialIcons::schedule, tr("Select shift"), shifts);
        co_await choosing;
        if (!guard)
            co_return;
    }
    // No shift was chosen: the flag is cleared and nothing is pushed.
    if (!shift) {
        m_opening = false;
        co_return;
    }
    // The day is read from the provider at push time and not from m_day.
    const QDate day = m_container.read(serviceDateProvider);
    // The flag is cleared before awaiting the pushed page, so it covers only the choosing step and
    // not the report page's whole lifetime.
    m_opening = false;
    auto showing = pushFrom<bool>(this, new ServiceReportPage(m_container, std::move(job), *shift, day));
    co_await showing;
}
