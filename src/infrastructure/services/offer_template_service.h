#pragma once

// Framework offers: the templates to start from, and the request that has the server create the
// offer. A refusal raises PlanoCloudException; transport failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/offer_request.h"
#include "models/offer_template_list.h"

#include <qcoro/qcorotask.h>

#include <memory>

class OfferTemplateService {
public:
    explicit OfferTemplateService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    QCoro::Task<OfferTemplateList> getOfferTemplateList() const;
    QCoro::Task<> setOfferRequest(OfferRequest request) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
