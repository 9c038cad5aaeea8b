/*
 * Tests ConfigDataList::fromXml, which gathers every configdata element under the given node into
 * key/value entries. One test covers the order and the copied text. The other checks that a very
 * deep tree is walked without exhausting the stack.
 */
#include "models/config_data_list.h"
#include "platform/xml/xml_document.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigDataList, CollectsEntriesAtAnyDepthInDocumentOrder) {
    const auto doc =
        parseText("<data><configdata><id>1</id><data_key>zrwkp.a</data_key><data_type>s</data_type>"
              "<data_value> x </data_value></configdata>"
              "<group><list><configdata><data_key>ZRWKP.B</data_key></configdata></list></group>"
              "<configdata><data_key>other</data_key><data_value>y</data_value></configdata></data>");
    const ConfigDataList list = ConfigDataList::fromXml(doc.document_element());

    // Keys keep their case and values keep their spaces (' x '). A configdata without data_value
    // gives a null string. Entries follow document order, whatever their depth.
    const QList<ConfigData> expected = {{QStringLiteral("zrwkp.a"), QStringLiteral(" x ")},
                                        {QStringLiteral("ZRWKP.B"), QString()},
                                        {QStringLiteral("other"), QStringLiteral("y")}};
    EXPECT_EQ(list.entries, expected);
}

TEST(ConfigDataList, DeepNestingDoesNotExhaustTheStack) {
    // With 200000 nested levels, a walk that used one call frame per level would risk overflowing
    // the stack before reaching the single entry.
    constexpr int depth = 200000;
    QByteArray xml;
    for (int i = 0; i < depth; ++i)
        xml += "<g>";
    xml += "<configdata><data_key>k</data_key></configdata>";
    for (int i = 0; i < depth; ++i)
        xml += "</g>";
    const pugi::xml_document doc = parseXml(xml);
    EXPECT_EQ(ConfigDataList::fromXml(doc.document_element()).entries.size(), 1);
}

} // namespace
