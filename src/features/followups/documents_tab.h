#pragma once

// The business section's documents tab: the user's documents in a searchable card, each opening
// its detail page.

#include "models/follow_up_item_list.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QWidget>

class CockpitListCard;

class DocumentsTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit DocumentsTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    CockpitListCard *card() const { return m_card; }
    // The document shown at `index` of the card's items.
    const FollowUpItem *shownItem(int index) const;
    void open(const FollowUpItem &item);

private:
    void showValue(const AsyncValue<FollowUpItemList> &value);
    void retranslate();

    ProviderContainer &m_container;
    CockpitListCard *m_card;
    std::optional<AsyncValue<FollowUpItemList>> m_value;
};
