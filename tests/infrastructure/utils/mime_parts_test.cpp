/*
 * Tests the MIME structure helpers. looksLikeMime sniffs header names near the start, parseHeaders
 * turns a header block into a map with lowercase names, splitHeaderBody and splitHeaderBodyRaw cut
 * an entity at its first blank line, boundary reads the multipart delimiter, splitParts divides a
 * body at it, and collectTextParts walks nested multiparts for the first plain and HTML parts.
 * withLf and withCrlf convert line ends.
 */
#include "infrastructure/utils/mime_parts.h"

#include "infrastructure/utils/transfer_encoding.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

// A header name with its colon counts on any line and in any case, but must end within the first
// 400 characters: 387 blanks plus the 13 characters of "Content-Type:" end exactly at 400, while
// 400 blanks push it past.
TEST(MimePartsTest, DetectsMimeByHeadersInTheFirst400Characters) {
    EXPECT_TRUE(looksLikeMime(u"MIME-Version: 1.0\n\nx"));
    EXPECT_TRUE(looksLikeMime(u"Subject: x\nCONTENT-TYPE: text/html"));
    EXPECT_TRUE(looksLikeMime(u"content-transfer-encoding: 7bit"));
    EXPECT_FALSE(looksLikeMime(u"Content-Type text/html"));
    EXPECT_FALSE(looksLikeMime(QString(400, u' ') + "Content-Type: text/html"));
    EXPECT_TRUE(looksLikeMime(QString(387, u' ') + "Content-Type:"));
}

TEST(MimePartsTest, ParsesHeadersWithContinuationLines) {
    // Lines starting with a blank or tab continue the previous header, joined by one blank; a
    // blank line does not end parsing; lines without a colon or with an empty name are skipped;
    // names are trimmed and caseless, values trimmed, and a repeated name keeps its last value, so
    // three headers remain.
    const MimeHeaders headers = parseHeaders(u"Content-Type: multipart/alternative;\n"
                                             "\tboundary=\"b1\";\n"
                                             "   charset=utf-8\n"
                                             "\n"
                                             "X-Empty:\n"
                                             ": no name\n"
                                             "no colon\n"
                                             "Subject: first\n"
                                             "SUBJECT :  second  ");
    EXPECT_EQ(headers.value("content-type"), "multipart/alternative; boundary=\"b1\"; charset=utf-8");
    EXPECT_EQ(headers.value("x-empty"), "");
    EXPECT_EQ(headers.value("subject"), "second");
    EXPECT_EQ(headers.size(), 3);
    // A continuation without a line before it is a line of its own.
    EXPECT_EQ(parseHeaders(u" Lead: in\nA: b").value("lead"), "in");
}

TEST(MimePartsTest, SplitsHeadersFromBody) {
    struct Case {
        QString text;
        QString contentType;
        QString body;
    };
    // Leading blank lines are skipped, the body starts after the first blank line and keeps later
    // ones, a text with no blank line is all headers, and a first line that is no header makes the
    // whole text body with no content type.
    const QList<Case> cases{
        {"\n\nContent-Type: text/html\n\n<p>x</p>\n\nmore", "text/html", "<p>x</p>\n\nmore"},
        {"Content-Type: text/html", "text/html", ""},
        {"just text\nContent-Type: x", "", "just text\nContent-Type: x"},
    };
    for (const Case &c : cases) {
        const MimeEntity entity = splitHeaderBody(c.text);
        EXPECT_EQ(contentType(entity.headers), c.contentType) << c.text.toStdString();
        EXPECT_EQ(entity.body.toString(), c.body) << c.text.toStdString();
    }
    // The raw split keeps the header block as written, continuation line included, and a text with
    // no blank line is all header block.
    const RawMimeEntity raw = splitHeaderBodyRaw(u"\nA: 1\n B\n\nbody");
    EXPECT_EQ(raw.headerBlock.toString(), "A: 1\n B");
    EXPECT_EQ(raw.body.toString(), "body");
    EXPECT_EQ(splitHeaderBodyRaw(u"no header at all").headerBlock.toString(), "no header at all");
}

