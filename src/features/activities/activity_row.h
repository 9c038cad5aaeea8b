#pragma once

// The row every activity list shows: the type's icon (or the one given), the list title and one
// line of "by <owner> · <dates>". A tap opens the activity page; the lists refresh through what
// that page invalidates after a save.

#include "models/activity.h"
#include "platform/providers/providers.h"
#include "ui_kit/lists/app_list_row.h"

#include <optional>

// The icon of an activity type by its number; an empty circle for a number the app does not know.
MaterialIcon activityTypeIcon(qint64 typeKey);

AppListRowContent activityRowContent(const Activity &activity, std::optional<MaterialIcon> icon = std::nullopt);
AppListRow *activityRow(ProviderContainer &container, const Activity &activity,
                        std::optional<MaterialIcon> icon = std::nullopt);
// The list cards' filter: the list title contains the query, case ignored.
bool activityMatches(const Activity &activity, const QString &query);
