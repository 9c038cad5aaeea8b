/*
 * Tests option parsing: the trace sample rate, the release name, where the DSN comes from, and how
 * a DSN becomes the envelope endpoint.
 */
#include "infrastructure/network/app_arguments.h"
#include "observability/sentry_dsn.h"
#include "observability/sentry_options.h"

#include "support/qstring_printing.h"

#include <gtest/gtest.h>

namespace {

TEST(SentryOptions, TraceSampleRateIsTwoTenthsUnlessANumberIsGiven) {
    const struct {
        const char *text;
        double rate;
    } cases[] = {{"", 0.2}, {"abc", 0.2}, {"0.5", 0.5}, {" 1 ", 1.0}, {"0", 0.0}, {"7", 1.0}, {"nan", 0.2}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseTraceSampleRate(QString::fromUtf8(c.text)), c.rate) << c.text;
}

TEST(SentryOptions, ReleaseAndDsnOverride) {
    EXPECT_EQ(releaseName("9.0.11", "52"), "brantel_mobile@9.0.11+52");
    const SentryOptions build = SentryOptions::fromBuild();
    EXPECT_TRUE(build.release.startsWith("brantel_mobile@"));
    EXPECT_EQ(build.environment, "production");

    // An environment variable replaces the build's DSN, and an --error-dsn argument wins over
    // both.
    qputenv("BRANTEL_ERROR_DSN", "http://env@127.0.0.1:1/1");
    EXPECT_EQ(SentryOptions::fromBuild().dsn, "http://env@127.0.0.1:1/1");
    AppArguments::set({"--error-dsn=http://arg@127.0.0.1:2/2"});
    EXPECT_EQ(SentryOptions::fromBuild().dsn, "http://arg@127.0.0.1:2/2");
    // Both are reset, so later tests read the build's own DSN.
    AppArguments::set({});
    qunsetenv("BRANTEL_ERROR_DSN");
}

TEST(SentryDsn, GivesTheEnvelopeEndpointAndKey) {
    const std::optional<SentryDsn> plain = SentryDsn::parse("https://abc123@o1.ingest.example/4711");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->publicKey, "abc123");
    EXPECT_EQ(plain->projectId, "4711");
    // The project id moves behind api/ in the path, with envelope/ after it.
    EXPECT_EQ(plain->envelopeUrl, QUrl("https://o1.ingest.example/api/4711/envelope/"));

    const std::optional<SentryDsn> nested = SentryDsn::parse(" http://k@127.0.0.1:9000/errors/7/ ");
    ASSERT_TRUE(nested);
    // Spaces and a trailing slash are dropped, and a path before the project stays in front of
    // api.
    EXPECT_EQ(nested->envelopeUrl, QUrl("http://127.0.0.1:9000/errors/api/7/envelope/"));

    // Rejected: empty, no scheme, no key, a scheme other than http or https, and no project id.
    for (const char *invalid :
         {"", "sentry", "https://o1.example/1", "ftp://k@host/1", "https://k@host", "https://k@host/"})
        EXPECT_FALSE(SentryDsn::parse(QString::fromUtf8(invalid))) << invalid;
}

} // namespace
