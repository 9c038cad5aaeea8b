/*
 * Pushes the follow-up detail page from the given widget. Only when that page returns true are the
 * follow-up list and documents providers invalidated, so both load anew.
 */
#include "features/followups/followup_opening.h"

#include "data/followup_providers.h"
#include "features/followups/followup_detail_page.h"
#include "navigation/navigator.h"

#include <QWidget>

#include <optional>

QCoro::Task<> openFollowupDetail(QWidget *from, ProviderContainer &container, FollowUpItem item) {
    const std::optional<bool> confirmed =
        co_await pushFrom<bool>(from, new FollowupDetailPage(container, std::move(item)));
    if (!confirmed.value_or(false))
        co_return;
    container.invalidate(followupListProvider);
    container.invalidate(documentsProvider);
}
