/*
 * Sets up the shared search tab for offers: offer query and results providers, offer workflow
 * states, texts and icon, with the term also checked against the client's rows.
 */
#include "features/sales/sales_offers_tab.h"

#include "data/sales_providers.h"
#include "features/records/sales_texts.h"
#include "ui_kit/theme/material_icons.h"

SalesOffersTab::SalesOffersTab(ProviderContainer &container, QWidget *parent)
    : SalesJobSearchTab(container, setup(), parent) {
    setObjectName(QStringLiteral("SalesOffersTab"));
}

SalesJobSearchSetup SalesOffersTab::setup() {
    return {.query = &salesOffersQueryProvider,
            .results = &salesOffersProvider,
            .options = offerWorkflowStates,
            .texts = [] {
                return SalesJobSearchTexts{.title = tr("Offers"),
                                           .hint = tr("Search offer …"),
                                           .blankTerm = tr("Enter a search term to find offers.")};
            },
            .icon = MaterialIcons::request_quote,
            .matchTermOnClient = true};
}
