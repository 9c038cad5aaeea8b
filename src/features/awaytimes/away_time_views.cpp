#include "features/shell/feature_views.h"

// The business cockpit's "away_times_nav" tab.
void addAwayTimeViews(FeatureViews &) {}
