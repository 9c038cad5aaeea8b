/*
 * Covers the reading helpers: innerText and childText for text, childInt, childInt64, childFlag
 * and childDecimal with their parseXml counterparts for numbers and flags, and childList and
 * childItems for repeated elements. Most documents come from parse; the number table builds nodes
 * through pugixml directly, so the text reaches the helpers without going through the parser.
 */
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_reader.h"

#include <gtest/gtest.h>

namespace {

pugi::xml_document parse(const char *text) {
    return parseXml(QString::fromUtf8(text));
}

// Text of all descendants is joined in document order, CDATA included: "x", then "y", then "z".
TEST(XmlReader, InnerTextJoinsAllDescendantsIncludingCdata) {
    const auto doc = parse("<r><a>x<b>y</b><![CDATA[z]]></a></r>");
    EXPECT_EQ(innerText(doc.child("r").child("a")), QStringLiteral("xyz"));
    EXPECT_EQ(childText(doc.child("r"), "a"), QStringLiteral("xyz"));
}

// Only direct children count, so the name inside deep is skipped; the first match wins, spaces are
// kept and entities decoded; an empty or missing child gives a null QString.
TEST(XmlReader, ChildTextReadsTheFirstDirectChildAsReceived) {
    const auto doc =
        parse("<r><deep><name>inner</name></deep><name> Müller &amp; Söhne </name>"
              "<name>second</name><blank> </blank><empty/><cdata><![CDATA[<b>&lt;</b>]]></cdata></r>");
    const pugi::xml_node r = doc.child("r");

    EXPECT_EQ(childText(r, "name"), QStringLiteral(" Müller & Söhne "));
    EXPECT_EQ(childText(r, "blank"), QStringLiteral(" "));
    EXPECT_EQ(childText(r, "empty"), QString());
    EXPECT_EQ(childText(r, "missing"), QString());
    EXPECT_EQ(childText(r, "cdata"), QStringLiteral("<b>&lt;</b>"));
}

TEST(XmlReader, NumbersAndFlagsFollowTheWireConventions) {
    struct Case {
        const char *text;
        int integer;
        qint64 integer64;
        bool flag;
        double decimal;
    };
    // Integers accept surrounding spaces and a sign but give 0 for inner spaces, trailing letters
    // or overflow; decimals also take a comma or an exponent, give 0 for nan and inf, and keep
    // 1e20; flags are true for "1" or "true" in any case.
    const Case cases[] = {
        {" 42 ", 42, 42, false, 42},
        {"", 0, 0, false, 0},
        {"-7", -7, -7, false, -7},
        {"+8", 8, 8, false, 8},
        {"4 2", 0, 0, false, 0},
        {"42abc", 0, 0, false, 0},
        {"3,5", 0, 0, false, 3.5},
        {" -0.25 ", 0, 0, false, -0.25},
        {"1e3", 0, 0, false, 1000},
        {"nan", 0, 0, false, 0},
        {"inf", 0, 0, false, 0},
        {"9876543210", 0, 9876543210LL, false, 9876543210.0},
        {"99999999999999999999", 0, 0, false, 1e20},
        {" TRUE ", 0, 0, true, 0},
        {" 1 ", 1, 1, true, 1},
        {"True", 0, 0, true, 0},
        {"yes", 0, 0, false, 0},
        {"0", 0, 0, false, 0},
        {"\xC2\xA0"
         "17\xC2\xA0",
         17, 17, false, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString value = QString::fromUtf8(c.text);
        pugi::xml_document doc;
        // Setting the text through pugixml skips the parser, so these strings reach the helpers
        // exactly as written.
        doc.append_child("r").append_child("v").text().set(c.text);
        const pugi::xml_node r = doc.child("r");

        EXPECT_EQ(childInt(r, "v"), c.integer);
        EXPECT_EQ(childInt64(r, "v"), c.integer64);
        EXPECT_EQ(childFlag(r, "v"), c.flag);
        EXPECT_DOUBLE_EQ(childDecimal(r, "v"), c.decimal);
        EXPECT_EQ(parseXmlInt(value), c.integer);
        EXPECT_EQ(parseXmlInt64(value), c.integer64);
        EXPECT_EQ(parseXmlFlag(value), c.flag);
        EXPECT_DOUBLE_EQ(parseXmlDecimal(value), c.decimal);
    }
    const auto split = parse("<r><v> 4<i/>2 </v></r>");
    // childInt joins the pieces " 4" and "2 " around the empty child into " 42 ", which trims to
    // 42.
    EXPECT_EQ(childInt(split.child("r"), "v"), 42);
}

struct Item {
    QString name;
    // childList calls this factory once per matching item node.
    static Item fromXml(const pugi::xml_node &node) { return {childText(node, "name")}; }
};

TEST(XmlReader, ListsComeFromTheWrappersDirectItemsInOrder) {
    const auto doc = parse("<r><list><item><name>a</name></item><other/><item><name>b</name>"
                           "<item><name>nested</name></item></item></list></r>");
    const pugi::xml_node r = doc.child("r");

    // Only the wrapper's direct item children count, in order; other elements and the nested item
    // are skipped.
    const QList<Item> items = childList<Item>(r, "list", "item");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, QStringLiteral("a"));
    EXPECT_EQ(items[1].name, QStringLiteral("b"));
    // A missing wrapper gives an empty list, not an error.
    EXPECT_TRUE(childList<Item>(r, "missing", "item").isEmpty());

    QStringList names;
    for (const pugi::xml_node &item : childItems(r, "list", "item"))
        names.append(childText(item, "name"));
    EXPECT_EQ(names, QStringList({"a", "b"}));
}

TEST(XmlReader, InnerTextOfDeeplyNestedInputDoesNotExhaustTheStack) {
    constexpr int depth = 200000;
    QByteArray text;
    // Each level adds 3 bytes for the opening tag and 4 for the closing one, so 7 per level plus
    // room for the text.
    text.reserve(depth * 7 + 10);
    for (int i = 0; i < depth; ++i)
        text.append("<a>");
    text.append("x");
    for (int i = 0; i < depth; ++i)
        text.append("</a>");
    const auto doc = parseXml(text);
    // Two hundred thousand levels must not exhaust the stack, so innerText cannot recurse once per
    // level.
    EXPECT_EQ(innerText(doc.document_element()), QStringLiteral("x"));
}

} // namespace
