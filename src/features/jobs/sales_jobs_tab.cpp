/*
 * Fills in the shared sales job search for jobs: the server's query and result providers, the
 * workflow states as options, the translated texts and an icon.
 */
#include "features/jobs/sales_jobs_tab.h"

#include "data/sales_providers.h"
#include "features/records/sales_texts.h"
#include "ui_kit/theme/material_icons.h"

SalesJobsTab::SalesJobsTab(ProviderContainer &container, QWidget *parent)
    : SalesJobSearchTab(container, setup(), parent) {
    setObjectName(QStringLiteral("SalesJobsTab"));
}

// The texts come as a lambda, so tr() runs each time it is invoked rather than once when the setup
// is built; matchTermOnClient false keeps the results as the server returned them.
SalesJobSearchSetup SalesJobsTab::setup() {
    return {.query = &salesJobsQueryProvider,
            .results = &salesJobsProvider,
            .options = jobWorkflowStates,
            .texts = [] {
                return SalesJobSearchTexts{.title = tr("Jobs"),
                                           .hint = tr("Search Jobs"),
                                           .blankTerm = tr("Enter a search term to find jobs/offers.")};
            },
            .icon = MaterialIcons::work,
            .matchTermOnClient = false};
}
