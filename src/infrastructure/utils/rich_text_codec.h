#pragma once

// Converts the bodies of e-mail, circular and announcement activities, stored either as plain
// text or as a MIME message (usually multipart/alternative with a plain and an HTML part,
// possibly nested, base64 or quoted-printable), to and from the rich text editor's runs.
//
// Pure functions: no state, no errors. Malformed input gives what can be read of it; no input
// makes them fail or take more than linear time.

#include "platform/text/format_run.h"

#include <QList>
#include <QString>

// The runs of the HTML part, else one unformatted run of the plain-text part; a text that is not
// MIME is one unformatted run as it stands.
QList<FormatRun> mimeToRuns(const QString &body);

// The first text-align (or align attribute) in the HTML part; left without one.
RunAlign mimeToAlign(const QString &body);

// The plain-text part when it has text, else the text of the HTML part; a text that is not MIME
// as it stands.
QString mimeToPlainText(const QString &body);

// The message with the text of every plain-text and HTML part replaced by the runs, its headers,
// other parts, transfer encodings and CRLF line ends kept. A message without an HTML part becomes
// a new two-part message; a text that is not MIME becomes the runs' plain text.
QString mimeWithReplacedRuns(const QString &existing, const QList<FormatRun> &runs, RunAlign align);
