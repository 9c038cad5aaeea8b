#include "features/shell/feature_views.h"

// The service tabs: "assignments_and_jobs", "work_reports", "helpdesk".
void addServiceViews(FeatureViews &) {}
