#pragma once

// Filling a cockpit card from an activity list value: loading, "Could not be loaded." or the
// activities the selection keeps, each as an activity row.

#include "models/activity_list.h"
#include "platform/providers/async_value.h"
#include "platform/providers/providers.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/theme/material_icon.h"

#include <functional>
#include <optional>

void showActivities(CockpitListCard *card, ProviderContainer &container, const AsyncValue<ActivityList> &value,
                    const std::function<bool(const Activity &)> &keep = {},
                    std::optional<MaterialIcon> icon = std::nullopt);
