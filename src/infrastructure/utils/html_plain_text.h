#pragma once

#include <QString>

namespace richtext {

// The text of mail HTML for lists and titles: without style, script and head elements, line
// breaks for br and for the ends of paragraphs, divisions, table rows, list items and headings,
// no other tags, references decoded, no blanks before a line end, at most one empty line.
QString htmlToPlain(const QString &html);

} // namespace richtext
