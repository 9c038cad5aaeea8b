#pragma once

#include <stdexcept>

// A computation used its Ref after its value was discarded, or awaited a value whose container
// ended: the result is no longer wanted.
class ProviderDisposedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
