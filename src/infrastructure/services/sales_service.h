#pragma once

// Sales: opportunities (all, or a contact's), saving one, and the sales lists of jobs and
// offers. A refused list raises PlanoCloudException; a refused save returns false. Transport
// failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/job.h"
#include "models/opportunity.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class SalesService {
public:
    explicit SalesService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    QCoro::Task<QList<Opportunity>> getOpportunityList() const;
    QCoro::Task<QList<Opportunity>> getOpportunityList4Object(QString contactGuid) const;
    // True exactly when the server accepted it.
    QCoro::Task<bool> setOpportunity(Opportunity opportunity) const;
    // Jobs, or offers, matching the search text.
    QCoro::Task<QList<Job>> getJobList4Sales(QString filter) const;
    QCoro::Task<QList<Job>> getOfferList4Sales(QString filter) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
