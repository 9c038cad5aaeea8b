/*
 * Connects the date bar's arrows, the Today and Date buttons, two shortcuts and a date picker to
 * the shared selected-day provider. Every navigation only writes the provider through select; the
 * provider's watch callback alone calls show, which stores the day and updates the title and the
 * Today button. Arrow and shortcut steps therefore start from the day the provider last reported.
 */
#include "features/planotime/plano_day_bar.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_dates.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"
#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/pickers/date_time_pickers.h"

#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

PlanoDayBar::PlanoDayBar(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_bar(new AppDateBar), m_today(new AppDateBarButton(QString())),
      m_pick(new AppDateBarButton(QString())) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    m_bar->addTrailing(m_today);
    m_bar->addTrailing(m_pick);
    m_today->setObjectName(QStringLiteral("planoDayToday"));
    m_pick->setObjectName(QStringLiteral("planoDayPick"));
    connect(m_today, &QPushButton::clicked, this, [this] { select(Clock::today()); });
    connect(m_pick, &QPushButton::clicked, this, [this] { startDetached(pickDay(), QStringLiteral("planotime/day")); });
    for (auto [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Left), -1},
                              std::pair{QKeySequence(Qt::CTRL | Qt::Key_Right), 1}}) {
        auto *shortcut = new QShortcut(keys, this);
        // The shortcuts fire only while focus is inside this bar or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { select(m_day.addDays(step)); });
    }
    // Runs again on every language change; m_day stays invalid until the provider has reported a
    // day, so the title is redrawn only after that.
    retranslateWith(this, [this] {
        m_bar->setPreviousAction([this] { select(m_day.addDays(-1)); }, tr("Previous day"));
        m_bar->setNextAction([this] { select(m_day.addDays(1)); }, tr("Next day"));
        m_today->setLabel(tr("Today"));
        m_pick->setLabel(tr("Date"));
        if (m_day.isValid())
            show(m_day);
    });
    // The only place the shown day changes, so the bar follows changes made elsewhere as well as
    // its own.
    container.watch(this, planoSelectedDateProvider, [this](QDate day) { show(day); });
}

void PlanoDayBar::select(QDate day) {
    m_container.read(planoSelectedDateProvider.notifier())->set(day);
}

void PlanoDayBar::show(QDate day) {
    m_day = day;
    m_bar->setTitle(planoFormatDate(day, ActiveLanguage::instance().code()));
    // Compared with Clock::today when the day is shown; the button is not re-enabled by itself if
    // the date later changes.
    m_today->setEnabled(day != Clock::today());
}

QCoro::Task<> PlanoDayBar::pickDay() {
    // The bar may be destroyed while the picker is open; the QPointer stops select after resuming,
    // and the copied day fixes the range, e.g. 2025-05-05 allows 2020-01-01 to 2030-01-01.
    QPointer<PlanoDayBar> self(this);
    const QDate day = m_day;
    QCoro::Task<std::optional<QDate>> picking =
        pickDate(this, day, QDate(day.year() - 5, 1, 1), QDate(day.year() + 5, 1, 1));
    const std::optional<QDate> picked = co_await picking;
    if (self && picked)
        select(*picked);
}
