/*
 * Tests decodeEntities: named, decimal and lowercase-x hexadecimal references are decoded in a
 * single pass, so "&amp;lt;" gives "&lt;", not "<". Uppercase "&#X", missing semicolons, empty
 * numbers and unknown names stay as written, while surrogates, values above U+10FFFF and
 * overflowing numbers become U+FFFD.
 */
#include "infrastructure/utils/html_entities.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

TEST(HtmlEntitiesTest, DecodesEachKindOnce) {
    struct Case {
        QString html;
        QString text;
    };
    const QList<Case> cases{
        {"a&nbsp;b &lt;c&gt; &quot;d&quot; &#39;e&apos;", "a b <c> \"d\" 'e'"},
        {"&amp;lt;", "&lt;"},
        {"&#65;&#x42;&#x6a;&#X43;", "ABj&#X43;"},
        {"&#128512;", "\U0001F600"},
        {"&#38;amp;", "&"},
        {"&#38;#60;", "&#60;"},
        {"&uuml; &copy", "ü &copy"},
        {"best&auml;tigen &amp;auml; &#38;auml; &Eacute;&euro; &unknown;", "bestätigen &auml; &auml; É€ &unknown;"},
        {"&#;&#x;&#12", "&#;&#x;&#12"},
        {"&#xD800;&#1114112;&#99999999999999999999;", "\uFFFD\uFFFD\uFFFD"},
        {"no references", "no references"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeEntities(c.html), c.text) << c.html.toStdString();
}

} // namespace
