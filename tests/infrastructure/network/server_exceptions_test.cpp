/*
 * Checks the text forms of the server exception types and throwUnlessOk, which lets code 200 pass
 * and otherwise throws PlanoCloudException carrying the code read as an integer and the response
 * message.
 */
#include "infrastructure/network/api_response.h"
#include "infrastructure/network/server_exceptions.h"

#include "support/qstring_printing.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerExceptions, ConvertToTheirTextForms) {
    EXPECT_STREQ(PlanoCloudException(500, QStringLiteral("Internal")).what(),
                 "PlanoCloudException(500): Internal");
    EXPECT_STREQ(PlanoCloudLoginException(QStringLiteral("Falsches Passwort")).what(),
                 "PlanoCloudLoginException: Falsches Passwort");
    // A negative code and non-ASCII text appear in what() as given.
    EXPECT_STREQ(DownloadException(-3, QStringLiteral("Größe")).what(), "DownloadException(-3): Größe");
    EXPECT_EQ(AccountingLockedException().text(), QStringLiteral("Der Monat ist bereits abgerechnet."));
    EXPECT_EQ(NoPresenceCostCarriersException().text(),
              QStringLiteral("Es ist kein Anwesenheits-Kostenträger verfügbar."));
}

// Blanks around the code are accepted, text that is no number becomes 0, and 401 also raises the
// general exception here.
TEST(ServerExceptions, CommonRuleRaisesTheParsedCodeAndTheMessage) {
    const struct {
        const char *code;
        int expected;
    } cases[] = {{"500", 500}, {" 423 ", 423}, {"abc", 0}, {"", 0}, {"401", 401}};
    for (const auto &c : cases) {
        const ApiResponse response =
            ApiResponse::fromMap({{"response_code", c.code}, {"response_message", "Internal"}});
        try {
            throwUnlessOk(response);
            ADD_FAILURE() << "passed: " << c.code;
        } catch (const PlanoCloudException &error) {
            EXPECT_EQ(error.code(), c.expected) << c.code;
            EXPECT_EQ(error.message(), QStringLiteral("Internal"));
            EXPECT_TRUE(error.text().startsWith(QStringLiteral("PlanoCloudException(")));
        }
    }
    // The 200 case is tested apart because the loop expects every case to throw.
    EXPECT_NO_THROW(throwUnlessOk(ApiResponse::fromMap({{"response_code", "200"}})));
}

} // namespace
