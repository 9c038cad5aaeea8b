#include "platform/winrt/parameterized_interface_id.h"

#include <gtest/gtest.h>

namespace {

struct PublishedInterfaceId {
    const char *signature;
    const char *id;
};

// IIDs that Windows' own headers publish for these instances. The first two, of other
// interfaces than ours, prove the derivation; the last two are the ones the Windows Hello check
// asks for.
TEST(ParameterizedInterfaceId, MatchesThePublishedIdsOfWindowsHeaders) {
    const PublishedInterfaceId cases[] = {
        {"pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};b1)", "{cdb5efb3-5788-509d-9be1-71ccb8a3362a}"},
        {"pinterface({fcdcf02c-e5d8-4478-915a-4d90b74b83a5};b1)", "{c1d3d1a2-ae17-5a5f-b5a2-bdcc8844889a}"},
        {"pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};enum(Windows.Security.Credentials.UI."
         "UserConsentVerificationResult;i4))",
         "{fd596ffd-2318-558f-9dbe-d21df43764a5}"},
        {"pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};enum(Windows.Security.Credentials.UI."
         "UserConsentVerifierAvailability;i4))",
         "{ddd384f3-d818-5d83-ab4b-32119c28587c}"},
    };
    for (const PublishedInterfaceId &published : cases)
        EXPECT_EQ(parameterizedInterfaceId(published.signature), QUuid(QString::fromLatin1(published.id)))
            << published.signature;
}

TEST(ParameterizedInterfaceId, AsyncOperationOfAnEnumHasWinRtsSignature) {
    EXPECT_EQ(parameterizedInterfaceId(
                  asyncOperationOfEnumSignature("Windows.Security.Credentials.UI.UserConsentVerificationResult")),
              QUuid(QStringLiteral("{fd596ffd-2318-558f-9dbe-d21df43764a5}")));
}

} // namespace
