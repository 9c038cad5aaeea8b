/*
 * Tests RunStyle's copyWith, its equality and hash, and runsEqual. copyWith overlays only the
 * fields named in its argument, and a clear flag removes a field even when a value for it is
 * passed too. An absent colour, family or size must differ from any present value, black, zero and
 * the empty string included. runsEqual compares merged content, so how runs are split and whether
 * empty runs lie between them does not matter.
 */
#include "platform/text/format_run.h"

#include "format_run_printing.h"

#include <gtest/gtest.h>

namespace {

const RunStyle boldRun{.bold = true};
const RunStyle red{.color = 0xFFFF0000u};

TEST(RunStyleTest, CopyWithReplacesGivenFieldsAndClearWins) {
    const RunStyle full{.bold = true, .italic = true, .color = 0xFF112233u, .fontFamily = QStringLiteral("Arial"), .fontSize = 10.5};

    // The argument's italic=false switches italic off, while bold, colour and family, left out of
    // the argument, carry over from full.
    const RunStyle changed = full.copyWith({.italic = false, .underline = true, .fontSize = 12.0});
    EXPECT_EQ(changed, (RunStyle{.bold = true, .underline = true, .color = 0xFF112233u,
                                 .fontFamily = QStringLiteral("Arial"), .fontSize = 12.0}));

    const RunStyle cleared = full.copyWith({.color = 0xFF000000u, .fontFamily = QStringLiteral("Verdana"),
                                            .clearColor = true, .clearFontFamily = true, .clearFontSize = true});
    EXPECT_EQ(cleared, (RunStyle{.bold = true, .italic = true}));
}

TEST(RunStyleTest, AbsentDiffersFromAnyValueInEqualityAndHash) {
    EXPECT_NE(RunStyle(), RunStyle{.color = 0xFF000000u});
    EXPECT_NE(qHash(RunStyle()), qHash(RunStyle{.color = 0u}));
    EXPECT_NE(RunStyle(), RunStyle{.fontFamily = QString()});
    EXPECT_EQ(qHash(RunStyle{.fontSize = 9.0}), qHash(RunStyle{.fontSize = 9.0}));
}

TEST(RunsEqualTest, ComparesContentNotSplitting) {
    struct Case {
        const char *name;
        QList<FormatRun> a;
        QList<FormatRun> b;
        bool equal;
    };
    const QList<Case> cases{
        {"split runs of one style", {{"ab", boldRun}, {"c", boldRun}}, {{"abc", boldRun}}, true},
        {"empty runs ignored", {{"", red}, {"x", {}}, {"", {}}}, {{"x", {}}}, true},
        {"empty run between equal styles", {{"a", boldRun}, {"", red}, {"b", boldRun}}, {{"ab", boldRun}}, true},
        {"style differs", {{"abc", boldRun}}, {{"abc", red}}, false},
        {"text differs", {{"abc", {}}}, {{"abd", {}}}, false},
        {"order of styles", {{"a", boldRun}, {"b", red}}, {{"a", red}, {"b", boldRun}}, false},
        {"both empty", {}, {{"", boldRun}}, true},
    };
    // Each case is checked both ways round, since runsEqual must give the same answer in either
    // order; a list holding only an empty run equals an empty list.
    for (const Case &c : cases) {
        EXPECT_EQ(runsEqual(c.a, c.b), c.equal) << c.name;
        EXPECT_EQ(runsEqual(c.b, c.a), c.equal) << c.name;
    }
}

} // namespace
