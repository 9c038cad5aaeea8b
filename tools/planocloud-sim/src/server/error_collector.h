#pragma once

#include "planocloud_sim/error_report.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace planocloud {

// Keeps what arrives at the error-report endpoints ("/api/<project>/envelope/" and
// "/api/<project>/store/") so that tests can assert on it: the newest `capacity` reports, so
// that a client sending without end cannot fill the memory.
class ErrorCollector {
public:
    static constexpr std::size_t capacity = 1000;

    void add(ErrorReport report);
    std::vector<ErrorReport> reports() const;
    void clear();

    // Splits an envelope body into its header line and items; items whose header names a
    // "length" take exactly that many bytes, the others run to the end of their line.
    static void parseEnvelope(ErrorReport &report);

private:
    mutable std::mutex m_mutex;
    std::vector<ErrorReport> m_reports;
};

} // namespace planocloud
