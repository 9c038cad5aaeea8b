/*
 * Defines the activity providers: one service built on the API client, plus future providers that
 * each ask that service for a list. The cockpit lists share one builder that fixes the activity
 * types and the filter. The categories provider and the per-contact family call the service
 * directly. Every provider watches the service, so a new API client rebuilds the service and
 * reruns the lists that depend on it.
 */
#include "data/activity_providers.h"

#include "data/session_providers.h"

namespace {

// The body of a cockpit list: the activities of those types.
auto activitiesOf(QList<int> types, ActivityListFilter filter = {}) {
    // The lambda owns its types and filter by value, so each provider keeps its own copy.
    return [types = std::move(types), filter](Ref &ref) -> QCoro::Task<ActivityList> {
        const std::shared_ptr<ActivityService> service = ref.watch(activityServiceProvider);
        // The request starts before the co_await, and the local shared_ptr keeps the service alive
        // in the coroutine frame while it waits.
        auto reading = service->getActivityList(types, filter);
        co_return co_await reading;
    };
}

} // namespace

const Provider<std::shared_ptr<ActivityService>> activityServiceProvider{
    "activityServiceProvider",
    [](Ref &ref) { return std::make_shared<ActivityService>(ref.watch(apiClientProvider)); }};

const FutureProvider<ActivityList> notesProvider{"notesProvider", autoDispose, activitiesOf({1})};

const FutureProvider<ActivityList> appointmentsTasksProvider{"appointmentsTasksProvider", autoDispose,
                                                             activitiesOf({2, 3}, {.listFilterState = 1})};

const FutureProvider<ActivityList> announcementsProvider{"announcementsProvider", autoDispose,
                                                         activitiesOf({11, 12}, {.listFilterState = 2})};

const FutureProvider<ActivityList> socialProvider{"socialProvider", autoDispose,
                                                  activitiesOf({8, 1000}, {.isAll = true, .top = 20})};

const FutureProvider<ActivityCategoryList> activityCategoriesProvider{
    "activityCategoriesProvider", autoDispose, [](Ref &ref) -> QCoro::Task<ActivityCategoryList> {
        const std::shared_ptr<ActivityService> service = ref.watch(activityServiceProvider);
        auto reading = service->getActivityCategoryList();
        co_return co_await reading;
    }};

// Unlike the cockpit lists, this family has no autoDispose; the GUID is moved into the request.
const FutureProviderFamily<ActivityList, QString> contactActivitiesProvider{
    "contactActivitiesProvider", [](Ref &ref, QString contactGuid) -> QCoro::Task<ActivityList> {
        const std::shared_ptr<ActivityService> service = ref.watch(activityServiceProvider);
        auto reading = service->getActivityList4Object(std::move(contactGuid));
        co_return co_await reading;
    }};
