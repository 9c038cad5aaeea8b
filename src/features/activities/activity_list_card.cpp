/*
 * Turns an activity list value into what a cockpit card shows: an error or loading state while
 * there is no list, otherwise the kept activities with a search filter and a row builder.
 */
#include "features/activities/activity_list_card.h"

#include "features/activities/activity_row.h"

void showActivities(CockpitListCard *card, ProviderContainer &container, const AsyncValue<ActivityList> &value,
                    const std::function<bool(const Activity &)> &keep, std::optional<MaterialIcon> icon) {
    const ActivityList *list = value.valueOrNull();
    if (!list) {
        if (value.hasError())
            card->showError();
        else
            card->showLoading();
        return;
    }
    QList<Activity> shown;
    for (const Activity &activity : list->activities) {
        // An empty keep function keeps every activity.
        if (!keep || keep(activity))
            shown.append(activity);
    }
    // Both callbacks hold their own copy of shown, but container is captured by reference and must
    // outlive the card's rows.
    card->showItems(
        int(shown.size()), [shown](int i, const QString &query) { return activityMatches(shown.at(i), query); },
        [shown, &container, icon](int i) { return activityRow(container, shown.at(i), icon); });
}
