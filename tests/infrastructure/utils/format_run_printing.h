/*
 * Gives googletest PrintTo overloads so failed comparisons of runs and styles list the set flags,
 * the colour in hex, the family and the size, leaving unset fields out.
 */
#pragma once

#include "platform/text/format_run.h"

#include <ostream>

// Readable failure messages for runs and styles.
inline void PrintTo(const RunStyle &style, std::ostream *out) {
    *out << "{";
    if (style.bold)
        *out << " bold";
    if (style.italic)
        *out << " italic";
    if (style.underline)
        *out << " underline";
    // std::dec is restored after the colour so the size printed next is not shown in hex.
    if (style.color)
        *out << " color=" << std::hex << *style.color << std::dec;
    if (style.fontFamily)
        *out << " family=" << style.fontFamily->toStdString();
    if (style.fontSize)
        *out << " size=" << *style.fontSize;
    *out << " }";
}

inline void PrintTo(const FormatRun &run, std::ostream *out) {
    *out << '"' << run.text.toStdString() << "\" ";
    PrintTo(run.style, out);
}
