#include "features/shell/feature_views.h"

// The sales tab "crm_contacts".
void addContactViews(FeatureViews &) {}
