#include "features/shell/feature_views.h"

// The sales tab "jobs_nav".
void addJobViews(FeatureViews &) {}
