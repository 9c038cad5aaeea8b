#include "models/config_data_list.h"
#include "models/current_user.h"
#include "platform/xml/xml_document.h"

#include <gtest/gtest.h>

namespace {

pugi::xml_document parse(const char *text) {
    return parseXml(QByteArray(text));
}

TEST(CurrentUser, ReadsEveryFieldByTheWireConventions) {
    const auto doc =
        parse("<data><userid> 17 </userid><clientuserid>4</clientuserid><usertype>U</usertype>"
              "<username>m.keller</username><fullname> Max Keller </fullname>"
              "<isclientuser>true</isclientuser><allowplanotime> 1 </allowplanotime>"
              "<allowsales>0</allowsales><presencecostcarrierenabled>TRUE</presencecostcarrierenabled>"
              "<presencecostcarrier>9001</presencecostcarrier><allowservice>yes</allowservice>"
              "<clientcompanyname>Rheintal &amp; Co</clientcompanyname>"
              "<clientcompanylogo>aGVsbG8=</clientcompanylogo><defaultdatabasekey>db7</defaultdatabasekey>"
              "<nested><userid>99</userid></nested></data>");
    const CurrentUser user = CurrentUser::fromXml(doc.document_element());

    CurrentUser expected;
    expected.userId = 17;
    expected.clientUserId = 4;
    expected.userType = QStringLiteral("U");
    expected.username = QStringLiteral("m.keller");
    expected.fullName = QStringLiteral(" Max Keller ");
    expected.isClientUser = true;
    expected.allowPlanoTime = true;
    expected.allowSales = false;
    expected.presenceCostCarrierEnabled = true;
    expected.presenceCostCarrier = 9001;
    expected.allowService = false;
    expected.clientCompanyName = QStringLiteral("Rheintal & Co");
    expected.clientCompanyLogo = QStringLiteral("aGVsbG8=");
    EXPECT_EQ(user, expected);
}

TEST(CurrentUser, MissingElementsGiveTheEmptyUser) {
    const auto doc = parse("<data><userid>abc</userid></data>");
    EXPECT_EQ(CurrentUser::fromXml(doc.document_element()), CurrentUser());
}

TEST(ConfigDataList, CollectsEntriesAtAnyDepthInDocumentOrder) {
    const auto doc =
        parse("<data><configdata><id>1</id><data_key>zrwkp.a</data_key><data_type>s</data_type>"
              "<data_value> x </data_value></configdata>"
              "<group><list><configdata><data_key>ZRWKP.B</data_key></configdata></list></group>"
              "<configdata><data_key>other</data_key><data_value>y</data_value></configdata></data>");
    const ConfigDataList list = ConfigDataList::fromXml(doc.document_element());

    const QList<ConfigData> expected = {{QStringLiteral("zrwkp.a"), QStringLiteral(" x ")},
                                        {QStringLiteral("ZRWKP.B"), QString()},
                                        {QStringLiteral("other"), QStringLiteral("y")}};
    EXPECT_EQ(list.entries, expected);
}

TEST(ConfigDataList, DeepNestingDoesNotExhaustTheStack) {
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
