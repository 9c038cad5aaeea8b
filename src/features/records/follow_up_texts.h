#pragma once

// The texts of follow-up items in the user's language.

#include "models/follow_up_item.h"
#include "models/follow_up_item_list.h"
#include "models/followup_status_info.h"

#include <QString>

// Empty for a state the app does not know.
QString followUpStateName(const FollowUpItem &item);
// The trimmed comment, or "None".
QString followUpCommentReadable(const FollowUpItem &item);
// How many items are on follow-up, as one sentence.
FollowupStatusInfo followupStatusInfo(const FollowUpItemList &list);
