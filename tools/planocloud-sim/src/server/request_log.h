#pragma once

#include "planocloud_sim/received_request.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace planocloud {

// The last envelope per request type and how many of each arrived.
class RequestLog {
public:
    void record(ReceivedRequest request);
    std::map<std::string, ReceivedRequest> last() const;
    std::optional<ReceivedRequest> last(const std::string &requestType) const;
    int count(const std::string &requestType) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, ReceivedRequest> m_last;
    std::map<std::string, int> m_counts;
};

} // namespace planocloud
