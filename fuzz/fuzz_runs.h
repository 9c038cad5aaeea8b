/*
 * Builds a fuzzed list of formatting runs from a FuzzedDataProvider, for the fuzz targets that
 * need runs as input.
 */
#pragma once

#include "infrastructure/utils/format_run.h"

#include <fuzzer/FuzzedDataProvider.h>

// Runs as an editor might hand them over: a few texts with any mix of formatting.
inline QList<FormatRun> fuzzRuns(FuzzedDataProvider &input) {
    QList<FormatRun> runs;
    // At most eight runs keeps each input small; a count of zero gives an empty list, which the
    // targets must also accept.
    const int count = input.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < count; ++i) {
        FormatRun run;
        run.text = QString::fromStdString(input.ConsumeRandomLengthString(64));
        run.style.bold = input.ConsumeBool();
        run.style.italic = input.ConsumeBool();
        run.style.underline = input.ConsumeBool();
        // Colour, font family and size are each set only when a drawn flag is true, so runs occur
        // both with and without them.
        if (input.ConsumeBool())
            run.style.color = input.ConsumeIntegral<quint32>();
        if (input.ConsumeBool())
            run.style.fontFamily = QString::fromStdString(input.ConsumeRandomLengthString(16));
        if (input.ConsumeBool())
            run.style.fontSize = input.ConsumeFloatingPoint<double>();
        runs.append(run);
    }
    return runs;
}
