/*
 * Tests PortalUrlResolver with a scripted client. resolve asks the discovery endpoint on the
 * configured host and passes the tenant code. It trims the answer, falls back to the default
 * portal when the answer is blank, and replaces the version placeholders. The last test checks the
 * order in which configuredApiHost picks its host.
 */
#include "infrastructure/network/app_arguments.h"
#include "infrastructure/network/portal_url_resolver.h"
#include "platform/http/http_errors.h"

#include "fake_http_client.h"
#include "support/qstring_printing.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

class PortalUrlResolverTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    // The host holds %pv%, which the resolver replaces by 2, as the expected discovery URL shows.
    PortalUrlResolver resolver{http, QStringLiteral("https://api%pv%.example:8443/")};
};

TEST_F(PortalUrlResolverTest, AsksTheDiscoveryEndpointWithTheTenantCode) {
    http->answer("https://portal.example/p%pv%/acme/interfaces/planocloud_zrwkp_v%iv%.php");

    // A tenant code with a space and an ampersand is passed as a query item rather than spliced
    // into the URL.
    const QString portal = runTask(resolver.resolve(QStringLiteral("Acme & Co")));

    ASSERT_EQ(http->calls.size(), 1);
    EXPECT_EQ(http->calls[0].method, "GET");
    EXPECT_EQ(http->calls[0].url, QUrl("https://api2.example:8443/interfaces/planocloud_zrwkp_url.php"));
    EXPECT_EQ(http->calls[0].query, (HttpQuery{{"code", "Acme & Co"}}));
    EXPECT_EQ(portal, "https://portal.example/p2/acme/interfaces/planocloud_zrwkp_v1.php");
}

TEST_F(PortalUrlResolverTest, TrimsTheAnswerAndFallsBackToTheDefaultPortalWhenItIsBlank) {
    // %iv% becomes 1, so x%iv%%iv% ends as x11. A blank or whitespace-only answer yields the
    // default portal path on the configured host.
    const struct {
        const char *answer;
        const char *portal;
    } cases[] = {
        {"", "https://api2.example:8443/interfaces/planocloud_zrwkp_v1.php"},
        {" \r\n\t ", "https://api2.example:8443/interfaces/planocloud_zrwkp_v1.php"},
        {"\r\n  https://p.example/x%iv%%iv%  \n", "https://p.example/x11"},
    };
    for (const auto &c : cases) {
        http->answer(c.answer);
        EXPECT_EQ(runTask(resolver.resolve(QStringLiteral("acme"))), c.portal) << c.answer;
    }
}

TEST_F(PortalUrlResolverTest, DiscoveryFailurePropagates) {
    http->fail(HttpStatusException(500, QStringLiteral("Internal Server Error")));

    EXPECT_THROW(runTask(resolver.resolve(QStringLiteral("acme"))), HttpStatusException);
}

TEST(PortalUrlResolver, ApplyVersionsReplacesEveryPlaceholder) {
    EXPECT_EQ(PortalUrlResolver::applyVersions(QStringLiteral("%pv%/%iv%/%pv%%iv%")), "2/1/21");
    // Placeholders match only in lowercase and only with both percent signs.
    EXPECT_EQ(PortalUrlResolver::applyVersions(QStringLiteral("%PV% %iv")), "%PV% %iv");
}

class ConfiguredApiHost : public ::testing::Test {
protected:
    // Resets the arguments and the host environment variable so later tests see the build setting
    // again.
    ~ConfiguredApiHost() override {
        AppArguments::set({});
        qunsetenv("BRANTEL_API_HOST");
    }
};

TEST_F(ConfiguredApiHost, ArgumentBeatsEnvironmentWhichBeatsTheBuildSetting) {
    qunsetenv("BRANTEL_API_HOST");
    EXPECT_FALSE(configuredApiHost().isEmpty());

    qputenv("BRANTEL_API_HOST", "http://127.0.0.1:8080/");
    // The trailing slash is dropped, which keeps the discovery URL free of a double slash.
    EXPECT_EQ(configuredApiHost(), "http://127.0.0.1:8080");
    EXPECT_EQ(PortalUrlResolver(std::make_shared<FakeHttpClient>()).discoveryUrl(),
              "http://127.0.0.1:8080/interfaces/planocloud_zrwkp_url.php");

    // Given twice, the last --api-host wins, and it overrides the environment variable.
    AppArguments::set({"--api-host=http://first", "--other=x", "--api-host=http://localhost:9000"});
    EXPECT_EQ(configuredApiHost(), "http://localhost:9000");
}

} // namespace
