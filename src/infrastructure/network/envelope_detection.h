#pragma once

#include <QByteArray>

// Whether a download's body is a response envelope rather than file data: after an optional
// UTF-8 byte-order mark and blanks, tabs and line ends, the first byte is "<".
bool looksLikeXmlEnvelope(const QByteArray &body);
