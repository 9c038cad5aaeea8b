#pragma once

// Activities: the lists of the business cockpit and of a contact, one activity, the owners and
// categories to choose from, and saving. A refusal raises PlanoCloudException; transport
// failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/activity.h"
#include "models/activity_category_list.h"
#include "models/activity_list.h"
#include "models/activity_member_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

struct ActivityListFilter {
    // Also activities that neither belong to nor regard the user.
    bool isAll = false;
    // 1: open ones only; 2: those not yet expired.
    int listFilterState = 0;
    // The newest so many; 0 for all.
    int top = 0;
};

class ActivityService {
public:
    explicit ActivityService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // Activities of the given type numbers, of any date.
    QCoro::Task<ActivityList> getActivityList(QList<int> types, ActivityListFilter filter = {}) const;
    // Every activity regarding one contact.
    QCoro::Task<ActivityList> getActivityList4Object(QString contactGuid) const;
    // An activity with every default when the server sends no data.
    QCoro::Task<Activity> getActivity(QString guid) const;
    // The users an activity can be assigned to.
    QCoro::Task<ActivityMemberList> getActivityAvailableMembers() const;
    QCoro::Task<ActivityCategoryList> getActivityCategoryList() const;
    QCoro::Task<> setActivity(Activity activity) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
