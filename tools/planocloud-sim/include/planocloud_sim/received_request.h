#pragma once

#include <string>
#include <string_view>

namespace planocloud {

// A request envelope as the server received it, so that tests can check what a client sent.
struct ReceivedRequest {
    std::string requestType;
    std::string tenant;
    std::string token;
    std::string body;

    // The inner text of the element at a path below the root "request", each step naming the
    // first direct child of that name ("request_xml/reportpart/guid"); empty when missing.
    std::string text(std::string_view path) const;
    // Whether the element at that path exists.
    bool has(std::string_view path) const;
    // How many direct children named `name` the element at `path` has.
    int count(std::string_view path, std::string_view name) const;
};

} // namespace planocloud
