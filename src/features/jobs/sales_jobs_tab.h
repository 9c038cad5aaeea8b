#pragma once

// The sales tab "jobs_nav": the server's jobs for a term, as the server found them.

#include "features/sales/sales_job_search_tab.h"

class SalesJobsTab : public SalesJobSearchTab {
    Q_OBJECT
public:
    explicit SalesJobsTab(ProviderContainer &container, QWidget *parent = nullptr);

private:
    static SalesJobSearchSetup setup();
};
