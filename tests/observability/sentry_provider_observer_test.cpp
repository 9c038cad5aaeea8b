/*
 * Tests SentryProviderObserver, which watches failed provider reads and sends a report only for
 * errors not reported on another path. isReportedElsewhere makes that choice from the exception's
 * type.
 */
#include "infrastructure/network/response_parser.h"
#include "infrastructure/network/server_exceptions.h"
#include "observability/sentry_provider_observer.h"
#include "platform/http/http_errors.h"
#include "platform/providers/providers.h"
#include "platform/xml/xml_document.h"

#include "support/qstring_printing.h"
#include "sentry_test_support.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

// The throw comes before co_return; the co_return only makes the lambda a coroutine.
// PlanoCloudException is a server refusal, which the observer leaves unreported.
const FutureProvider<int> refusedProvider{"refusedProvider", [](Ref &) -> QCoro::Task<int> {
                                              throw PlanoCloudException(500, QStringLiteral("Fehler"));
                                              co_return 0;
                                          }};

const FutureProvider<int> brokenProvider{"brokenProvider", [](Ref &) -> QCoro::Task<int> {
                                             throw std::out_of_range("index 7");
                                             co_return 0;
                                         }};

TEST(SentryProviderObserver, ReportsOnlyFailuresNobodyElseReported) {
    EnvelopeCollector collector;
    StartedService sentry(optionsFor(collector.dsn()));
    ProviderContainer container;
    container.addObserver(std::make_shared<SentryProviderObserver>());

    // Both reads still fail for the caller; the observer only decides whether to report.
    EXPECT_THROW(runTask(container.read(refusedProvider.future())), PlanoCloudException);
    EXPECT_THROW(runTask(container.read(brokenProvider.future())), std::out_of_range);

    ASSERT_TRUE(collector.waitFor(1));
    collector.settle();
    // settle gives a report for the refused provider the time to arrive, so a count of one shows
    // it was left out.
    ASSERT_EQ(collector.envelopes.size(), 1);
    // The hint tag names the provider that failed.
    EXPECT_EQ(tag(collector.envelopes[0], "hinweis"), "provider:brokenProvider");
    EXPECT_EQ(firstException(collector.envelopes[0]).value("value").toString(), "index 7");
}

TEST(SentryProviderObserver, LeavesProtocolAndTransportFailuresAlone) {
    const struct {
        const char *name;
        std::exception_ptr error;
        bool elsewhere;
    } cases[] = {
        {"refusal", std::make_exception_ptr(PlanoCloudException(500, "x")), true},
        {"download", std::make_exception_ptr(DownloadException(200, "x")), true},
        {"transport", std::make_exception_ptr(TransportException("offline")), true},
        {"http status", std::make_exception_ptr(HttpStatusException(502, "Bad Gateway")), true},
        {"format", std::make_exception_ptr(ResponseFormatException("bad || ROH: x")), true},
        {"xml", std::make_exception_ptr(XmlParseError("bad", 3)), true},
        {"login", std::make_exception_ptr(PlanoCloudLoginException("x")), false},
        {"locked", std::make_exception_ptr(AccountingLockedException()), false},
        {"logic", std::make_exception_ptr(std::logic_error("x")), false},
        {"int", std::make_exception_ptr(7), false},
    };
    // Server refusals, download, transport, HTTP status, response format and XML errors count as
    // reported elsewhere. Login and locked-month exceptions, a plain logic_error and a thrown int
    // do not.
    for (const auto &c : cases)
        EXPECT_EQ(SentryProviderObserver::isReportedElsewhere(c.error), c.elsewhere) << c.name;
}

} // namespace
