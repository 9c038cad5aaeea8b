#pragma once

// The steps the record services share: reading a record from an answer's data, and sending a
// request on the UI thread under the common rule (anything but "200" raises PlanoCloudException).

#include "infrastructure/network/api_client.h"

#include <qcoro/qcorotask.h>

#include <concepts>
#include <memory>

// The record read from the answer's `data` element; the record's defaults when there is none.
template<typename Record> Record recordFromData(const ApiResponse &response) {
    const DataElement data = response.dataElement();
    return data ? Record::fromXml(data.node()) : Record{};
}

template<std::derived_from<ApiRequest> Request>
QCoro::Task<ApiResponse> sendOrThrow(std::shared_ptr<ApiClient> api, Request request) {
    auto sending = api->send(std::move(request));
    ApiResponse response = co_await sending;
    throwUnlessOk(response);
    co_return response;
}

// For saves whose answer carries nothing the caller needs.
template<std::derived_from<ApiRequest> Request>
QCoro::Task<> saveOrThrow(std::shared_ptr<ApiClient> api, Request request) {
    auto sending = sendOrThrow(std::move(api), std::move(request));
    co_await sending;
}
