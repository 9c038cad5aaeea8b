/*
 * Checks that XmlBuilder's open, element and close calls produce exact UTF-8 bytes, with no
 * whitespace between tags, and escape text so that parseXml reads it back unchanged. It also
 * checks that unbalanced calls throw std::logic_error, and the wire forms of flags, days and
 * times.
 */
#include "platform/xml/xml_builder.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_reader.h"
#include "platform/xml/xml_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(XmlBuilder, WritesExactBytesWithoutIndentation) {
    XmlBuilder xml;
    xml.open("request");
    xml.element("request_type", "LOGIN");
    // A null QString writes a self-closing element, as does open followed straight by close.
    xml.element("token", QString());
    xml.element("count", 12);
    xml.element("big", qint64(9876543210));
    // Ampersand and angle brackets are escaped in the output; non-ASCII letters are written as
    // UTF-8 as they are.
    xml.element("name", QStringLiteral("Müller & <Söhne>"));
    // The lambda overload writes whatever the lambda adds between the element's tags.
    xml.element("data", [&] { xml.element("flag", xmlFlag(true)); });
    xml.open("nothing").close();
    xml.close();

    EXPECT_EQ(xml.toUtf8(), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><request>"
                                           "<request_type>LOGIN</request_type><token/><count>12</count>"
                                           "<big>9876543210</big><name>Müller &amp; &lt;Söhne&gt;</name>"
                                           "<data><flag>1</flag></data><nothing/></request>")
                                .toUtf8());
}

TEST(XmlBuilder, TextSurvivesTheRoundTripThroughTheParser) {
    // Line breaks, a tab, a control character, the CDATA end marker, an entity-like sequence and a
    // character outside the basic plane must all come back unchanged.
    const QString text = QStringLiteral("a\r\nb\tc\x01 ]]> &amp; 𝄞");
    XmlBuilder xml;
    xml.open("r").element("t", text).close();

    EXPECT_EQ(childText(parseXml(xml.toString()).child("r"), "t"), text);
}

TEST(XmlBuilder, RefusesUnbalancedElements) {
    XmlBuilder open;
    open.open("r");
    // Output with an element still open is refused, not closed implicitly.
    EXPECT_THROW(open.toUtf8(), std::logic_error);

    XmlBuilder closed;
    EXPECT_THROW(closed.close(), std::logic_error);
}

TEST(XmlValues, WriteTheWireForms) {
    EXPECT_EQ(xmlFlag(true), QStringLiteral("1"));
    EXPECT_EQ(xmlFlag(false), QStringLiteral("0"));
    EXPECT_EQ(xmlDay(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
    // Years below 1000 are padded to four digits; an invalid date or time gives an empty string,
    // and milliseconds are dropped.
    EXPECT_EQ(xmlDay(QDate(999, 12, 31)), QStringLiteral("0999-12-31"));
    EXPECT_EQ(xmlDay(QDate()), QString());
    EXPECT_EQ(xmlTime(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
    EXPECT_EQ(xmlTime(QTime(23, 59, 59, 999)), QStringLiteral("23:59:59"));
    EXPECT_EQ(xmlTime(QTime()), QString());
}

} // namespace
