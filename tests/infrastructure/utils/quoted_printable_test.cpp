/*
 * Tests the quoted-printable encoder and decoder. The encoder writes UTF-8 bytes, escapes '=',
 * control bytes and a blank or tab at a line end, drops carriage returns and breaks long lines
 * with a soft "=" so no line exceeds 76 characters. The decoder undoes escapes and soft breaks and
 * keeps anything else as text.
 */
#include "infrastructure/utils/quoted_printable.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

TEST(QuotedPrintableTest, EncodesByTheMailRules) {
    struct Case {
        QString text;
        QString encoded;
    };
    // 80 'a' give 75 plus the soft "=" (76 characters) and then 5; after 74 'x' there is no room
    // for the three-character "=3D" before the soft "=", so the escape moves to the next line.
    const QList<Case> cases{
        {QString(80, u'a'), QString(75, u'a') + "=\n" + QString(5, u'a')},
        {"a=b", "a=3Db"},
        {"end ", "end=20"},
        {"tab\t", "tab=09"},
        {"a \nb", "a=20\nb"},
        {"a b", "a b"},
        {"Grüße", "Gr=C3=BC=C3=9Fe"},
        {"line\r\nnext", "line\nnext"},
        // Carriage returns are dropped, so the blank ends its line and must stay visible.
        {"a \r\nb", "a=20\nb"},
        {QString(74, u'x') + "=", QString(74, u'x') + "=\n=3D"},
        {"\x01\x7F", "=01=7F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(encodeQuotedPrintable(c.text), c.encoded) << c.text.toStdString();
}

TEST(QuotedPrintableTest, EncodedLinesStayWithin76Characters) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Grüße = schön ");
    const QString encoded = encodeQuotedPrintable(text);
    for (const QStringView line : QStringView(encoded).split(u'\n'))
        EXPECT_LE(line.size(), 76);
    EXPECT_EQ(decodeQuotedPrintable(encoded), text);
}

TEST(QuotedPrintableTest, DecodesEscapesAndKeepsEverythingElse) {
    struct Case {
        QString encoded;
        QString text;
    };
    // Hex digits are read in either case, an "=" not followed by two hex digits stays as written,
    // decoding runs once so "=3D41" gives "=41", and decoded bytes are read as UTF-8 with invalid
    // ones turning into U+FFFD.
    const QList<Case> cases{
        {"soft=\nbreak", "softbreak"},
        {"soft=\r\nbreak", "softbreak"},
        {"=C3=bc=c3=BC", "üü"},
        {"1=2 and =G1 and =", "1=2 and =G1 and ="},
        {"=4", "=4"},
        {"=3D41", "=41"},
        {"=FF=FEok", "\uFFFD\uFFFDok"},
        {"schön", "schön"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeQuotedPrintable(c.encoded), c.text) << c.encoded.toStdString();
}

} // namespace
