#pragma once

#include <ctime>

namespace bench {

// CPU time of this thread, page faults included: on a machine shared with builds, wall time
// measures the neighbours as much as the codec.
inline double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace bench
