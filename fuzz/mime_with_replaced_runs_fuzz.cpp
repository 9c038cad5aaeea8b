#include "fuzz_runs.h"

#include "infrastructure/utils/rich_text_codec.h"

// The message comes first, so that a sample message used as seed is read as a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString existing = QString::fromStdString(input.ConsumeRandomLengthString(size));
    const auto align = RunAlign(input.ConsumeIntegralInRange(0, 3));
    const QList<FormatRun> runs = fuzzRuns(input);
    const QString written = mimeWithReplacedRuns(existing, runs, align);
    // What was written must read again.
    (void)mimeToRuns(written);
    return 0;
}
