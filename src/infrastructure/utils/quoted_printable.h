#pragma once

// Quoted-printable (RFC 2045) as mail bodies use it, over UTF-8.

#include <QString>
#include <QStringView>

namespace richtext {

// Soft line breaks are removed, each "=" with two hexadecimal digits becomes that byte, any
// other "=" stays as written; malformed UTF-8 becomes U+FFFD.
QString decodeQuotedPrintable(QStringView text);

// Lines of at most 76 characters with "=" soft breaks, "\n" line ends, carriage returns
// dropped, and a blank or tab before a line end or at the end written as "=20" or "=09".
QString encodeQuotedPrintable(QStringView text);
// The same, appended to `out`, so that a large message is written into one buffer.
void appendQuotedPrintable(QString &out, QStringView text);

} // namespace richtext
