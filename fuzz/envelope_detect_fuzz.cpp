#include "infrastructure/network/envelope_detection.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool envelope = looksLikeXmlEnvelope(body);
    // The answer depends only on the first byte after the mark and the blanks.
    const qsizetype start = body.startsWith("\xEF\xBB\xBF") && body.size() > 2 ? 3 : 0;
    qsizetype i = start;
    while (i < body.size() && QByteArrayView(" \t\r\n").contains(body[i]))
        ++i;
    if (envelope != (i < body.size() && body[i] == '<'))
        __builtin_trap();
    return 0;
}
