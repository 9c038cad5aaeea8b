#pragma once

// Follow-ups: the items waiting for the user, the user's documents, a document's content and
// confirming an item. A refusal raises PlanoCloudException; transport failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/follow_up_item.h"
#include "models/follow_up_item_list.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <memory>

class FollowupService {
public:
    explicit FollowupService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    QCoro::Task<FollowUpItemList> getFollowUpList() const;
    QCoro::Task<FollowUpItemList> getFollowUpFilesList() const;
    // An answer that is not the file raises DownloadException.
    QCoro::Task<QByteArray> getFollowUpItemBytes(FollowUpItem item) const;
    QCoro::Task<> setFollowUpItem(FollowUpItem item) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
