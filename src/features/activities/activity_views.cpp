#include "features/shell/feature_views.h"

// The business cockpit's activity tabs: "whats_new_nav", "appointments_and_tasks_title", "notes_nav".
void addActivityViews(FeatureViews &) {}
