#pragma once

// Formatted text as the rich text editor holds it: a list of runs, each a text in one style.

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a copy of a style changes: a given value replaces its field; a clear flag empties its
// field and wins over a value given for the same field.
struct RunStyleChanges {
    std::optional<bool> bold = std::nullopt;
    std::optional<bool> italic = std::nullopt;
    std::optional<bool> underline = std::nullopt;
    std::optional<quint32> color = std::nullopt;
    std::optional<QString> fontFamily = std::nullopt;
    std::optional<double> fontSize = std::nullopt;
    bool clearColor = false;
    bool clearFontFamily = false;
    bool clearFontSize = false;
};

// The look of a run. Absent fields leave the editor's base look in place.
struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<quint32> color = std::nullopt;  // ARGB
    std::optional<QString> fontFamily = std::nullopt;
    std::optional<double> fontSize = std::nullopt;  // points

    RunStyle copyWith(const RunStyleChanges &changes) const;

    friend bool operator==(const RunStyle &, const RunStyle &) = default;
};

size_t qHash(const RunStyle &style, size_t seed = 0) noexcept;

// Both only hold QStrings and plain values (no pointers into themselves), so a QList may move
// them with realloc: long run lists then grow without copying every run.
Q_DECLARE_TYPEINFO(RunStyle, Q_RELOCATABLE_TYPE);

struct FormatRun {
    QString text = QString();  // line breaks are "\n"
    RunStyle style = RunStyle();

    friend bool operator==(const FormatRun &, const FormatRun &) = default;
};

Q_DECLARE_TYPEINFO(FormatRun, Q_RELOCATABLE_TYPE);

// One alignment applies to the whole text.
enum class RunAlign { left, center, right, justify };

// Whether two run lists hold the same formatted content: empty runs are ignored and adjacent
// runs of equal style count as one.
bool runsEqual(const QList<FormatRun> &a, const QList<FormatRun> &b);

namespace richtext {

// Adjacent runs of equal style joined into one, in order.
QList<FormatRun> mergeRuns(const QList<FormatRun> &runs);

} // namespace richtext
