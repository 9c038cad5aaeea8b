/*
 * Loads the absences of the month the calendar controller shows and switches a stack between
 * loading, failure and the scrolled summary, calendar and day line. followMonth subscribes to that
 * month's provider; onValue keeps its latest value, remembers failed months and the last settled
 * list; refresh picks what to show. showList indexes absences by day into m_days, which feeds the
 * calendar's marker colours, absenceOn and the day line. The actions button reads the
 * configuration and offers the request types in a grouped dialog.
 */
#include "features/awaytimes/awaytimes_tab.h"

#include "data/awaytimes_providers.h"
#include "data/storage_providers.h"
#include "features/awaytimes/away_time_day_line.h"
#include "features/awaytimes/away_time_request_page.h"
#include "features/awaytimes/away_time_summary.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "platform/error_reporter.h"
#include "ui_kit/calendar/brantel_calendar.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/calendar/brantel_calendar_header.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The day an absence's date names, as written: a date-time keeps its own day, whatever zone.
std::optional<QDate> awaytimesDayOf(const QString &text) {
    // Surrounding whitespace is ignored; the first ten characters must be an ISO date.
    const QString trimmed = text.trimmed();
    const QDate day = QDate::fromString(trimmed.left(10), Qt::ISODate);
    // Only exactly ten characters, or a date followed by 'T' or a space, are accepted; no zone
    // conversion happens, so the written day is kept.
    const bool timeFollows = trimmed.size() > 10 && (trimmed.at(10) == QLatin1Char('T') || trimmed.at(10) == QLatin1Char(' '));
    if (!day.isValid() || (trimmed.size() > 10 && !timeFollows))
        return std::nullopt;
    return day;
}

} // namespace

AwaytimesTab::AwaytimesTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_controller(new BrantelCalendarController(Clock::today(), this, [] { return Clock::today(); })),
      m_header(new BrantelCalendarHeader(m_controller)), m_stack(new QStackedWidget), m_loading(new AppLoading),
      m_failure(new QWidget), m_message(new AppMessage), m_retry(new AppSecondaryButton), m_scroll(new QScrollArea),
      m_summary(new AwayTimeSummary), m_calendar(new BrantelCalendar(m_controller)), m_dayLine(new AwayTimeDayLine) {
    setObjectName(QStringLiteral("AwaytimesTab"));
    DebugName::set(this, QStringLiteral("AwaytimesTab"));
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setMaximumWidth(220);

    auto *failureLayout = new QVBoxLayout(m_failure);
    failureLayout->addStretch(1);
    failureLayout->addWidget(m_message);
    failureLayout->addWidget(m_retry, 0, Qt::AlignHCenter);
    failureLayout->addStretch(1);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(m_summary);
    column->addWidget(m_calendar);
    column->addWidget(m_dayLine);
    column->addStretch(1);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);

    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_failure);
    m_stack->addWidget(m_scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_stack, 1);

    // Days without an absence get no marker; a day's marker takes the colour of its absence.
    m_calendar->setMarkerColor([this](QDate day) -> std::optional<QColor> {
        const auto found = m_days.constFind(day);
        return found == m_days.cend() ? std::nullopt : std::optional<QColor>(found->color());
    });
    connect(m_summary, &AwayTimeSummary::actionsRequested, this,
            [this] { startDetached(showActions(), QStringLiteral("awaytimes:actions")); });
    connect(m_retry, &QPushButton::clicked, this, &AwaytimesTab::reload);
    // followMonth runs first so that refresh already sees the new month's state, or the fallback
    // to the last list.
    connect(m_controller, &BrantelCalendarController::changed, this, [this] {
        followMonth();
        refresh();
    });
    retranslateWith(this, [this] { retranslate(); });
    followMonth();
    refresh();
}

// Clearing the failed mark keeps followMonth from invalidating the month a second time; the new
// value reaches onValue through the existing subscription.
void AwaytimesTab::reload() {
    m_failedMonths.remove(m_month);
    m_container.invalidate(awayTimesProvider(m_month));
}

QString AwaytimesTab::messageText() const { return m_stack->currentWidget() == m_failure ? m_message->text() : QString(); }

bool AwaytimesTab::isLoading() const { return m_stack->currentWidget() == m_loading; }

std::optional<AwayTime> AwaytimesTab::absenceOn(QDate day) const {
    const auto found = m_days.constFind(day);
    return found == m_days.cend() ? std::nullopt : std::optional<AwayTime>(*found);
}

