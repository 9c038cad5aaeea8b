/*
 * Implements the dashboard's follow-up card, fed by the follow-up list provider. A stacked widget
 * switches between a loading indicator, an error message and the row list. Each new async value is
 * stored, and retranslate alone decides which page shows, so a new value and a language change
 * rebuild the card the same way. Each row opens its item's detail page in a detached coroutine.
 * The status line shows only while a list is loaded. The public getters read what is currently on
 * show.
 */
#include "features/followups/followup_widget.h"

#include "data/followup_providers.h"
#include "features/followups/followup_opening.h"
#include "features/records/follow_up_texts.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Unknown types fall back to the help icon.
MaterialIcon followupTypeIcon(FollowUpType type) {
    switch (type) {
    case FollowUpType::activity:
        return MaterialIcons::event;
    case FollowUpType::fileshare:
        return MaterialIcons::description;
    case FollowUpType::unknown:
        break;
    }
    return MaterialIcons::help_outline;
}

} // namespace

// Delegates so that a single new stack is both handed to the base constructor and stored in
// m_stack.
FollowupWidget::FollowupWidget(ProviderContainer &container, QWidget *parent)
    : FollowupWidget(container, new QStackedWidget, parent) {}

FollowupWidget::FollowupWidget(ProviderContainer &container, QStackedWidget *stack, QWidget *parent)
    : AppContainerWithTitle(QString(), stack, 0, Sizing::content, parent), m_container(container), m_stack(stack),
      m_status(new AppText(QString(), AppTextVariant::light)), m_loading(new AppLoading),
      m_message(new AppText(QString(), AppTextVariant::light, Qt::AlignCenter)), m_rows(new QWidget),
      m_rowLayout(new QVBoxLayout(m_rows)) {
    DebugName::set(this, QStringLiteral("FollowupWidget"));
    m_status->setObjectName(QStringLiteral("followupStatus"));
    m_status->setContentsMargins(12, 6, 12, 6);
    setExtraHeader(m_status);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_message->setContentsMargins(16, 16, 16, 16);
    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_rows);
    setFixedBoxHeight(boxHeight);
    m_status->hide();
    // Every value the provider delivers goes through showValue.
    container.watch(this, followupListProvider, [this](const AsyncValue<FollowUpItemList> &value) { showValue(value); });
    retranslateWith(this, [this] { retranslate(); });
}

// isVisibleTo(this) checks the status line relative to the card. The text is therefore returned
// even while the card itself is not on screen.
QString FollowupWidget::statusText() const { return m_status->isVisibleTo(this) ? m_status->text() : QString(); }

QString FollowupWidget::messageText() const { return m_stack->currentWidget() == m_message ? m_message->text() : QString(); }

bool FollowupWidget::isLoading() const { return m_stack->currentWidget() == m_loading; }

QStringList FollowupWidget::rowTitles() const {
    QStringList titles;
    // The trailing stretch from showItems has no widget. qobject_cast on null yields null, so the
    // stretch is skipped.
    for (int i = 0; i < m_rowLayout->count(); ++i) {
        if (auto *row = qobject_cast<AppListRow *>(m_rowLayout->itemAt(i)->widget()))
            titles << row->content().title;
    }
    return titles;
}

// The index is a layout position. The position after the last row holds the stretch and yields
// null, as does any index out of range.
QWidget *FollowupWidget::row(int index) const {
    QLayoutItem *item = m_rowLayout->itemAt(index);
    return item ? item->widget() : nullptr;
}

void FollowupWidget::showValue(const AsyncValue<FollowUpItemList> &value) {
    m_value = value;
    retranslate();
}

void FollowupWidget::showItems(const FollowUpItemList &list) {
    // Removes and deletes the old rows and the old stretch first, so repeated calls, one per
    // retranslate, do not pile up rows.
    while (QLayoutItem *item = m_rowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const FollowUpItem &item : list.items) {
        const QString state = followUpStateName(item);
        QString when;
        // Items without a date get an empty time column. Dates show as day.month.year with 24-hour
        // time.
        if (const std::optional<QDateTime> date = item.dateValue())
            when = date->toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        auto *row = new AppListRow({followupTypeIcon(item.followUpType()), std::nullopt, item.name,
                                    state.isEmpty() ? QStringList() : QStringList{state}, when});
        // The tap lambda may outlive the card. The QPointer becomes null once the card is
        // destroyed, so a late tap does nothing. The item is captured by value for the detail
        // page.
        QPointer<FollowupWidget> card(this);
        row->setOnTap([card, item] {
            if (card)
                startDetached(openFollowupDetail(card, card->m_container, item), QStringLiteral("followups:card"));
        });
        // The dashboard keeps the keyboard on its tabs and the shell's buttons, as its other
        // cards do; the rows open with a click or tap.
        row->setFocusPolicy(Qt::NoFocus);
        m_rowLayout->addWidget(row);
    }
    m_rowLayout->addStretch(1);
}

void FollowupWidget::retranslate() {
    // Title and error text are set on every call, so a language change updates them.
    setTitle(tr("Resubmission"));
    m_message->setText(tr("Follow-ups could not be loaded."));
    // valueOrNull gives a list only for a loaded value. Otherwise an error selects the message and
    // anything else selects the loading page.
    const FollowUpItemList *list = m_value ? m_value->valueOrNull() : nullptr;
    m_status->setVisible(list != nullptr);
    if (list) {
        m_status->setText(followupStatusInfo(*list).text);
        showItems(*list);
        m_stack->setCurrentWidget(m_rows);
    } else if (m_value && m_value->hasError()) {
        m_stack->setCurrentWidget(m_message);
    } else {
        m_stack->setCurrentWidget(m_loading);
    }
}
