/*
 * Builds the day tab. It watches planoForSelectedDateProvider, and follow() switches a stacked
 * widget between the spinner, the failure text and the day. render() fills the control panel and
 * both entry lists from the last loaded list. Taps, item menus and deletes start detached
 * coroutines, and each of them checks planoItemRefusal() before acting. A one-minute timer updates
 * the times only while some entry is running.
 */
#include "features/planotime/plano_time_tab.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_control_panel.h"
#include "features/planotime/plano_day_bar.h"
#include "features/planotime/plano_entry_list.h"
#include "features/planotime/plano_item_checks.h"
#include "features/planotime/plano_time_actions.h"
#include "features/planotime/plano_time_wake.h"
#include "features/records/report_texts.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_card.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"
#include "ui_kit/theme/material_icons.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

// Returns true if any entry is running; an empty list gives false, so the minute tick then does
// nothing.
bool planoTabSomethingRuns(const ReportPersonsDetailList &list) {
    return std::any_of(list.details.begin(), list.details.end(),
                       [](const ReportPersonDetail &entry) { return entry.isRunning; });
}

} // namespace

PlanoTimeTab::PlanoTimeTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_dayBar(new PlanoDayBar(container)), m_state(new QStackedWidget),
      m_loading(new AppLoading), m_failure(new AppMessage), m_day(new QWidget),
      m_controls(new PlanoControlPanel(container, false)), m_lists(new AppTabbedListPanel),
      m_jobServices(new PlanoEntryList(PlanoEntryList::Kind::jobServices)),
      m_attendance(new PlanoEntryList(PlanoEntryList::Kind::attendance)) {
    // Only the read matters here; the returned pointer is discarded.
    container.read(planoTimeWakeProvider);
    // The order of adding fixes the tab indexes 0 and 1 that setTabText() uses below.
    m_lists->addTab(m_jobServices);
    m_lists->addTab(m_attendance);
    m_lists->setObjectName(QStringLiteral("planoDayLists"));

    auto *dayLayout = new QVBoxLayout(m_day);
    dayLayout->setContentsMargins(12, 12, 12, 12);
    dayLayout->setSpacing(12);
    dayLayout->addWidget(new AppCard(m_controls, 0));
    // The stretch of 1 gives the lists all spare height, while the control card keeps its own
    // size.
    dayLayout->addWidget(m_lists, 1);

    // m_loading, added first to the empty stack, becomes current, so the tab shows the spinner
    // until the first value arrives.
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_day);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_dayBar);
    layout->addWidget(m_state, 1);

    // Both lists get identical handlers; each one starts its action as a detached coroutine,
    // labelled by the string tag.
    for (PlanoEntryList *list : {m_jobServices, m_attendance}) {
        list->setOnTap([this](const ReportPersonDetail &entry) {
            startDetached(editEntry(entry), QStringLiteral("planotime/edit"));
        });
        list->setOnMenu([this](const ReportPersonDetail &entry) {
            startDetached(showItemMenu(entry), QStringLiteral("planotime/menu"));
        });
        list->setOnDelete([this](const ReportPersonDetail &entry) {
            startDetached(deleteEntry(entry), QStringLiteral("planotime/delete"));
        });
    }

    // Parenting and naming the member timer lets it be found among the tab's children by object
    // name.
    m_minute.setParent(this);
    m_minute.setObjectName(QStringLiteral("planoMinuteTick"));
    m_minute.setInterval(std::chrono::minutes(1));
    connect(&m_minute, &QTimer::timeout, this, [this] {
        // Nothing is updated before the first list or while no entry is running.
        if (m_list && planoTabSomethingRuns(*m_list))
            refreshRunningTimes();
    });
    m_minute.start();

    // After new texts are set, render() rebuilds the rows so their contents follow the language
    // too.
    retranslateWith(this, [this] {
        m_lists->setTabText(0, tr("Job services"));
        m_lists->setTabText(1, tr("Attendance"));
        m_failure->setText(tr("The recording could not be loaded."));
        render();
    });
    container.watch(this, planoForSelectedDateProvider,
                    [this](const AsyncValue<ReportPersonsDetailList> &value) { follow(value); });
}

// Invalidates all time-recording data in the container, not only this tab's provider.
void PlanoTimeTab::reload() { invalidatePlanoTimeData(m_container); }

bool PlanoTimeTab::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool PlanoTimeTab::showsFailure() const { return m_state->currentWidget() == m_failure; }
bool PlanoTimeTab::showsDay() const { return m_state->currentWidget() == m_day; }
QString PlanoTimeTab::failureText() const { return m_failure->text(); }

