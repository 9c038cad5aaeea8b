#pragma once

// What a first-frame probe prints once its first frame is painted, then it ends at once: the
// moment on the system-wide monotonic clock (the benchmark compares it with the moment it
// started the process) and the peak resident memory so far.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace first_frame {

inline long long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    }
    return 0;
}

[[noreturn]] inline void reportAndExit() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame_ns=%lld rss_kb=%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                peakResidentKilobytes());
    std::fflush(stdout);
    // Tearing down is not part of the measurement, and the app may have work in flight.
    std::_Exit(0);
}

} // namespace first_frame
