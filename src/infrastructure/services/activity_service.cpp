/*
 * Serves activities by building one request per call and handing it to the shared ApiClient. Reads
 * use sendAndRead with recordFromData, which turns the answer's data into the model. The single
 * activity goes through sendOrThrow, and saving goes through saveOrThrow.
 */
#include "infrastructure/services/activity_service.h"

#include "infrastructure/network/requests/request_get_activity.h"
#include "infrastructure/network/requests/request_get_activity_available_member_list.h"
#include "infrastructure/network/requests/request_get_activity_category_list.h"
#include "infrastructure/network/requests/request_get_activity_list.h"
#include "infrastructure/network/requests/request_set_activity.h"
#include "infrastructure/services/service_calls.h"

namespace {

// A coroutine of its own that takes the client and GUID by value, so both live in its frame across
// the suspension and do not depend on the service object staying alive.
QCoro::Task<Activity> fetchActivity(std::shared_ptr<ApiClient> api, QString guid) {
    auto sending = sendOrThrow(std::move(api), RequestGetActivity(std::move(guid)));
    const ApiResponse response = co_await sending;
    co_return recordFromData<Activity>(response);
}

} // namespace

// Only `top` and `listFilterState` are copied into the options, and every other option keeps its
// default. `isAll` is passed to the request separately.
QCoro::Task<ActivityList> ActivityService::getActivityList(QList<int> types, ActivityListFilter filter) const {
    ActivityListOptions options;
    options.top = filter.top;
    options.listFilterState = filter.listFilterState;
    return m_api->sendAndRead(RequestGetActivityList(std::move(types), filter.isAll, options),
                              recordFromData<ActivityList>);
}

// Uses the request's forObject form, so the list is selected by contact GUID instead of by type
// numbers.
QCoro::Task<ActivityList> ActivityService::getActivityList4Object(QString contactGuid) const {
    return m_api->sendAndRead(RequestGetActivityList::forObject(std::move(contactGuid)),
                              recordFromData<ActivityList>);
}

QCoro::Task<Activity> ActivityService::getActivity(QString guid) const {
    return fetchActivity(m_api, std::move(guid));
}

QCoro::Task<ActivityMemberList> ActivityService::getActivityAvailableMembers() const {
    return m_api->sendAndRead(RequestGetActivityAvailableMemberList(), recordFromData<ActivityMemberList>);
}

QCoro::Task<ActivityCategoryList> ActivityService::getActivityCategoryList() const {
    return m_api->sendAndRead(RequestGetActivityCategoryList(), recordFromData<ActivityCategoryList>);
}

// The Activity is moved into the request, which takes it as its record writer.
QCoro::Task<> ActivityService::setActivity(Activity activity) const {
    return saveOrThrow(m_api, RequestSetActivity(std::move(activity)));
}
