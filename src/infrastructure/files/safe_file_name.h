#pragma once

#include <QString>

// A name under which a downloaded document can be written into a folder without escaping it or
// meaning something else on Windows: the trimmed name with every path separator, drive colon,
// wildcard, quote, angle bracket, vertical bar and control character replaced by "_", trailing
// dots and blanks removed (Windows drops them, so "." and ".." would name folders), and a
// reserved device name (CON, NUL, COM1, ...) prefixed with "_". A name left empty becomes
// "dokument".
QString safeFileName(const QString &name);
