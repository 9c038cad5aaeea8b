#include "features/shell/feature_views.h"

// The home page's "calendar" tab and the dashboard's schedule card.
void addCalendarViews(FeatureViews &) {}
