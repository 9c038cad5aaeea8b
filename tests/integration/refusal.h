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

// The code of that refusal; -1 when the task succeeded.
template<typename T> int refusalCode(QCoro::Task<T> task) {
    const std::optional<PlanoCloudException> refusal = refusalOf(std::move(task));
    return refusal ? refusal->code() : -1;
}

} // namespace records_testing
