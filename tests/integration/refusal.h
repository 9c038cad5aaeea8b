#pragma once

#include "infrastructure/network/server_exceptions.h"

#include "support/run_task.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace records_testing {

// The PlanoCloudException a task ended with; none when it succeeded. Other failures propagate.
template<typename T> std::optional<PlanoCloudException> refusalOf(QCoro::Task<T> task) {
    try {
        testing_support::runTask(std::move(task));
    } catch (const PlanoCloudException &refusal) {
        return refusal;
    }
    return std::nullopt;
}

} // namespace records_testing
