/*
 * Captures up to 64 return addresses with backtrace, converts them to symbol strings and joins
 * them one per line, skipping this function and skipFrames callers.
 */
#include "observability/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

QString captureStackTrace(int skipFrames) {
    void *frames[64];
    const int count = backtrace(frames, 64);
    const std::unique_ptr<char *, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols)
        return QString();
    QString stack;
    // The first frame is this function itself.
    for (int i = 1 + skipFrames; i < count; ++i)
        stack += QString::fromLocal8Bit(symbols.get()[i]) + u'\n';
    return stack;
}
