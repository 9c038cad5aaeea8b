/*
 * Sales calls on the shared ApiClient. Both opportunity reads share one parser, and the job and
 * offer searches share another. Each parser is built on recordFromData, so a missing data element
 * gives an empty list. Jobs and offers differ only in the type text, "job" or "offer", sent with
 * the filter. Saving an opportunity runs in a free coroutine that holds its own client pointer and
 * returns the server's verdict.
 */
#include "infrastructure/services/sales_service.h"

#include "infrastructure/network/requests/request_get_job_list_4_sales.h"
#include "infrastructure/network/requests/request_get_opportunities_list_4_object.h"
#include "infrastructure/network/requests/request_get_opportunity_list.h"
#include "infrastructure/network/requests/request_set_opportunity.h"
#include "infrastructure/services/service_calls.h"
#include "models/job_list.h"
#include "models/opportunity_list.h"

namespace {

QList<Opportunity> readSalesOpportunities(const ApiResponse &response) {
    return recordFromData<OpportunityList>(response).opportunities;
}

QList<Job> readSalesJobs(const ApiResponse &response) {
    return recordFromData<JobList>(response).jobs;
}

QCoro::Task<bool> sendOpportunity(std::shared_ptr<ApiClient> api, RequestSetOpportunity request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    // isOk replaces throwUnlessOk, so a refusal yields false, while failures inside send still
    // raise.
    co_return response.isOk();
}

} // namespace

QCoro::Task<QList<Opportunity>> SalesService::getOpportunityList() const {
    return m_api->sendAndRead(RequestGetOpportunityList(), readSalesOpportunities);
}

QCoro::Task<QList<Opportunity>> SalesService::getOpportunityList4Object(QString contactGuid) const {
    return m_api->sendAndRead(RequestGetOpportunitiesList4Object(std::move(contactGuid)), readSalesOpportunities);
}

QCoro::Task<bool> SalesService::setOpportunity(Opportunity opportunity) const {
    return sendOpportunity(m_api, RequestSetOpportunity(std::move(opportunity)));
}

QCoro::Task<QList<Job>> SalesService::getJobList4Sales(QString filter) const {
    // The same request serves both searches; only this type text separates jobs from offers.
    return m_api->sendAndRead(RequestGetJobList4Sales(QStringLiteral("job"), std::move(filter)), readSalesJobs);
}

QCoro::Task<QList<Job>> SalesService::getOfferList4Sales(QString filter) const {
    return m_api->sendAndRead(RequestGetJobList4Sales(QStringLiteral("offer"), std::move(filter)), readSalesJobs);
}
