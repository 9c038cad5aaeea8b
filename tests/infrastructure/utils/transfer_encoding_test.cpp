/*
 * Checks the transfer-encoding helpers. decodeBody reads a MimeEntity's content-transfer-encoding
 * header and decodes the body. appendEncodedForHeaders appends text in the encoding its headers
 * name. Base64 is expected to decode only for well-formed standard input, and any other input
 * comes back unchanged. Encoded output is expected to round-trip through decodeBody.
 */
#include "infrastructure/utils/transfer_encoding.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

MimeEntity withEncoding(const QString &encoding, const QString &body) {
    // The entity holds a single header pair and the given body, so each case varies only the
    // encoding value.
    return {{{QStringLiteral("content-transfer-encoding"), encoding}}, body};
}

// What appending the encoded text adds after what was written before.
QString encoded(const QString &text, const MimeHeaders &headers) {
    QString out = QStringLiteral("before:");
    appendEncodedForHeaders(out, text, headers);
    EXPECT_TRUE(out.startsWith("before:"));
    // Seven is the length of "before:", so what remains is exactly what the call appended.
    return out.mid(7);
}

TEST(TransferEncodingTest, DecodesBase64OnlyWhenValid) {
    struct Case {
        QString body;
        QString decoded;
    };
    const QList<Case> cases{
        {"R3LDvMOfZQ==", "Grüße"},
        {"R3LD\n vMOf\r\nZQ==\n", "Grüße"},
        {"SGFsbG8", "SGFsbG8"},          // unpadded
        {"SGF*bG8=", "SGF*bG8="},        // outside the alphabet
        {"SG=sbG8=", "SG=sbG8="},        // padding inside
        {"SGFsbG8_", "SGFsbG8_"},        // URL-safe alphabet is not standard Base64
        {"////", "\uFFFD\uFFFD\uFFFD"},  // malformed UTF-8
        {"", ""},
    };
    // The encoding is passed as " Base64 " with spaces and mixed case, so every case also expects
    // the header value to be trimmed and matched regardless of case.
    for (const Case &c : cases)
        EXPECT_EQ(decodeBody(withEncoding(" Base64 ", c.body)), c.decoded) << c.body.toStdString();
}

TEST(TransferEncodingTest, OtherEncodingsLeaveTheBody) {
    EXPECT_EQ(decodeBody(withEncoding("Quoted-Printable", "a=3Db")), "a=b");
    EXPECT_EQ(decodeBody(withEncoding("8bit", "a=3Db")), "a=3Db");
    EXPECT_EQ(decodeBody({{}, u"R3LDvMOfZQ=="}), "R3LDvMOfZQ==");
}

TEST(TransferEncodingTest, EncodesInTheNamedEncoding) {
    const QString text = QString(100, u'ü');
    const QString base64 = encoded(text, {{"content-transfer-encoding", "BASE64"}});
    const QStringList lines = base64.split(u'\n');
    // Each ü takes 2 UTF-8 bytes, giving 200 bytes. That needs ceil(200/3) = 67 groups of 4
    // digits, 268 in all, which make three full 76-digit lines and a last line of 40.
    ASSERT_EQ(lines.size(), 4);  // 200 bytes, 268 Base64 digits
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[3].size(), 268 - 3 * 76);
    EXPECT_EQ(decodeBody(withEncoding("base64", base64)), text);

    EXPECT_EQ(encoded("a=b", {{"content-transfer-encoding", "quoted-printable"}}), "a=3Db");
    EXPECT_EQ(encoded("a=b", {{"content-transfer-encoding", "7bit"}}), "a=b");
    EXPECT_EQ(encoded("a=b", {}), "a=b");
}

} // namespace
