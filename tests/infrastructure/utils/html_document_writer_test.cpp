/*
 * Tests the HTML written from runs. runsToInlineHtml escapes text, turns each line feed into
 * "<br>" followed by a line feed, puts colour, family and size into one span style and nests
 * strong, em and u inside it. runsToHtmlDocument wraps that in a fixed head with a 12pt body and
 * one paragraph carrying the alignment, and runsToPlain joins the run texts.
 */
#include "infrastructure/utils/html_document_writer.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

TEST(HtmlDocumentWriterTest, WritesRunsAsInlineHtml) {
    struct Case {
        const char *name;
        QList<FormatRun> runs;
        QString html;
    };
    // The colour 0x80010203 is written as #010203, so the alpha byte is dropped; a size of 12.0
    // prints as "12pt" without a fraction; empty runs and an empty family write nothing; and
    // quotes, angle brackets, semicolons and backslashes are stripped from a family so it stays
    // inside the single-quoted style value.
    const QList<Case> cases{
        {"escaped text with line breaks", {{"a<b> & c\nd", {}}}, "a&lt;b&gt; &amp; c<br>\nd"},
        {"everything set",
         {{"x", {.bold = true, .italic = true, .underline = true, .color = 0x80010203u,
                 .fontFamily = QStringLiteral("Segoe UI"), .fontSize = 10.5}}},
         "<span style=\"color:#010203;font-family:'Segoe UI';font-size:10.5pt\"><strong><em><u>x</u></em></strong></span>"},
        {"whole sizes without fraction", {{"x", {.fontSize = 12.0}}}, "<span style=\"font-size:12pt\">x</span>"},
        {"flags without span", {{"x", {.italic = true}}, {"y", {}}}, "<em>x</em>y"},
        {"empty family and empty runs", {{"", {.bold = true}}, {"x", {.fontFamily = QString()}}}, "x"},
        {"family cannot break out of the attribute",
         {{"x", {.fontFamily = QStringLiteral("A\"><script>'b;c\\")}}},
         "<span style=\"font-family:'Ascriptbc'\">x</span>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(runsToInlineHtml(c.runs), c.html) << c.name;
}

TEST(HtmlDocumentWriterTest, WritesTheDocumentWithItsAlignment) {
    const QString head = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                         "<html><head>\n"
                         "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\" />\n"
                         "</head>\n"
                         "<body style=\"font-size: 12pt\">\n";
    const QList<FormatRun> runs{{"Hi", {.bold = true}}};
    // Left alignment writes a bare "<p>", other alignments add text-align, and an empty run list
    // still yields an empty paragraph.
    EXPECT_EQ(runsToHtmlDocument(runs, RunAlign::left), head + "<p><strong>Hi</strong></p></body></html>");
    EXPECT_EQ(runsToHtmlDocument(runs, RunAlign::center),
              head + "<p style=\"text-align:center\"><strong>Hi</strong></p></body></html>");
    EXPECT_EQ(runsToHtmlDocument({}, RunAlign::justify), head + "<p style=\"text-align:justify\"></p></body></html>");
    // Texts are joined with no separator and styles are dropped.
    EXPECT_EQ(runsToPlain({{"a", {}}, {"b\n", {.bold = true}}}), "a" "b\n");
}

} // namespace