TEST(MimePartsTest, FindsTheBoundaryOfMultipartsOnly) {
    struct Case {
        QString contentType;
        std::optional<QString> boundary;
    };
    // The type must be multipart in any case, the parameter name is caseless, and a quoted value
    // loses its quotes and surrounding blanks.
    const QList<Case> cases{
        {"multipart/alternative; boundary=\"----=_Part_1\"", "----=_Part_1"},
        {"Multipart/Mixed; BOUNDARY=AbC; charset=x", "AbC"},
        {"multipart/related; boundary=\" spaced \"", "spaced"},
        {"text/html; boundary=abc", std::nullopt},
        {"multipart/alternative", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(boundary({{"content-type", c.contentType}}), c.boundary) << c.contentType.toStdString();
}

TEST(MimePartsTest, SplitsPartsKeepingPreambleAndDroppingTheClosingRest) {
    // Text before the first delimiter comes back as part 0 without headers, each body keeps the
    // line feed before the next delimiter, the part that holds only a blank line is not returned,
    // so the HTML part is index 2, and the epilogue after "--b--" is dropped.
    const QList<MimeEntity> parts = splitParts(u"preamble\n--b\nContent-Type: text/plain\n\none\n"
                                               "--b\n\n--b\nContent-Type: text/html\n\ntwo\n--b--\nepilogue",
                                               u"b");
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].body.toString(), "preamble\n");
    EXPECT_EQ(parts[1].body.toString(), "one\n");
    EXPECT_EQ(contentType(parts[2].headers), "text/html");
    EXPECT_EQ(parts[2].body.toString(), "two\n");
}

TEST(MimePartsTest, CollectsTheFirstTextPartsOfEachKindThroughNesting) {
    // The image part is passed over, the first plain and HTML parts come from the nested
    // alternative, and the later outer HTML part is not used, so the first of each kind in
    // document order wins.
    const QString body = "--outer\n"
                         "Content-Type: image/png\n\nPNG\n"
                         "--outer\n"
                         "Content-Type: multipart/alternative; boundary=inner\n\n"
                         "--inner\nContent-Type: text/plain\n\ninner plain\n"
                         "--inner\nContent-Type: text/html\n\ninner html\n"
                         "--inner--\n"
                         "--outer\n"
                         "Content-Type: text/html\n\nouter html\n"
                         "--outer--\n";
    const TextParts parts = collectTextParts({{{"content-type", "multipart/mixed; boundary=outer"}}, body});
    ASSERT_TRUE(parts.plain && parts.html);
    EXPECT_EQ(parts.plain->body.toString(), "inner plain\n");
    EXPECT_EQ(parts.html->body.toString(), "inner html\n");

    // A single entity is classified by its caseless content type, and one with no content type
    // counts as plain.
    const TextParts single = collectTextParts({{{"content-type", "TEXT/HTML"}}, u"<b>x</b>"});
    EXPECT_FALSE(single.plain);
    EXPECT_EQ(single.html->body.toString(), "<b>x</b>");
    EXPECT_EQ(collectTextParts({{}, u"untyped"}).plain->body.toString(), "untyped");
}

TEST(MimePartsTest, MultipartsNestedBeyondTheLimitAreOpaque) {
    // Wraps a plain part in the given number of multipart/mixed levels, each with its own
    // boundary; maxMultipartDepth + 1 levels still reach the plain part, and one level more makes
    // it unreachable.
    const auto nested = [](int levels) {
        QString body = QStringLiteral("Content-Type: text/plain\n\ndeep\n");
        for (int level = levels; level > 0; --level) {
            const QString b = QStringLiteral("b%1x").arg(level);
            body = QStringLiteral("Content-Type: multipart/mixed; boundary=%1\n\n--%1\n%2--%1--\n").arg(b, body);
        }
        return body;
    };
    const QString withinLimit = nested(maxMultipartDepth + 1);
    EXPECT_EQ(collectTextParts(splitHeaderBody(withinLimit)).plain->body.toString(), "deep\n");
    const QString beyondLimit = nested(maxMultipartDepth + 2);
    EXPECT_FALSE(collectTextParts(splitHeaderBody(beyondLimit)).plain);
}

TEST(MimePartsTest, ConvertsLineEnds) {
    // Only CR directly before LF is removed, so in "\r\r\n" the first CR stays and a lone CR is
    // kept; withCrlf puts a CR before each LF.
    EXPECT_EQ(withLf("a\r\nb\r\r\nc\rd"), "a\nb\r\nc\rd");
    EXPECT_EQ(withCrlf("a\nb\n"), "a\r\nb\r\n");
}

} // namespace