void AwaytimesTab::followMonth() {
    const QDate month = m_controller->month();
    // The same month keeps its subscription and current value.
    if (month == m_month)
        return;
    m_month = month;
    // The old month's value must not be shown for the new one; refresh falls back to m_lastArrived
    // until the new month arrives.
    m_current.reset();
    // A month that failed earlier is asked again rather than kept failed for the run.
    if (m_failedMonths.remove(month))
        m_container.invalidate(awayTimesProvider(month));
    // The month is captured so that onValue can drop values of a month no longer shown.
    m_subscription = m_container.watch(awayTimesProvider(month), [this, month](const AsyncValue<AwayTimeList> &value) {
        onValue(month, value);
    });
}

void AwaytimesTab::onValue(QDate month, const AsyncValue<AwayTimeList> &value) {
    if (month != m_month)
        return;
    m_current = value;
    // Only a settled error marks the month failed; an error while loading again does not.
    if (value.hasError() && !value.isLoading())
        m_failedMonths.insert(month);
    // Only a settled list becomes the fallback for later months.
    if (const AwayTimeList *list = value.valueOrNull(); list && !value.isLoading())
        m_lastArrived = *list;
    refresh();
}

void AwaytimesTab::refresh() {
    const AwayTimeList *list = m_current ? m_current->valueOrNull() : nullptr;
    if (!list && m_lastArrived)
        list = &*m_lastArrived;
    // Without any list the markings are cleared and a settled error shows the failure page with
    // Retry, anything else the loading indicator.
    if (!list) {
        m_days.clear();
        const bool failed = m_current && m_current->hasError() && !m_current->isLoading();
        m_stack->setCurrentWidget(failed ? m_failure : m_loading);
        return;
    }
    showList(*list);
}

void AwaytimesTab::showList(const AwayTimeList &list) {
    m_days.clear();
    // Absences with an unreadable date are left out; two on one day keep the later one in the
    // list, as insert replaces.
    for (const AwayTime &absence : list.awayTimes) {
        if (const std::optional<QDate> day = awaytimesDayOf(absence.date))
            m_days.insert(*day, absence);
    }
    // Rebuilt in place, so an update keeps the scroll position.
    m_summary->setList(list);
    // The day line follows the selected day, or today when none is selected.
    const QDate day = m_controller->selectedDay().value_or(m_controller->today());
    m_dayLine->showDay(day, absenceOn(day));
    // Repaints the calendar, since the marker colours read m_days.
    m_calendar->update();
    m_stack->setCurrentWidget(m_scroll);
}

void AwaytimesTab::retranslate() {
    m_message->setText(tr("Absences could not be loaded."));
    m_retry->setLabel(tr("Retry"));
    DebugName::set(m_retry, debugLabel("AppSecondaryButton", m_retry->text()));
}

QCoro::Task<> AwaytimesTab::showActions() {
    // Set until the configuration is read, so repeated presses open one dialog.
    if (m_actionsRunning)
        co_return;
    m_actionsRunning = true;
    ObjectGuard guard(this);
    QList<AwayTimeRequestOption> options;
    try {
        // A failed read is reported in the background and leaves options empty, which ends in the
        // snackbar below.
        const ConfigStore config = co_await m_container.read(configStoreProvider.future());
        options = parseAwayTimeRequestOptions(config);
    } catch (...) {
        startDetached(errorReporter()->reportError(std::current_exception(), QStringLiteral("awaytimes:config"), QString()),
                      QStringLiteral("awaytimes:report"));
    }
    // If the tab was destroyed during the read, no member is touched.
    if (!guard)
        co_return;
    m_actionsRunning = false;
    if (options.isEmpty()) {
        AppSnackbar::show(this, tr("No request types configured."));
        co_return;
    }
    QList<AppActionGroup> groups;
    QString lastGroup;
    for (const AwayTimeRequestOption &option : options) {
        // A new group starts whenever the group differs from the previous option's, so groups A,
        // A, B, A give three groups.
        if (groups.isEmpty() || option.group != lastGroup) {
            groups.append(AppActionGroup());
            lastGroup = option.group;
        }
        // A tap after the tab is gone starts no request.
        QPointer<AwaytimesTab> tab(this);
        groups.last().append(AppSheetAction{option.name + QLatin1Char(' ') + option.verb, MaterialIcons::event_available,
                                            [tab, option] {
                                                if (tab)
                                                    startDetached(tab->openRequest(option),
                                                                  QStringLiteral("awaytimes:request"));
                                            }});
    }
    const QString title = tr("Actions");
    co_await AppActionDialog::show(this, MaterialIcons::add, title, groups);
}

QCoro::Task<> AwaytimesTab::openRequest(AwayTimeRequestOption option) {
    // The page's result is awaited but not used.
    co_await pushFrom<bool>(this, new AwayTimeRequestPage(m_container, std::move(option)));
}
