/*
 * Tests htmlToPlain: head, style and script are dropped with their content, paragraphs, list
 * items, headings and table rows end with a line feed, every br form becomes one, entities decode
 * once, blanks before a break go, and three or more breaks, even with blanks between them,
 * collapse into one blank line.
 */
#include "infrastructure/utils/html_plain_text.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

TEST(HtmlPlainTextTest, KeepsTheTextAndItsLineStructure) {
    struct Case {
        QString html;
        QString text;
    };
    const QList<Case> cases{
        {"<head><title>T</title></head><p>a</p><p>b</p>", "a\nb\n"},
        {"a<BR>b<br/>c<br \t/>d", "a\nb\nc\nd"},
        {"<ul><li>one</li><li>two</li></ul><h2>Title</h2>", "one\ntwo\nTitle\n"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "ab\n"},
        {"<style>p{}</style><script>x()</script><b>bold</b>", "bold"},
        {"&amp;lt; &lt;i&gt;", "&lt; <i>"},
        {"a  \t<br>b", "a\nb"},
        {"a<br><br><br><br>b", "a\n\nb"},
        {"a<br> <br>\t<br>b", "a\n\nb"},
        {"a<span\nstyle=x>b</span>", "ab"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(htmlToPlain(c.html), c.text) << c.html.toStdString();
}

} // namespace
