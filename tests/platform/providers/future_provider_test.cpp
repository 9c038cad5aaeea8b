/*
 * Tests FutureProvider in a ProviderContainer. A provider computes an AsyncValue<int> from a
 * coroutine, and watchers see loading and data states; invalidate starts a new computation while
 * the last data stays visible. Gates let each computation finish only when the test opens it, in
 * any order, so races such as a stale result arriving after its successor can be staged. describe
 * flattens an AsyncValue into text such as "loading 1" so that sequences of states can be
 * compared. Further tests cover errors and observers, awaiting a provider's future from another
 * provider or a coroutine, families, overrides and ending the container.
 */
#include "platform/providers/providers.h"

#include "gates.h"
#include "recording_observer.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace {
// An error takes precedence over any other state; otherwise the state word is followed by the
// value when there is one.
QString describe(const AsyncValue<int> &value) {
    if (value.hasError())
        return "failed";
    QString text = value.isLoading() ? "loading" : "data";
    if (value.hasValue())
        text += " " + QString::number(value.value());
    return text;
}
} // namespace

TEST(FutureProvider, KeepsThePreviousDataWhileItReloads) {
    Gates gates;
    // Gate i belongs to the i-th computation: index 0 is the first build and index 1 the rebuild
    // after invalidate.
    const FutureProvider<int> rowsProvider{"rowsProvider", [&](Ref &) { return gates.wait(); }};
    ProviderContainer container;
    QStringList seen;
    auto subscription = container.watch(rowsProvider, [&](const AsyncValue<int> &v) { seen << describe(v); });

    gates.open(0, 1);
    container.invalidate(rowsProvider);
    gates.open(1, 2);

    // "loading 1" is the reload state: still loading, but carrying the previous value 1.
    EXPECT_EQ(seen, (QStringList{"loading", "data 1", "loading 1", "data 2"}));
}

TEST(FutureProvider, DiscardedComputationDoesNotOverwriteItsSuccessor) {
    Gates gates;
    const FutureProvider<int> rowsProvider{"rowsProvider", [&](Ref &) { return gates.wait(); }};
    ProviderContainer container;
    auto subscription = container.watch(rowsProvider, [](const AsyncValue<int> &) {});

    // The gates open in reverse order: the rebuild finishes first with 2, then the discarded first
    // computation with 1, which must not replace it.
    container.invalidate(rowsProvider);
    gates.open(1, 2);
    gates.open(0, 1);

    EXPECT_EQ(describe(container.read(rowsProvider)), "data 2");
}

TEST(FutureProvider, ObserverHearsAFailingAsyncValueOnce) {
    const FutureProvider<int> failingProvider{"failingProvider", [](Ref &) -> QCoro::Task<int> {
                                                  throw std::runtime_error("server said no");
                                                  co_return 0;
                                              }};
    ProviderContainer container;
    auto observer = std::make_shared<RecordingObserver>();
    container.addObserver(observer);

    const AsyncValue<int> value = container.read(failingProvider);
    // The second read must not report the failure again; the observer lists it once.
    container.read(failingProvider);

    EXPECT_TRUE(value.hasError());
    EXPECT_FALSE(value.isLoading());
    // value() rethrows the stored error instead of returning a number.
    EXPECT_THROW(value.value(), std::runtime_error);
    EXPECT_EQ(observer->failures, QStringList{"failingProvider: server said no"});
}

TEST(FutureProvider, ResultCanBeAwaitedFromAnotherProviderAndFromACoroutine) {
    Gates gates;
    const FutureProvider<int> baseProvider{"baseProvider", autoDispose, [&](Ref &) { return gates.wait(); }};
    const FutureProvider<int> sumProvider{"sumProvider", [&](Ref &ref) -> QCoro::Task<int> {
                                              const int base = co_await ref.watch(baseProvider.future());
                                              co_return base + 1;
                                          }};
    ProviderContainer container;

    // Only gate 0 is opened, yet both tasks complete, so sum's dependency and the direct read
    // share one base computation: 41 for base and 41 + 1 for sum.
    auto sum = container.read(sumProvider.future());
    auto base = container.read(baseProvider.future());
    gates.open(0, 41);

    EXPECT_EQ(testing_support::runTask(std::move(sum)), 42);
    EXPECT_EQ(testing_support::runTask(std::move(base)), 41);
    EXPECT_EQ(describe(container.read(sumProvider)), "data 42");

    // Watching the future rebuilds the watcher when the base recomputes.
    container.invalidate(baseProvider);
    auto next = container.read(sumProvider.future());
    gates.open(1, 9);
    // The rebuilt base waits on gate 1, so 9 + 1 gives 10.
    EXPECT_EQ(testing_support::runTask(std::move(next)), 10);
}

TEST(FutureProvider, AwaitingFollowsAReloadThatStartsMeanwhile) {
    Gates gates;
    const FutureProvider<int> rowsProvider{"rowsProvider", [&](Ref &) { return gates.wait(); }};
    ProviderContainer container;

    auto result = container.read(rowsProvider.future());
    container.invalidate(rowsProvider);
    ASSERT_EQ(gates.count(), 2u) << "an awaited value is reloaded at once";
    gates.open(0, 1);
    gates.open(1, 2);

    // The future read before invalidate resolves with 2, the value of the computation that
    // replaced the one it started on, not with 1.
    EXPECT_EQ(testing_support::runTask(std::move(result)), 2);
}

TEST(FutureProvider, FamilyMembersComputeTheirOwnValues) {
    // Each argument gives a member with its own computation and value.
    const FutureProviderFamily<QString, QString> contactProvider{
        "contactProvider", autoDispose,
        [](Ref &, QString guid) -> QCoro::Task<QString> { co_return "contact " + guid; }};
    ProviderContainer container;

    EXPECT_EQ(testing_support::runTask(container.read(contactProvider("a1").future())), "contact a1");
    EXPECT_EQ(testing_support::runTask(container.read(contactProvider("b2").future())), "contact b2");
}

TEST(FutureProvider, OverrideWithAFixedValueIsAvailableAtOnce) {
    const FutureProvider<int> rowsProvider{"rowsProvider", [](Ref &) -> QCoro::Task<int> {
                                               throw std::runtime_error("would reach the network");
                                               co_return 0;
                                           }};
    ProviderContainer container;
    // The override replaces the body, which would throw, so the value is data at once with no
    // loading state.
    container.overrideWith(rowsProvider, 7);

    EXPECT_EQ(describe(container.read(rowsProvider)), "data 7");
}

TEST(FutureProvider, EndingContainerReleasesItsWaitersAndIgnoresLateResults) {
    Gates gates;
    const FutureProvider<int> rowsProvider{"rowsProvider", [&](Ref &ref) -> QCoro::Task<int> {
                                               const int value = co_await gates.wait();
                                               // A body that goes on after its container ended is stopped
                                               // here.
                                               ref.onDispose([] {});
                                               co_return value;
                                           }};
    auto container = std::make_unique<ProviderContainer>();
    auto result = container->read(rowsProvider.future());
    // The container is destroyed before the gate opens: the pending future must fail with
    // ProviderDisposedError instead of delivering 1.
    container.reset();
    gates.open(0, 1);

    EXPECT_THROW(testing_support::runTask(std::move(result)), ProviderDisposedError);
}
