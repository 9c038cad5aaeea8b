/*
 * Keeps, under one mutex, the newest request per request type and a count per type. It also lets
 * tests read a recorded body as XML. Each ReceivedRequest query parses the body anew, and a body
 * that does not parse answers as empty, false or zero.
 */
#include "server/request_log.h"

#include "xml/xml_util.h"

namespace planocloud {

void RequestLog::record(ReceivedRequest request) {
    std::lock_guard guard(m_mutex);
    // Every request is counted but only the newest is kept: three PINGs give count 3 and the third
    // body.
    ++m_counts[request.requestType];
    m_last[request.requestType] = std::move(request);
}

std::map<std::string, ReceivedRequest> RequestLog::last() const {
    std::lock_guard guard(m_mutex);
    // Returned as a copy, so the caller reads it after the lock is released.
    return m_last;
}

std::optional<ReceivedRequest> RequestLog::last(const std::string &requestType) const {
    std::lock_guard guard(m_mutex);
    const auto found = m_last.find(requestType);
    if (found == m_last.end())
        return std::nullopt;
    return found->second;
}

int RequestLog::count(const std::string &requestType) const {
    std::lock_guard guard(m_mutex);
    const auto found = m_counts.find(requestType);
    return found == m_counts.end() ? 0 : found->second;
}

void RequestLog::clear() {
    std::lock_guard guard(m_mutex);
    m_last.clear();
    m_counts.clear();
}

namespace {

pugi::xml_node elementAt(const pugi::xml_document &document, std::string_view path) {
    const pugi::xml_node root = document.document_element();
    // An empty path selects the root element itself.
    return path.empty() ? root : xml::at(root, path);
}

bool load(pugi::xml_document &document, const std::string &body) {
    return static_cast<bool>(document.load_buffer(body.data(), body.size()));
}

} // namespace

std::string ReceivedRequest::text(std::string_view path) const {
    pugi::xml_document document;
    return load(document, body) ? xml::innerText(elementAt(document, path)) : std::string();
}

bool ReceivedRequest::has(std::string_view path) const {
    pugi::xml_document document;
    return load(document, body) && static_cast<bool>(elementAt(document, path));
}

int ReceivedRequest::count(std::string_view path, std::string_view name) const {
    pugi::xml_document document;
    if (!load(document, body))
        return 0;
    int found = 0;
    // Only direct children of the element at path are counted.
    for (const pugi::xml_node child : elementAt(document, path).children())
        if (child.name() == name)
            ++found;
    return found;
}

} // namespace planocloud
