#pragma once

// The Content-Transfer-Encoding of a part, read and written: base64, quoted-printable, or
// anything else as the identity.

#include "infrastructure/utils/mime_parts.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace richtext {

// The body's text. Base64 that is not valid is kept undecoded; malformed UTF-8 becomes U+FFFD.
QString decodeBody(const MimeEntity &entity);

// Standard Base64 with padding, white space ignored; none for anything else.
std::optional<QByteArray> decodeStrictBase64(QStringView text);

// Lines of at most 76 characters joined by "\n", appended to `out`.
void appendChunkedBase64(QString &out, const QByteArray &base64);

// The text in the transfer encoding that the headers name, appended to `out`.
void appendEncodedForHeaders(QString &out, QStringView text, const MimeHeaders &headers);

} // namespace richtext
