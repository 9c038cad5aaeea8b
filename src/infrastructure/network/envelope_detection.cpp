/*
 * Checks the first meaningful byte of a download to tell an XML envelope from raw file bytes.
 */
#include "infrastructure/network/envelope_detection.h"

bool looksLikeXmlEnvelope(const QByteArray &body) {
    qsizetype i = 0;
    if (body.size() > 2 && body.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r'))
        ++i;
    return i < body.size() && body[i] == '<';
}
