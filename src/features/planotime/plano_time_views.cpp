#include "features/shell/feature_views.h"

// The time-recording tabs "nav_planotime" and "working_time", and the dashboard's time-recording card.
void addPlanoTimeViews(FeatureViews &) {}
