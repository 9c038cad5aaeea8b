/*
 * Drives the attendance and job-time rows of one day. showDay stores a copy of the day's entries
 * and its date, and the two provider watches keep the allow-new and busy flags. showDay, the
 * allow-new watch, refreshTimes and retranslate all end in render. render derives the time texts,
 * running states and permitted controls from the stored list. It then gives each row callbacks for
 * only the permitted actions: attendance start runs a service action through planoRun, attendance
 * stop goes through stopPresenceWithWorkCheck, and the rest open the editor.
 */
#include "features/planotime/plano_control_panel.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_control_row.h"
#include "features/planotime/plano_divider.h"
#include "features/planotime/plano_time_actions.h"
#include "features/records/plano_time_texts.h"
#include "l10n/l10n.h"
#include "models/clock.h"

#include <QVBoxLayout>

PlanoControlPanel::PlanoControlPanel(ProviderContainer &container, bool alwaysToday, QWidget *parent)
    : QWidget(parent), m_container(container), m_alwaysToday(alwaysToday), m_presence(new PlanoControlRow),
      m_work(new PlanoControlRow) {
    m_presence->setObjectName(QStringLiteral("presenceControls"));
    m_work->setObjectName(QStringLiteral("workControls"));
    auto *divider = new PlanoDivider;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_presence);
    layout->addWidget(divider);
    layout->addWidget(m_work);

    retranslateWith(this, [this] { retranslate(); });
    container.watch(this, allowNewPlanoTimeProvider, [this](bool allowNew) {
        m_allowNew = allowNew;
        render();
    });
    // The busy flag goes straight to both rows without a render, so the offered actions stay as
    // they are.
    container.watch(this, planoTimeBusyProvider, [this](bool busy) {
        m_presence->setBusy(busy);
        m_work->setBusy(busy);
    });
}

void PlanoControlPanel::showDay(const ReportPersonsDetailList &list, QDate day) {
    m_list = list;
    m_day = day;
    render();
}

void PlanoControlPanel::refreshTimes() { render(); }

void PlanoControlPanel::retranslate() {
    m_presence->setTexts(tr("Attendance time"), tr("Start attendance"), tr("Stop attendance"), tr("Add attendance"));
    m_work->setTexts(tr("Job Time"), tr("Start job time"), tr("Stop job time"), tr("Add job time"));
    render();
}

void PlanoControlPanel::render() {
    // Before the first showDay there is nothing to show, so the calls from the constructor's
    // watches and retranslate leave the rows untouched.
    if (!m_list)
        return;
    // These local copies let the callbacks capture this render's list and day by value. A later
    // showDay does not change callbacks already handed out until the next render replaces them.
    const ReportPersonsDetailList list = *m_list;
    const QDate day = m_day;
    const PlanoTimeStatusInfo status = planoTimeStatusInfo(list);
    const bool presenceRunning = PlanoTimeService::isRunningPresence(list);
    const std::optional<ReportPersonDetail> running = PlanoTimeService::runningWork(list);
    // Under alwaysToday the day counts as today whatever date is stored; otherwise the stored day
    // is compared with Clock::today().
    const PlanoControls controls =
        planoControls({.day = m_alwaysToday ? PlanoDayKind::today : planoDayKind(day, Clock::today()),
                       .presenceRunning = presenceRunning,
                       .workRunning = running.has_value(),
                       .allowNew = m_allowNew});

    PlanoControlRow::Actions presence;
    if (controls.presence.start)
        presence.start = [this, list, day]() -> QCoro::Task<> {
            PlanoServiceAction start = [list, day](PlanoTimeService &service) -> QCoro::Task<> {
                QCoro::Task<bool> starting = service.recordingStartPresence(list, day);
                co_await starting;
            };
            return planoRun(actionContext(), m_container, std::move(start));
        };
    if (controls.presence.stop)
        presence.stop = [this, day, jobRuns = running.has_value()] {
            // With job time running the editor opens to stop it.
            if (jobRuns && m_beforePage)
                m_beforePage();
            // The stop runs whether or not the before-page action ran.
            return stopPresenceWithWorkCheck(actionContext(), m_container, day);
        };
    if (controls.presence.add)
        presence.add = [this] { return openEditor(PlanoEditMode::presenceInsert, std::nullopt); };
    m_presence->setState(status.presenceTime, presenceRunning, std::move(presence));

    PlanoControlRow::Actions work;
    if (controls.work.start)
        work.start = [this] { return openEditor(PlanoEditMode::recordingWorkStart, std::nullopt); };
    // The running job entry found during render is passed to the editor so it can be stopped.
    if (controls.work.stop)
        work.stop = [this, running] { return openEditor(PlanoEditMode::recordingWorkStop, running); };
    if (controls.work.add)
        work.add = [this] { return openEditor(PlanoEditMode::workInsert, std::nullopt); };
    m_work->setState(status.workTime, running.has_value(), std::move(work));
}

// QPointer makes a destroyed or never-set context fall back to the panel itself.
QWidget *PlanoControlPanel::actionContext() { return m_context ? m_context.data() : this; }

QCoro::Task<> PlanoControlPanel::openEditor(PlanoEditMode mode, std::optional<ReportPersonDetail> entry) {
    if (m_beforePage)
        m_beforePage();
    // The editor gets today under alwaysToday, otherwise the day last passed to showDay.
    return openPlanoTimeEditor(actionContext(), m_container, mode, m_alwaysToday ? Clock::today() : m_day, std::move(entry));
}
