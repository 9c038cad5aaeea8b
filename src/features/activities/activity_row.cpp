/*
 * Builds the list row for an activity and routes its tap to the activity page. The row content
 * joins owner and dates into one subtitle line, and it takes its icon from the caller or from the
 * type key. The tap handler starts a detached coroutine that pushes the page.
 */
#include "features/activities/activity_row.h"

#include "features/activities/activity_detail_page.h"
#include "features/records/activity_texts_display.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/theme/material_icons.h"

namespace {

// The activity is taken by value, so the coroutine frame owns its copy while the page is open.
QCoro::Task<> openActivityFromRow(AppListRow *row, ProviderContainer *container, Activity activity) {
    co_await pushFrom<bool>(row, new ActivityDetailPage(*container, std::move(activity)));
}

} // namespace

MaterialIcon activityTypeIcon(qint64 typeKey) {
    // Keys 11 and 12 share one icon, and any key not listed falls to the default.
    switch (typeKey) {
    case 1:
        return MaterialIcons::note;
    case 2:
        return MaterialIcons::event;
    case 3:
        return MaterialIcons::task;
    case 4:
        return MaterialIcons::phone;
    case 5:
        return MaterialIcons::email;
    case 8:
        return MaterialIcons::forum;
    case 11:
    case 12:
        return MaterialIcons::campaign;
    case Activity::systemMessageType:
        return MaterialIcons::info;
    default:
        return MaterialIcons::radio_button_unchecked;
    }
}

AppListRowContent activityRowContent(const Activity &activity, std::optional<MaterialIcon> icon) {
    QStringList parts;
    // Empty parts are skipped, so a row with neither owner nor dates has no subtitle line.
    for (const QString &part : {ownerAsFrom(activity), date1ToDate2Readable(activity)}) {
        if (!part.isEmpty())
            parts << part;
    }
    QStringList lines;
    if (!parts.isEmpty())
        lines << parts.join(QStringLiteral(" · "));
    return AppListRowContent(icon.value_or(activityTypeIcon(activity.activityType.key)), std::nullopt,
                             activityListTitle(activity), lines);
}

AppListRow *activityRow(ProviderContainer &container, const Activity &activity, std::optional<MaterialIcon> icon) {
    auto *row = new AppListRow(activityRowContent(activity, icon));
    // The handler keeps its own copy of the activity but only a reference to container, which must
    // outlive the row.
    row->setOnTap([row, &container, activity] {
        startDetached(openActivityFromRow(row, &container, activity), QStringLiteral("activityRow"));
    });
    return row;
}

bool activityMatches(const Activity &activity, const QString &query) {
    // A query that is empty or only white space matches every activity.
    return activityListTitle(activity).contains(query.trimmed(), Qt::CaseInsensitive);
}
