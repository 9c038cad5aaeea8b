/*
 * Follow-up calls on the shared ApiClient. Both lists use one reader, which parses the answer's
 * data element or gives a default FollowUpItemList when there is none. A document's bytes come
 * through downloadBytes. Confirming an item runs in a free coroutine that holds its own client
 * pointer and raises through throwUnlessOk on a refusal.
 */
#include "infrastructure/services/followup_service.h"

#include "infrastructure/network/requests/request_get_follow_up_files_list.h"
#include "infrastructure/network/requests/request_get_follow_up_item.h"
#include "infrastructure/network/requests/request_get_followup_list.h"
#include "infrastructure/network/requests/request_set_follow_up_item.h"

namespace {

FollowUpItemList readList(const ApiResponse &response) {
    const DataElement data = response.dataElement();
    return data ? FollowUpItemList::fromXml(data.node()) : FollowUpItemList{};
}

QCoro::Task<> saveItem(std::shared_ptr<ApiClient> api, RequestSetFollowUpItem request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    // The answer is only checked; nothing from it is returned to the caller.
    throwUnlessOk(response);
}

} // namespace

QCoro::Task<FollowUpItemList> FollowupService::getFollowUpList() const {
    return m_api->sendAndRead(RequestGetFollowupList(), readList);
}

QCoro::Task<FollowUpItemList> FollowupService::getFollowUpFilesList() const {
    return m_api->sendAndRead(RequestGetFollowUpFilesList(), readList);
}

QCoro::Task<QByteArray> FollowupService::getFollowUpItemBytes(FollowUpItem item) const {
    // The request takes the version parts as int, so both are converted here.
    return m_api->downloadBytes(
        RequestGetFollowUpItem(item.guid, item.name, int(item.versionMajor), int(item.versionMinor)));
}

QCoro::Task<> FollowupService::setFollowUpItem(FollowUpItem item) const {
    return saveItem(m_api, RequestSetFollowUpItem(std::move(item)));
}
