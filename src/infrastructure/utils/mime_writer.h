#pragma once

// Writes formatted runs into mail bodies: a new two-part message, or the text parts of an
// existing message replaced with its headers, other parts and transfer encodings kept.

#include "platform/text/format_run.h"
#include "infrastructure/utils/mime_parts.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace richtext {

// The new content of every plain-text and every HTML part.
struct TextReplacements {
    QString plain;
    QString html;
};

// FNV-1a (32 bits) of the bytes: stable across runs, platforms and Qt versions, unlike qHash.
quint32 fnv1a32(QByteArrayView bytes);

// multipart/alternative with a plain and an HTML part, both quoted-printable, CRLF line ends.
// The boundary "----=_BrantelMobile_" plus the hash of the plain text cannot occur in a
// quoted-printable part, which writes every "=" as "=3D".
QString buildMultipartMime(const QList<FormatRun> &runs, RunAlign align);

// Each appends to `out`, so that a large message is written into one buffer.
//
// The body of an entity with its text replaced: a multipart's parts one by one, a text/html
// body by the HTML, a text/plain or untyped body by the plain text, in the entity's transfer
// encoding; any other body stays. `depth` counts the multiparts above the entity.
void replaceTextInEntity(QString &out, QStringView body, const MimeHeaders &headers,
                         const TextReplacements &replacements, int depth = 0);
void rebuildMultipartBody(QString &out, QStringView body, const QString &boundary,
                          const TextReplacements &replacements, int depth);
void rebuildPart(QString &out, QStringView part, const TextReplacements &replacements, int depth);

} // namespace richtext