void PlanoTimeTab::follow(const AsyncValue<ReportPersonsDetailList> &value) {
    // An error counts only when no reload is in progress; an error while reloading falls to the
    // branch below.
    if (value.hasError() && !value.isLoading()) {
        m_state->setCurrentWidget(m_failure);
        return;
    }
    if (value.isLoading()) {
        // The day shown stays until the next one arrives.
        if (!m_list)
            m_state->setCurrentWidget(m_loading);
        return;
    }
    m_list = value.value();
    // The day is read when the data arrives and stored with it, so controls and editor use the day
    // the list belongs to.
    m_listDay = m_container.read(planoSelectedDateProvider);
    m_state->setCurrentWidget(m_day);
    render();
}

void PlanoTimeTab::render() {
    // Does nothing before the first list has arrived.
    if (!m_list)
        return;
    m_controls->showDay(*m_list, m_listDay);
    m_jobServices->setGroups(reportPersonDetailsWorkGrouped(*m_list));
    m_attendance->setGroups(reportPersonDetailsPresenceGrouped(*m_list));
}

void PlanoTimeTab::refreshRunningTimes() {
    // The job-time groups stay as they are; only the texts of running entries move. The
    // attendance view's info row is figured as of now, so that list is made anew.
    m_controls->refreshTimes();
    m_jobServices->refreshRows();
    // This dereferences m_list without a check; the only caller, the minute tick, has just tested
    // it.
    m_attendance->setGroups(reportPersonDetailsPresenceGrouped(*m_list));
}

QCoro::Task<> PlanoTimeTab::showItemMenu(ReportPersonDetail entry) {
    // The sheet's actions may run after the tab is gone, so each one checks self before touching
    // the tab.
    QPointer<PlanoTimeTab> self(this);
    AppActionGroup actions{{tr("Edit"), MaterialIcons::edit, [self, entry] {
                                if (self)
                                    startDetached(self->editEntry(entry), QStringLiteral("planotime/edit"));
                            }}};
    // Confirm is offered only for job entries; Edit and Delete are always added.
    if (!entry.isPresence)
        actions.append({tr("Confirm"), MaterialIcons::check_circle, [self, entry] {
                            if (self)
                                startDetached(self->confirmEntry(entry), QStringLiteral("planotime/confirm"));
                        }});
    actions.append({tr("Delete"), MaterialIcons::delete_, [self, entry] {
                        if (self)
                            startDetached(self->deleteEntry(entry), QStringLiteral("planotime/delete"));
                    }});
    // The sheet coroutine does not wait for the chosen action, because that action is started
    // detached.
    QCoro::Task<> showing = AppActionSheet::show(this, std::move(actions));
    co_await showing;
}

QCoro::Task<> PlanoTimeTab::editEntry(ReportPersonDetail entry) {
    // A refusal text means the action is not allowed; it is shown as a toast and nothing else
    // happens.
    if (const std::optional<QString> refusal = planoItemRefusal(PlanoItemAction::edit, entry)) {
        planoToast(this, *refusal);
        co_return;
    }
    QCoro::Task<> editing = openPlanoTimeEditor(
        this, m_container, entry.isPresence ? PlanoEditMode::presenceEdit : PlanoEditMode::workEdit, m_listDay, entry);
    co_await editing;
}

QCoro::Task<> PlanoTimeTab::confirmEntry(ReportPersonDetail entry) {
    if (const std::optional<QString> refusal = planoItemRefusal(PlanoItemAction::confirm, entry)) {
        planoToast(this, *refusal);
        co_return;
    }
    // Without a loaded list, an empty one is passed.
    QCoro::Task<> confirming = openPlanoTimeConfirm(this, m_container, entry, m_list.value_or(ReportPersonsDetailList{}));
    co_await confirming;
}

QCoro::Task<> PlanoTimeTab::deleteEntry(ReportPersonDetail entry) {
    if (const std::optional<QString> refusal = planoItemRefusal(PlanoItemAction::remove, entry)) {
        planoToast(this, *refusal);
        co_return;
    }
    QPointer<PlanoTimeTab> self(this);
    QCoro::Task<bool> asking = AppDialog::confirm(this, tr("Permanently delete this recording entry?"),
                                                  {.title = tr("Delete entry"), .icon = MaterialIcons::delete_, .yesLabel = {}, .noLabel = {}});
    // The deletion is dropped if the user declines or the tab was destroyed while the dialog was
    // open.
    if (!co_await asking || !self)
        co_return;
    PlanoServiceAction removal = [entry](PlanoTimeService &service) {
        return service.deleteReportPersonDetail(entry);
    };
    // The deletion runs through planoRun(), which receives the action and the container.
    QCoro::Task<> deleting = planoRun(this, m_container, std::move(removal));
    co_await deleting;
}
