#pragma once

namespace planocloud {

// The three module rights a PlanoCloud user can hold.
struct Rights {
    bool planoTime = false;
    bool sales = false;
    bool service = false;

    friend bool operator==(const Rights &, const Rights &) = default;
};

} // namespace planocloud
