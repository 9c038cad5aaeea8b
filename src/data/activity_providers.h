#pragma once

// The activity values: the service, the lists of the business cockpit, the categories and the
// activities of one contact. After an activity was stored, invalidate appointmentsTasksProvider,
// notesProvider and the whole contactActivitiesProvider family.

#include "infrastructure/services/activity_service.h"
#include "models/activity_category_list.h"
#include "models/activity_list.h"
#include "platform/providers/providers.h"

#include <QString>

#include <memory>

extern const Provider<std::shared_ptr<ActivityService>> activityServiceProvider;

// Dropped when unwatched.
extern const FutureProvider<ActivityList> notesProvider;
// Open appointments and tasks.
extern const FutureProvider<ActivityList> appointmentsTasksProvider;
// Circulars and announcements not yet expired.
extern const FutureProvider<ActivityList> announcementsProvider;
// The newest 20 social and system messages of everybody.
extern const FutureProvider<ActivityList> socialProvider;
extern const FutureProvider<ActivityCategoryList> activityCategoriesProvider;

// Keyed by contact GUID; kept while the app runs.
extern const FutureProviderFamily<ActivityList, QString> contactActivitiesProvider;
