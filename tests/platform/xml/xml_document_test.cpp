/*
 * parseXml takes text or bytes, throws XmlParseError with a position for malformed input, and
 * reads both forms to the same characters. The tests also show that entity declarations inside a
 * DOCTYPE are not expanded, and that serializeXml writes one node compactly. Results are read back
 * through childText and serializeXml.
 */
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_reader.h"

#include <gtest/gtest.h>

namespace {

// Ten levels of entities, each ten references to the one below, plus an external entity, are left
// as literal references in the text.
TEST(ParseXml, InternalEntityDeclarationsAreNeverExpanded) {
    const QString laughs =
        QStringLiteral("<?xml version=\"1.0\"?>"
                       "<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                       "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                       "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
                       "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
                       "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">"
                       "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">"
                       "<!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">"
                       "<!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">"
                       "<!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">"
                       "<!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">"
                       "<!ENTITY ext SYSTEM \"file:///etc/passwd\">"
                       "]><lolz><a>&lol9;</a><b>&ext;</b></lolz>");

    const auto doc = parseXml(laughs);

    EXPECT_EQ(childText(doc.child("lolz"), "a"), QStringLiteral("&lol9;"));
    EXPECT_EQ(childText(doc.child("lolz"), "b"), QStringLiteral("&ext;"));
    // The serialized tree staying under 100 characters shows that no expansion happened anywhere
    // in it.
    EXPECT_LT(serializeXml(doc).size(), 100);
}

TEST(ParseXml, MalformedInputFailsWithTheParsersDescription) {
    // Empty input, text without an element, a mismatched closing tag, an unclosed element and two
    // root elements must all fail.
    for (const char *text : {"", "plain text", "<a><b></a>", "<a>", "<a></a><b/>"}) {
        SCOPED_TRACE(text);
        try {
            parseXml(QByteArray(text));
            ADD_FAILURE() << "parsed";
        } catch (const XmlParseError &error) {
            // The byte form's message has to name the position, with "at offset".
            EXPECT_NE(std::string(error.what()).find("at offset"), std::string::npos);
        }
        // The text overload must reject the same inputs with the same exception type.
        EXPECT_THROW(parseXml(QString::fromUtf8(text)), XmlParseError);
    }
}

TEST(ParseXml, TextAndBytesReadTheSameCharacters) {
    const QString text = QStringLiteral("<r><n>Grüße € 𝄞</n></r>");
    EXPECT_EQ(childText(parseXml(text).child("r"), "n"), QStringLiteral("Grüße € 𝄞"));
    EXPECT_EQ(childText(parseXml(text.toUtf8()).child("r"), "n"), QStringLiteral("Grüße € 𝄞"));
    // A leading byte-order mark, whether as UTF-8 bytes or as a character, is skipped before
    // parsing.
    EXPECT_EQ(childText(parseXml(QByteArray("\xEF\xBB\xBF") + text.toUtf8()).child("r"), "n"),
              QStringLiteral("Grüße € 𝄞"));
    EXPECT_EQ(childText(parseXml(QChar(0xFEFF) + text).child("r"), "n"), QStringLiteral("Grüße € 𝄞"));
}

TEST(SerializeXml, WritesTheElementWithTagsAndWithoutFormatting) {
    const auto doc =
        parseXml(QStringLiteral("<response>\n  <wrap>\n    <data><x a=\"1\">Ä &amp; B</x><e/></data>\n"
                                "  </wrap>\n</response>"));

    // Serializing starts at the given node, keeps attributes and escapes, and leaves out the
    // input's indentation.
    EXPECT_EQ(serializeXml(doc.child("response").child("wrap").child("data")),
              QStringLiteral("<data><x a=\"1\">Ä &amp; B</x><e/></data>"));
}

} // namespace
