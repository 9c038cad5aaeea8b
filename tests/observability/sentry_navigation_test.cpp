/*
 * Tests how page changes reach reports. The service's navigator observer turns each push, pop and
 * replace into a breadcrumb carried by the next error event. With a trace sample rate of 1.0, a
 * page change is also sent as a transaction.
 */
#include "observability/sentry_service.h"

#include "support/qstring_printing.h"
#include "sentry_test_support.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

TEST(SentryNavigation, PageChangesBecomeBreadcrumbsOfTheNextReport) {
    EnvelopeCollector collector;
    // Rate 0.0, so the only envelope expected is the error report.
    StartedService sentry(optionsFor(collector.dsn(), 0.0));
    const std::shared_ptr<NavigationObserver> observer = sentry->navigatorObserver();

    // didReplace takes the new page first, so this is a move from /login to /, as the first
    // expected crumb says.
    observer->didReplace(QStringLiteral("/"), QStringLiteral("/login"));
    observer->didPush(QStringLiteral("/settings"), QStringLiteral("/"));
    observer->didPop(QStringLiteral("/settings"), QStringLiteral("/"));
    runTask(sentry->reportError(std::make_exception_ptr(std::runtime_error("x")), QStringLiteral("h"),
                                QString()));

    ASSERT_TRUE(collector.waitFor(1));
    // settle gives any trace that should not come the time to arrive anyway.
    collector.settle();
    ASSERT_EQ(collector.envelopes.size(), 1) << "no traces at rate 0";
    const QJsonArray crumbs =
        collector.envelopes[0].payload.value("breadcrumbs").toObject().value("values").toArray();
    ASSERT_EQ(crumbs.size(), 3);
    // kind is the crumb's message, and from and to are its data, in call order.
    const struct {
        const char *kind, *from, *to;
    } expected[] = {{"replace", "/login", "/"}, {"push", "/", "/settings"}, {"pop", "/settings", "/"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject crumb = crumbs[i].toObject();
        EXPECT_EQ(crumb.value("category").toString(), "navigation");
        EXPECT_EQ(crumb.value("message").toString(), expected[i].kind);
        EXPECT_EQ(crumb.value("data").toObject().value("from").toString(), expected[i].from);
        EXPECT_EQ(crumb.value("data").toObject().value("to").toString(), expected[i].to);
    }
}

TEST(SentryNavigation, SampledPageLoadsAreSentAsTraces) {
    EnvelopeCollector collector;
    StartedService sentry(optionsFor(collector.dsn(), 1.0));

    // Only a push and no error report, so the one envelope must be the transaction.
    sentry->navigatorObserver()->didPush(QStringLiteral("/settings"), QStringLiteral("/"));

    ASSERT_TRUE(collector.waitFor(1));
    const CollectedEnvelope &trace = collector.envelopes[0];
    EXPECT_EQ(trace.itemType, "transaction");
    EXPECT_EQ(trace.payload.value("transaction").toString(), "/settings");
    EXPECT_EQ(trace.payload.value("contexts").toObject().value("trace").toObject().value("op").toString(),
              "navigation");
}

} // namespace
