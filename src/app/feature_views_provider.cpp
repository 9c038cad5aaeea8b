/*
 * Builds one FeatureViews collection by letting each feature area add its views in a fixed order,
 * and exposes it through featureViewsProvider. Once built, the collection is handed out as const.
 */
#include "features/shell/feature_views.h"

namespace {

std::shared_ptr<const FeatureViews> collectFeatureViews(Ref &) {
    auto views = std::make_shared<FeatureViews>();
    addHomeViews(*views);
    addActivityViews(*views);
    addPlanoTimeViews(*views);
    addServiceViews(*views);
    addCalendarViews(*views);
    addSalesViews(*views);
    addJobViews(*views);
    addContactViews(*views);
    addAwayTimeViews(*views);
    addFollowUpViews(*views);
    return views;
}

} // namespace

const Provider<std::shared_ptr<const FeatureViews>> featureViewsProvider{"featureViewsProvider",
                                                                          collectFeatureViews};
