/*
 * Lists the documents provider's items in a searchable CockpitListCard and opens a tapped
 * document's detail page. The container's watch pushes every loading, error or data value into
 * showValue, which keeps the last one so that retranslate can rebuild the rows. reload only
 * invalidates the provider; the fresh value then arrives through the same watch.
 */
#include "features/followups/documents_tab.h"

#include "data/followup_providers.h"
#include "features/followups/followup_opening.h"
#include "features/records/follow_up_texts.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QPointer>
#include <QVBoxLayout>

DocumentsTab::DocumentsTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_card(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)) {
    setObjectName(QStringLiteral("DocumentsTab"));
    DebugName::set(this, QStringLiteral("DocumentsTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_card);
    container.watch(this, documentsProvider, [this](const AsyncValue<FollowUpItemList> &value) { showValue(value); });
    retranslateWith(this, [this] { retranslate(); });
}

void DocumentsTab::reload() { m_container.invalidate(documentsProvider); }

// `index` counts the rows the card currently shows after filtering, and shownItems maps it to a
// position in the full list. Returns null while no data is loaded or when the index is out of
// range.
const FollowUpItem *DocumentsTab::shownItem(int index) const {
    const FollowUpItemList *list = m_value ? m_value->valueOrNull() : nullptr;
    if (!list || index < 0 || index >= m_card->shownItems().size())
        return nullptr;
    return &list->items.at(m_card->shownItems().at(index));
}

void DocumentsTab::open(const FollowUpItem &item) {
    startDetached(openFollowupDetail(this, m_container, item), QStringLiteral("followups:documents"));
}

void DocumentsTab::showValue(const AsyncValue<FollowUpItemList> &value) {
    // Stored even for loading and error values, so shownItem returns null until data arrives.
    m_value = value;
    const FollowUpItemList *list = value.valueOrNull();
    if (!list) {
        if (value.hasError())
            m_card->showError();
        else
            m_card->showLoading();
        return;
    }
    // The lower-cased names, once per list rather than once per keystroke and row.
    QList<QString> names;
    names.reserve(list->items.size());
    for (const FollowUpItem &item : list->items)
        names.append(item.name.toLower());
    // The row callbacks can outlive the tab, so a tap goes through this QPointer and does nothing
    // once the tab is gone.
    QPointer<DocumentsTab> tab(this);
    // Captured by value, so the row builders use their own list rather than the stored provider
    // value.
    const QList<FollowUpItem> items = list->items;
    // The filter lower-cases the query on every call and matches substrings of the name, so "rep"
    // finds "Monthly Report".
    m_card->showItems(
        int(items.size()), [names](int i, const QString &query) { return names.at(i).contains(query.toLower()); },
        [tab, items](int i) -> QWidget * {
            const FollowUpItem &item = items.at(i);
            const QString state = followUpStateName(item);
            const QString title = item.name.isEmpty() ? DocumentsTab::tr("Document") : item.name;
            auto *row = new AppListRow({MaterialIcons::description, BrantelColors::primary, title,
                                        state.isEmpty() ? QStringList() : QStringList{state}});
            row->setOnTap([tab, item] {
                if (tab)
                    tab->open(item);
            });
            return row;
        });
}

void DocumentsTab::retranslate() {
    m_card->setCardTitle(tr("My documents"));
    m_card->setEmptyText(tr("No documents."));
    // The rows carry state names of the language they were built in.
    if (m_value)
        showValue(*m_value);
}
