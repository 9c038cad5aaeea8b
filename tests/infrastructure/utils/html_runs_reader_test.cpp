/*
 * Tests htmlToRuns, which reads HTML into runs of equal style. Tags open and close formatting on a
 * stack: a closing tag removes the nearest open tag of exactly its name, unclosed tags stay open
 * to the end, and stray closing tags are ignored. Span, font and body styles come from the CSS
 * helpers, head, style and script disappear with their content, and adjacent text of one style
 * merges into a single run. The last test feeds hostile repetition that must be read in linear
 * time.
 */
#include "infrastructure/utils/html_runs_reader.h"

#include "format_run_printing.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

const RunStyle plain;
const RunStyle bold{.bold = true};
const RunStyle italic{.italic = true};

struct Case {
    const char *name;
    QString html;
    QList<FormatRun> runs;
};

TEST(HtmlRunsReaderTest, ReadsFormattingAndLineBreaks) {
    // Paragraph and div ends become single line feeds and trailing ones are dropped, so
    // "<p>a</p><p>b</p>" gives "a\nb"; whitespace collapses to one blank, nbsp included; blanks at
    // the ends and before a break go even when they sit in the previous run; and in
    // "<b><i>a</b>b</i>c" closing b leaves italic open, so "b" is italic only.
    const QList<Case> cases{
        {"two paragraphs", "<p>a</p><p>b</p>", {{"a\nb", plain}}},
        {"bold then text", "<b>bold</b> rest", {{"bold", bold}, {" rest", plain}}},
        {"strong and em", "<STRONG>x<em>y</em></STRONG>", {{"x", bold}, {"y", {.bold = true, .italic = true}}}},
        {"underline", "<u>u</u>", {{"u", {.underline = true}}}},
        {"br forms", "a<br>b<BR/>c<br />d</br>e", {{"a\nb\nc\nd\ne", plain}}},
        {"div closes lines", "<div>a</div><div>b</div><div></div>", {{"a\nb", plain}}},
        {"references decoded once", "&amp;lt; &lt;b&gt;", {{"&lt; <b>", plain}}},
        {"whitespace collapsed and tidied", "  a \n\t b  <br>  c  ", {{"a b\nc", plain}}},
        {"nbsp is a plain blank", "a&nbsp;&nbsp;b", {{"a b", plain}}},
        {"blank before a break dropped across runs", "<b>a </b><br>b", {{"a", bold}, {"\nb", plain}}},
        {"comments and unknown tags", "<!-- note -->a<table><tr><td>b</td></tr></table>", {{"ab", plain}}},
        // A tag is named by the first "<name" inside it, wherever that is.
        {"a tag inside a comment", "<!-- <b> -->x", {{"-->x", bold}}},
        {"a blank before the name", "< b >x", {{"x", bold}}},
        {"unclosed tags stay open", "<i>a<b>b", {{"a", italic}, {"b", {.bold = true, .italic = true}}}},
        {"closing without opening", "</b>a</span>", {{"a", plain}}},
        {"closing removes the nearest of its name", "<b><i>a</b>b</i>c", {{"a", {.bold = true, .italic = true}}, {"b", italic}, {"c", plain}}},
        {"strong does not close b", "<b>a</strong>b", {{"ab", bold}}},
        {"a stray < inside a tag", "<<b>x", {{"x", bold}}},
        {"lone brackets are text", "1 > 0 <> 2 < 3", {{"1 > 0 <> 2 < 3", plain}}},
        {"empty", "", {}},
        {"only markup", "<p></p><br>", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(htmlToRuns(c.html), c.runs) << c.name;
}

TEST(HtmlRunsReaderTest, ReadsStyleTagsAndAttributes) {
    // A font face is kept whole, commas included, while a CSS family keeps its first item; font's
    // color attribute beats its style colour only when it parses. Nested spans override and
    // closing one restores the outer style; only the body is read, its style the base of every
    // run, and an unclosed style tag removes nothing.
    const QList<Case> cases{
        {"span css", "<span style=\"color: rgb(0,0,255); font-size: 16px\">x</span>",
         {{"x", {.color = 0xFF0000FFu, .fontSize = 12.0}}}},
        {"font face is taken whole, css family first item only",
         "<font face=\"Arial, Helvetica\">a</font><span style=\"font-family: 'Arial', Helvetica\">b</span>",
         {{"a", {.fontFamily = QStringLiteral("Arial, Helvetica")}}, {"b", {.fontFamily = QStringLiteral("Arial")}}}},
        {"font attributes win over its css", "<font color=\"#00ff00\" style=\"color: red; font-weight: bold\">x</font>",
         {{"x", {.bold = true, .color = 0xFF00FF00u}}}},
        {"font colour that does not parse keeps the css one", "<font color=\"nope\" style=\"color: red\">x</font>",
         {{"x", {.color = 0xFFFF0000u}}}},
        {"inner span wins, outer returns", "<span style=\"color:red\">a<span style=\"color:blue\">b</span>c</span>",
         {{"a", {.color = 0xFFFF0000u}}, {"b", {.color = 0xFF0000FFu}}, {"c", {.color = 0xFFFF0000u}}}},
        {"closing an outer span below an inner one",
         "<span style=\"color:red\">a<span style=\"font-size:9pt\">b</span>c",
         {{"a", {.color = 0xFFFF0000u}}, {"b", {.color = 0xFFFF0000u, .fontSize = 9.0}}, {"c", {.color = 0xFFFF0000u}}}},
        {"body style is the base, only the body is read",
         "<html><head><title>T</title></head><BODY style=\"font-size: 12pt\"><p>x</p></body>after</html>",
         {{"x", {.fontSize = 12.0}}}},
        {"style, script and head removed with content",
         "<style>b{}</style>a<SCRIPT type=x>alert(1)</script>b<head>h</HEAD>c", {{"abc", plain}}},
        {"unclosed style is no element", "<style>a", {{"a", plain}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(htmlToRuns(c.html), c.runs) << c.name;
}

TEST(HtmlRunsReaderTest, ReadsPathologicalMarkupInLinearTime) {
    // Each input makes the literal patterns or a naive tag stack quadratic; at this size that
    // would take minutes, so finishing at all is the check.
    const int count = 100000;
    // 100000 style openings without a closing remove no text, so only "x" remains.
    EXPECT_EQ(htmlToRuns(QStringLiteral("<style>").repeated(count) + "x"), (QList<FormatRun>{{"x", plain}}));

    // Each "</b>" closes the nearest b, which lies below all the i tags, so once every b is closed
    // only italic is left for "y".
    const QList<FormatRun> misnested = htmlToRuns(QStringLiteral("<b>").repeated(count) + QStringLiteral("<i>").repeated(count)
                                                  + "x" + QStringLiteral("</b>").repeated(count) + "y");
    EXPECT_EQ(misnested, (QList<FormatRun>{{"x", {.bold = true, .italic = true}}, {"y", italic}}));

    // '<' characters with no '>' after them are no tags, so all 100000 plus 'a' form one run of
    // count + 1 characters.
    const QList<FormatRun> brackets = htmlToRuns(QString(count, u'<') + "a");
    ASSERT_EQ(brackets.size(), 1);
    EXPECT_EQ(brackets[0].text.size(), count + 1);
}

} // namespace
