#pragma once

// The follow-up values: the service, the items waiting for the user and the user's documents.

#include "infrastructure/services/followup_service.h"
#include "models/follow_up_item_list.h"
#include "platform/providers/providers.h"

#include <memory>

extern const Provider<std::shared_ptr<FollowupService>> followupServiceProvider;

// Both dropped when unwatched.
extern const FutureProvider<FollowUpItemList> followupListProvider;
extern const FutureProvider<FollowUpItemList> documentsProvider;
