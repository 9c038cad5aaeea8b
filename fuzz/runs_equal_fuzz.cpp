#include "fuzz_runs.h"

#include "infrastructure/utils/format_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QList<FormatRun> a = fuzzRuns(input);
    const QList<FormatRun> b = fuzzRuns(input);
    const bool equal = runsEqual(a, b);
    // An equality: reflexive and symmetric whatever the runs hold.
    if (!runsEqual(a, a) || equal != runsEqual(b, a))
        __builtin_trap();
    return 0;
}
