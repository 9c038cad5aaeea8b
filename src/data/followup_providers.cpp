/*
 * Builds the follow-up service on the shared API client and two auto-disposed lists from it: the
 * follow-up items and the follow-up files, both returned as the same list type.
 */
#include "data/followup_providers.h"

#include "data/session_providers.h"

const Provider<std::shared_ptr<FollowupService>> followupServiceProvider{
    "followupServiceProvider",
    [](Ref &ref) { return std::make_shared<FollowupService>(ref.watch(apiClientProvider)); }};

const FutureProvider<FollowUpItemList> followupListProvider{
    "followupListProvider", autoDispose, [](Ref &ref) -> QCoro::Task<FollowUpItemList> {
        const std::shared_ptr<FollowupService> service = ref.watch(followupServiceProvider);
        auto reading = service->getFollowUpList();
        co_return co_await reading;
    }};

const FutureProvider<FollowUpItemList> documentsProvider{
    "documentsProvider", autoDispose, [](Ref &ref) -> QCoro::Task<FollowUpItemList> {
        const std::shared_ptr<FollowupService> service = ref.watch(followupServiceProvider);
        // Same service as the follow-up list but a different call, so the two lists are fetched
        // and dropped separately.
        auto reading = service->getFollowUpFilesList();
        co_return co_await reading;
    }};
