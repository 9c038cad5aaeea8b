#include "features/shell/feature_views.h"

// The sales tabs "opportunities" and "offers".
void addSalesViews(FeatureViews &) {}
