/*
 * Builds a fresh activity of the chosen type, owned by the logged-in user and dated now, and opens
 * the activity page on it. The page's boolean result is awaited and then dropped.
 */
#include "features/activities/start_create_activity.h"

#include "features/activities/activity_detail_page.h"
#include "features/login/auth_controller.h"
#include "models/clock.h"
#include "models/uuid.h"
#include "navigation/navigator.h"

#include <QWidget>

Activity newActivity(ActivityTypeKey type, const std::optional<CurrentUser> &user, const QDateTime &now) {
    // For example, 5 March 2024 at 09:07 becomes "2024-03-05T09:07:00.000". Both dates get this
    // same text.
    const QString when = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    ActivityMember owner;
    // Each call generates a new member guid, so two new activities never share an owner entry.
    owner.memberGuid = generateUuidV4();
    owner.memberType = 1;
    owner.objectType = QStringLiteral("user");
    owner.objectId = user ? user->clientUserId : 0;
    owner.memberName = user ? user->fullName : QString();
    Activity activity;
    activity.activityType.key = activityTypeNumber(type);
    activity.date1 = when;
    activity.date2 = when;
    activity.owner = owner;
    return activity;
}

QCoro::Task<> startCreateActivity(QWidget *from, ProviderContainer &container, ActivityTypeKey type) {
    const Activity activity = newActivity(type, container.read(authControllerProvider).user, Clock::now());
    // The user is read from the auth state when the page is started, not when the activity is
    // later saved.
    co_await pushFrom<bool>(from, new ActivityDetailPage(container, activity));
}
