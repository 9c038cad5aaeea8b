/*
 * Keeps received error reports under one mutex and splits envelope bodies. add, reports and clear
 * all take m_mutex. reports returns a copy, so callers read it without holding the lock.
 * parseEnvelope is static and shares no state: it reads the first line as the envelope header,
 * then alternates item header lines and payloads using readLine and jsonField.
 */
#include "server/error_collector.h"

#include "util/text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace planocloud {

namespace {

// The value of a top-level "name": value pair of a one-line JSON object; good enough for the
// item headers, which hold only strings and numbers.
std::string jsonField(const std::string &json, const std::string &name) {
    // Takes the first place the quoted name appears. For example, {"type":"event","length":42}
    // with "length" skips the colon and spaces, finds no quote, and reads "42". A quoted value
    // runs to the next quote, with no escape handling.
    const std::string key = "\"" + name + "\"";
    auto position = json.find(key);
    if (position == std::string::npos)
        return {};
    position = json.find(':', position + key.size());
    if (position == std::string::npos)
        return {};
    ++position;
    while (position < json.size() && std::isspace(static_cast<unsigned char>(json[position])))
        ++position;
    if (position < json.size() && json[position] == '"') {
        const auto end = json.find('"', position + 1);
        return end == std::string::npos ? std::string() : json.substr(position + 1, end - position - 1);
    }
    auto end = position;
    while (end < json.size() && (std::isalnum(static_cast<unsigned char>(json[end])) || json[end] == '.' || json[end] == '-'))
        ++end;
    return json.substr(position, end - position);
}

// Moves position past the '\n', or to the end of the body if there is none. It also drops a
// trailing '\r', so CRLF lines read like LF lines.
std::string readLine(const std::string &body, std::size_t &position) {
    const auto end = body.find('\n', position);
    std::string line = body.substr(position, end == std::string::npos ? std::string::npos : end - position);
    position = end == std::string::npos ? body.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

void ErrorCollector::add(ErrorReport report) {
    std::lock_guard guard(m_mutex);
    // When full, drops the oldest reports so that the size is capacity after the push. At size
    // 1000, exactly one report is erased.
    if (m_reports.size() >= capacity)
        m_reports.erase(m_reports.begin(), m_reports.begin() + std::ptrdiff_t(m_reports.size() - capacity + 1));
    m_reports.push_back(std::move(report));
}

std::vector<ErrorReport> ErrorCollector::reports() const {
    std::lock_guard guard(m_mutex);
    return m_reports;
}

void ErrorCollector::clear() {
    std::lock_guard guard(m_mutex);
    m_reports.clear();
}

void ErrorCollector::parseEnvelope(ErrorReport &report) {
    const std::string &body = report.body;
    std::size_t position = 0;
    report.envelopeHeader = readLine(body, position);
    while (position < body.size()) {
        ErrorReportItem item;
        item.header = readLine(body, position);
        // Blank lines between items are skipped and never become items.
        if (text::trim(item.header).empty())
            continue;
        item.type = jsonField(item.header, "type");
        const auto length = text::parseInt(jsonField(item.header, "length"));
        // The payload is that many bytes right after the header line. substr and min clamp a
        // length that runs past the end, and one '\n' after the payload is consumed.
        if (length && *length >= 0) {
            item.payload = body.substr(position, static_cast<std::size_t>(*length));
            position = std::min(body.size(), position + static_cast<std::size_t>(*length));
            if (position < body.size() && body[position] == '\n')
                ++position;
        } else {
            // Without a usable length, the payload is simply the next line.
            item.payload = readLine(body, position);
        }
        report.items.push_back(std::move(item));
    }
}

} // namespace planocloud
