/*
 * Builds the dashboard: a greeting heading over the feature cards, inside a scroll area. Cards
 * come from the feature-views registry, one per slot, and are kept in a map. arrangeCards moves
 * them between the left and right column layouts whenever the width crosses the two-column
 * threshold. The greeting is recomputed when the user changes, on a language change and on every
 * show.
 */
#include "features/home/dashboard_view.h"

#include "features/home/greeting.h"
#include "features/login/auth_controller.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "navigation/view_guard.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/support/debug_name.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// These names become the cards' object names and are passed to buildViewOrError.
QString dashboardSlotName(DashboardSlot slot) {
    switch (slot) {
    case DashboardSlot::timeRecording:
        return QStringLiteral("timeRecordingCard");
    case DashboardSlot::followUps:
        return QStringLiteral("followUpCard");
    case DashboardSlot::schedule:
        return QStringLiteral("scheduleCard");
    }
    return {};
}

} // namespace

DashboardView::DashboardView(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_greeting(new AppHeading), m_columns(new QBoxLayout(QBoxLayout::TopToBottom)),
      m_left(new QVBoxLayout), m_right(new QVBoxLayout) {
    m_greeting->setObjectName(QStringLiteral("greeting"));
    DebugName::set(m_greeting, QStringLiteral("DashboardGreeting"));

    const std::shared_ptr<const FeatureViews> features = container.read(featureViewsProvider);
    for (DashboardSlot slot : {DashboardSlot::timeRecording, DashboardSlot::followUps, DashboardSlot::schedule}) {
        const ViewFactory factory = features->dashboardCard(slot);
        // A slot without a factory gets no map entry, so card() returns null for it and
        // arrangeCards leaves it out.
        if (!factory)
            continue;
        const QString name = dashboardSlotName(slot);
        QWidget *card = buildViewOrError(name, [&container, factory] { return factory(container); });
        card->setObjectName(name);
        m_cards[slot] = card;
    }

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *items = new QVBoxLayout(content);
    items->setContentsMargins(16, 16, 16, 16);
    items->setSpacing(cardSpacing);
    items->addWidget(m_greeting);
    // m_columns starts top-to-bottom, and arrangeCards switches its direction.
    m_columns->setSpacing(cardSpacing);
    for (QVBoxLayout *column : {m_left, m_right}) {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(cardSpacing);
    }
    m_columns->addLayout(m_left, 1);
    m_columns->addLayout(m_right, 1);
    items->addLayout(m_columns);
    items->addStretch(1);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Starts in one column. A later resize to a width of 800 or more switches to two.
    arrangeCards(false);

    container.watch(this, authControllerProvider, [this](const AuthState &state) {
        // With no user the name is empty, and greeting() then leaves it off.
        m_fullName = state.user ? state.user->fullName : QString();
        updateGreeting();
    });
    retranslateWith(this, [this] { updateGreeting(); });
}

QString DashboardView::greetingText() const { return m_greeting->text(); }

QWidget *DashboardView::card(DashboardSlot slot) const {
    const auto found = m_cards.find(slot);
    return found == m_cards.end() ? nullptr : found->second;
}

void DashboardView::showEvent(QShowEvent *event) {
    // The time of day may have moved on since the page was built.
    updateGreeting();
    QWidget::showEvent(event);
}

void DashboardView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Only a crossing of the threshold rearranges. For example, 799 to 800 switches to two
    // columns, while 900 to 1000 does nothing.
    const bool twoColumn = event->size().width() >= twoColumnWidth;
    if (twoColumn != m_twoColumn)
        arrangeCards(twoColumn);
}

void DashboardView::updateGreeting() {
    m_greeting->setText(greeting(Clock::now().time(), m_fullName));
}

void DashboardView::arrangeCards(bool twoColumn) {
    m_twoColumn = twoColumn;
    // Narrow: everything in the left column, the schedule last; the right column stays empty.
    m_columns->setDirection(twoColumn ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QVBoxLayout *column : {m_left, m_right}) {
        // Deleting a taken layout item removes only the item, not its widget. The cards survive,
        // and the old stretches are dropped.
        while (QLayoutItem *item = column->takeAt(0))
            delete item;
    }
    // The left column always starts with time recording, then follow-ups.
    for (DashboardSlot slot : {DashboardSlot::timeRecording, DashboardSlot::followUps}) {
        if (QWidget *found = card(slot))
            m_left->addWidget(found);
    }
    if (QWidget *schedule = card(DashboardSlot::schedule))
        (twoColumn ? m_right : m_left)->addWidget(schedule);
    // The stretches keep the cards at the top of each column. In narrow mode the right column
    // holds only its stretch.
    m_left->addStretch(1);
    m_right->addStretch(1);
}
