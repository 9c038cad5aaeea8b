/*
 * Builds the cockpit tab that shows the current time and date, a calendar button, and two cards
 * for appointments and tasks, with a floating button that creates either kind. Both cards are
 * filled from one watched provider list, each through its own type filter, and `sizeCards` then
 * shares out the height. A 60-second timer, every show of the tab, and every retranslation rewrite
 * the clock text. The calendar button picks the home page's calendar tab and then navigates to the
 * root route. The create button opens a choice dialog whose actions start creating an activity of
 * the chosen kind.
 */
#include "features/activities/appointments_tasks_tab.h"

#include "data/activity_providers.h"
#include "features/activities/activity_list_card.h"
#include "features/activities/start_create_activity.h"
#include "features/home/home_initial_tab_provider.h"
#include "features/shell/shell_navigation.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int appointmentsTabMargin = 12;
// The timer counts from its own start, not from a minute boundary, so the shown minute can change
// up to one period late.
constexpr std::chrono::seconds appointmentsClockPeriod{60};

} // namespace

AppointmentsTasksTab::AppointmentsTasksTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_clock(new AppHeading), m_date(new AppText(QString(), AppTextVariant::light)),
      m_calendar(new AppPrimaryButton), m_appointments(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)),
      m_tasks(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)), m_cards(new QVBoxLayout),
      m_minute(new QTimer(this)) {
    DebugName::set(this, QStringLiteral("AppointmentsTasksTab"));
    m_clock->setObjectName(QStringLiteral("appointmentsClock"));
    m_date->setObjectName(QStringLiteral("appointmentsDate"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(appointmentsTabMargin, appointmentsTabMargin, appointmentsTabMargin, appointmentsTabMargin);
    layout->setSpacing(12);
    auto *top = new QHBoxLayout;
    auto *when = new QVBoxLayout;
    when->setSpacing(2);
    when->addWidget(m_clock);
    when->addWidget(m_date);
    top->addLayout(when, 1);
    top->addWidget(m_calendar, 0, Qt::AlignVCenter);
    layout->addLayout(top);
    m_cards->setSpacing(12);
    m_cards->addWidget(m_appointments);
    m_cards->addWidget(m_tasks);
    // With stretch 0 this spacer still takes the height that neither card claims, which keeps
    // short cards at the top.
    m_cards->addStretch(0);
    layout->addLayout(m_cards, 1);

    m_create = new AppFloatingActionButton(MaterialIcons::add_comment, QString(), this);
    connect(m_create, &QAbstractButton::clicked, this, [this] {
        // The dialog's actions can run after the tab is gone. The guarded pointer turns a late
        // choice into a no-op instead of a call on a destroyed tab.
        QPointer<AppointmentsTasksTab> self(this);
        const auto create = [self](ActivityTypeKey type) {
            if (self)
                startDetached(startCreateActivity(self, self->m_container, type), QStringLiteral("AppointmentsTasksTab"));
        };
        startDetached(AppActionDialog::show(this, MaterialIcons::add_box, tr("Create activity"),
                                            AppActionGroup{{tr("New appointment"), MaterialIcons::event,
                                                            [create] { create(ActivityTypeKey::appointment); }},
                                                           {tr("New task"), MaterialIcons::task,
                                                            [create] { create(ActivityTypeKey::task); }}}),
                      QStringLiteral("AppointmentsTasksTab.create"));
    });
    // The calendar button's clicks go to `openCalendar`.
    connect(m_calendar, &QPushButton::clicked, this, &AppointmentsTasksTab::openCalendar);

    m_minute->setInterval(appointmentsClockPeriod);
    connect(m_minute, &QTimer::timeout, this, &AppointmentsTasksTab::updateClock);
    m_minute->start();

    // One list feeds both cards. Each card keeps only the activities whose type key matches its
    // filter, and the cards are resized after every update because their content decides their
    // height.
    container.watch(this, appointmentsTasksProvider, [this](const AsyncValue<ActivityList> &value) {
        showActivities(m_appointments, m_container, value, [](const Activity &a) { return a.activityType.key == 2; });
        showActivities(m_tasks, m_container, value, [](const Activity &a) { return a.activityType.key == 3; });
        sizeCards();
    });
    retranslateWith(this, [this] {
        m_appointments->setCardTitle(tr("My appointments"));
        m_appointments->setEmptyText(tr("No appointments or tasks."));
        m_tasks->setCardTitle(tr("My tasks"));
        m_tasks->setEmptyText(tr("No appointments or tasks."));
        m_calendar->setLabel(tr("Calendar"));
        m_create->setLabel(tr("Create activity"));
        // Refreshing the clock here puts the weekday and month names into the new language.
        updateClock();
    });
}

QString AppointmentsTasksTab::clockText() const { return m_clock->text(); }

QString AppointmentsTasksTab::dateText() const { return m_date->text(); }

// Invalidates the single provider that feeds both cards.
void AppointmentsTasksTab::reload() { m_container.invalidate(appointmentsTasksProvider); }

void AppointmentsTasksTab::showEvent(QShowEvent *event) {
    // The tab stays built for hours: the clock it shows must not stop when it was built.
    updateClock();
    QWidget::showEvent(event);
}

void AppointmentsTasksTab::updateClock() {
    const QDateTime now = Clock::now();
    // Uses the default `QLocale`. The time reads as "09:07", and the date as, for example,
    // "Tuesday, 5. March 2024".
    const QLocale locale;
    m_clock->setText(locale.toString(now.time(), QStringLiteral("HH:mm")));
    m_date->setText(locale.toString(now.date(), QStringLiteral("dddd, d. MMMM yyyy")));
}

void AppointmentsTasksTab::sizeCards() {
    // A card with rows shares the room and scrolls; an empty, loading or failed one is as high as
    // its message.
    for (CockpitListCard *card : {m_appointments, m_tasks}) {
        // For example, a loaded card with three items and no placeholder expands with stretch 1. A
        // card that shows a loading, error or empty message gets Maximum and stretch 0.
        const bool rows = !card->shownItems().isEmpty() && card->placeholderText().isEmpty();
        card->setSizePolicy(QSizePolicy::Preferred, rows ? QSizePolicy::Expanding : QSizePolicy::Maximum);
        m_cards->setStretchFactor(card, rows ? 1 : 0);
    }
}

void AppointmentsTasksTab::openCalendar() {
    // The home page's initial tab is set before the navigation to the root route, so the choice is
    // already in place when that route is shown.
    m_container.read(homeInitialTabProvider.notifier())->set(homeCalendarTab);
    m_container.read(shellNavigationProvider)->go(QStringLiteral("/"));
}
