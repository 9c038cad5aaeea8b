/*
 * Tests CurrentUser::fromXml, which reads the logged-in user's fields from the direct children of
 * a <data> element. The tests cover how numbers, flags and text are converted, and that missing or
 * unreadable input leaves the default-constructed user.
 */
#include "models/current_user.h"
#include "platform/xml/xml_document.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrentUser, ReadsEveryFieldByTheWireConventions) {
    // Numbers are trimmed (' 17 ' gives 17), while fullName keeps its spaces. Flags are true for
    // 'true', 'TRUE' and ' 1 ', and false for '0' and 'yes'. Entities such as &amp; are decoded.
    // The nested <userid>99</userid> is ignored, because only direct children of <data> are read.
    const auto doc =
        parseText("<data><userid> 17 </userid><clientuserid>4</clientuserid><usertype>U</usertype>"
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
    // A userid of 'abc' reads as 0, so the result equals the default user.
    const auto doc = parseText("<data><userid>abc</userid></data>");
    EXPECT_EQ(CurrentUser::fromXml(doc.document_element()), CurrentUser());
}

} // namespace
