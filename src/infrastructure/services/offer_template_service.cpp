/*
 * Reads offer templates with recordFromData, so an answer without data gives a default list. Sends
 * an offer request through saveOrThrow, which raises on a refusal and drops the answer.
 */
#include "infrastructure/services/offer_template_service.h"

#include "infrastructure/network/requests/request_get_offer_template_list.h"
#include "infrastructure/network/requests/request_set_offer_request.h"
#include "infrastructure/services/service_calls.h"

QCoro::Task<OfferTemplateList> OfferTemplateService::getOfferTemplateList() const {
    return m_api->sendAndRead(RequestGetOfferTemplateList(), recordFromData<OfferTemplateList>);
}

QCoro::Task<> OfferTemplateService::setOfferRequest(OfferRequest request) const {
    return saveOrThrow(m_api, RequestSetOfferRequest(std::move(request)));
}
