#pragma once

// The sales tab "offers": the server's offers for a term, of which only those whose number, title
// or client name contain it are shown.

#include "features/sales/sales_job_search_tab.h"

class SalesOffersTab : public SalesJobSearchTab {
    Q_OBJECT
public:
    explicit SalesOffersTab(ProviderContainer &container, QWidget *parent = nullptr);

private:
    static SalesJobSearchSetup setup();
};
