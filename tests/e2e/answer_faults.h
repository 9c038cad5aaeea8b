#pragma once

// One failing answer of each kind the server or the line can give, applied once to the request
// at hand. The time-out only fails where the fixture's transfer stall limit is below its delay.

#include "planocloud_sim/faults.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace app_testing {

struct AnswerFault {
    const char *name;
    std::function<void(planocloud::FaultSwitches &, const std::string &requestType)> apply;
};

// The delay of the time-out case; a stall limit of a second lets it fail quickly.
inline constexpr std::chrono::milliseconds answerFaultDelay{3000};

inline const std::vector<AnswerFault> &answerFaults() {
    static const std::vector<AnswerFault> faults = {
        {"refusal", [](planocloud::FaultSwitches &f, const std::string &t) { f.failRequest("demo", t, "500", "Fehler", 1); }},
        {"locked", [](planocloud::FaultSwitches &f, const std::string &t) { f.failRequest("demo", t, "423", "Gesperrt", 1); }},
        {"http 500", [](planocloud::FaultSwitches &f, const std::string &t) { f.httpStatus("demo", t, 500, 1); }},
        {"malformed", [](planocloud::FaultSwitches &f, const std::string &t) { f.malformedXml("demo", t, 1); }},
        {"time-out", [](planocloud::FaultSwitches &f, const std::string &t) { f.delay("demo", t, answerFaultDelay, 1); }},
    };
    return faults;
}

} // namespace app_testing
