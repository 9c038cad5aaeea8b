#include "features/shell/feature_views.h"

// The business cockpit's "documents" tab and the dashboard's follow-up card.
void addFollowUpViews(FeatureViews &) {}
