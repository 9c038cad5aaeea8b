#pragma once

// Reading the structure of a MIME message: headers, boundaries, parts, and where its plain-text
// and HTML bodies are. Line ends must already be "\n".

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace richtext {

// Header names in lower case mapped to trimmed values; a repeated name keeps its last value.
using MimeHeaders = QHash<QString, QString>;

// A view into the text it was split from, which must outlive it: a large message is never copied
// part by part.
struct MimeEntity {
    MimeHeaders headers;
    QStringView body;  // still transfer-encoded
};

// The header block unparsed, as rewriting keeps it byte for byte; views like MimeEntity.
struct RawMimeEntity {
    QStringView headerBlock;
    QStringView body;
};

// The first occurrence of each kind of text body, not yet decoded; views like MimeEntity.
struct TextParts {
    std::optional<MimeEntity> plain;
    std::optional<MimeEntity> html;
};

// Multiparts nested deeper than this below the message are opaque: real mail nests three or
// four levels, and the limit bounds the work and the stack for any input.
inline constexpr int maxMultipartDepth = 16;

bool looksLikeMime(QStringView text);

// "\r\n" to "\n" and back ("\n" to "\r\n" for every line feed). withCrlf converts in place
// when the text has the capacity, so that a large message is not copied once more.
QString withLf(const QString &text);
QString withCrlf(QString text);

MimeHeaders parseHeaders(QStringView block);
MimeEntity splitHeaderBody(QStringView text);
RawMimeEntity splitHeaderBodyRaw(QStringView text);

// The lower-cased Content-Type and Content-Transfer-Encoding values ("" when missing).
QString contentType(const MimeHeaders &headers);
QString transferEncoding(const MimeHeaders &headers);

// The boundary of a multipart entity; none for any other.
std::optional<QString> boundary(const MimeHeaders &headers);

// The text between the delimiters "--" + boundary; a piece that is only white space or the
// rest of the closing delimiter is no part.
QList<QStringView> splitAtDelimiters(QStringView body, QStringView boundary);
QList<MimeEntity> splitParts(QStringView body, QStringView boundary);

// `depth` counts the multiparts above the entity; the message itself is at 0.
TextParts collectTextParts(const MimeEntity &entity, int depth = 0);

} // namespace richtext
