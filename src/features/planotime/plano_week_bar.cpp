/*
 * The week bar above the working-time overview. Its buttons, shortcuts and picker write the day
 * into worktimeWeekProvider. The watch on that provider calls show(), which stores the day and
 * sets the title and the Today button. Width changes and language changes repeat show() once a day
 * is known.
 */
#include "features/planotime/plano_week_bar.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_dates.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"
#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/support/window_width_watch.h"

#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

PlanoWeekBar::PlanoWeekBar(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_bar(new AppDateBar), m_today(new AppDateBarButton(QString())),
      m_pick(new AppDateBarButton(QString())), m_window(new WindowWidthWatch(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    m_bar->addTrailing(m_today);
    m_bar->addTrailing(m_pick);
    m_today->setObjectName(QStringLiteral("planoWeekToday"));
    m_pick->setObjectName(QStringLiteral("planoWeekPick"));
    connect(m_today, &QPushButton::clicked, this,
            [this] { m_container.read(worktimeWeekProvider.notifier())->set(Clock::today()); });
    connect(m_pick, &QPushButton::clicked, this, [this] { startDetached(pickWeek(), QStringLiteral("planotime/week")); });
    connect(m_window, &WindowWidthWatch::widthChanged, this, [this] {
        // The title depends on the window width, so it is rebuilt as the width changes.
        if (m_day.isValid())
            show(m_day);
    });
    for (auto [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Left), -1},
                              std::pair{QKeySequence(Qt::CTRL | Qt::Key_Right), 1}}) {
        auto *shortcut = new QShortcut(keys, this);
        // The shortcuts fire only while focus is in this bar or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { shift(step); });
    }
    retranslateWith(this, [this] {
        m_bar->setPreviousAction([this] { shift(-1); }, tr("Previous week"));
        m_bar->setNextAction([this] { shift(1); }, tr("Next week"));
        m_today->setLabel(tr("Today"));
        m_pick->setLabel(tr("Date"));
        if (m_day.isValid())
            show(m_day);
    });
    container.watch(this, worktimeWeekProvider, [this](QDate day) { show(day); });
}

// For example, -1 from the Ctrl+Left shortcut or the previous action moves back one week.
void PlanoWeekBar::shift(int weeks) { m_container.read(worktimeWeekProvider.notifier())->shiftWeeks(weeks); }

void PlanoWeekBar::show(QDate day) {
    m_day = day;
    // The wide title is used when the window is at least planoWeekTitleWideFrom wide.
    m_bar->setTitle(planoWeekTitle(day, m_window->width() >= planoWeekTitleWideFrom));
    // Today is disabled while the shown week's Monday equals the Monday of the current week.
    m_today->setEnabled(planoWeekMonday(day) != planoWeekMonday(Clock::today()));
}

QCoro::Task<> PlanoWeekBar::pickWeek() {
    QPointer<PlanoWeekBar> self(this);
    const QDate monday = planoWeekMonday(m_day);
    QCoro::Task<std::optional<QDate>> picking =
        pickDate(this, monday, QDate(monday.year() - 5, 1, 1), QDate(monday.year() + 5, 1, 1));
    const std::optional<QDate> picked = co_await picking;
    // A cancelled picker or a destroyed bar leaves the week unchanged.
    if (self && picked)
        m_container.read(worktimeWeekProvider.notifier())->set(*picked);
}
