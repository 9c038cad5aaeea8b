/*
 * StateNotifierProvider exposes a controller's state as a provider value, and notifier() reaches
 * the controller itself. Each setState call tells listeners and rebuilds watchers and the
 * providers that depend on it. The tests count controller creations and label rebuilds to show one
 * controller per container and one rebuild per state.
 */
#include "platform/providers/providers.h"

#include <gtest/gtest.h>

namespace {
struct CounterState {
    int count = 0;
    bool busy = false;
};

class CounterController : public StateNotifier<CounterState> {
public:
    CounterController() : StateNotifier(CounterState{}) {}

    // Each setter passes a whole new state built from the current one, so every call is a fresh
    // state.
    void increment() { setState({state().count + 1, state().busy}); }
    void setBusy(bool busy) { setState({state().count, busy}); }
};
} // namespace

TEST(StateNotifierProvider, EveryWatcherIsToldOfEachNewState) {
    int controllersCreated = 0;
    const StateNotifierProvider<CounterController, CounterState> counterProvider{
        "counterProvider", [&](Ref &) {
            ++controllersCreated;
            return std::make_shared<CounterController>();
        }};
    int labelBuilds = 0;
    const Provider<QString> labelProvider{"labelProvider", [&](Ref &ref) {
                                              ++labelBuilds;
                                              return QString::number(ref.watch(counterProvider).count);
                                          }};
    ProviderContainer container;
    QStringList labels;
    QList<int> counts;
    auto labelSubscription = container.watch(labelProvider, [&](const QString &label) { labels << label; });
    auto countSubscription =
        container.listen(counterProvider, [&](const CounterState &s) { counts << s.count; });

    // notifier() returns the controller the container built, which is why controllersCreated stays
    // at 1.
    auto controller = container.read(counterProvider.notifier());
    controller->increment();
    controller->setBusy(true);

    // listen reports only changes: increment gives count 1, and setBusy gives a new state that
    // still has count 1.
    EXPECT_EQ(counts, (QList<int>{1, 1}));
    // The label is built once for the first value ("0") and once more per state, even when setBusy
    // leaves the count unchanged: three builds.
    EXPECT_EQ(labels, (QStringList{"0", "1", "1"}));
    EXPECT_EQ(labelBuilds, 3);
    EXPECT_EQ(controllersCreated, 1);
    EXPECT_TRUE(container.read(counterProvider).busy);
}

// A listen inside an autoDispose provider lasts only as long as that provider, which lasts only
// while it is watched.
TEST(StateNotifierProvider, ProviderListeningToANotifierHearsItsStatesUntilDisposed) {
    const StateNotifierProvider<CounterController, CounterState> counterProvider{
        "counterProvider", [](Ref &) { return std::make_shared<CounterController>(); }};
    QList<int> heard;
    const Provider<int> listenerProvider{"listenerProvider", autoDispose, [&](Ref &ref) {
                                             ref.listen(counterProvider,
                                                        [&](const CounterState &s) { heard << s.count; });
                                             return 0;
                                         }};
    ProviderContainer container;
    auto fake = std::make_shared<CounterController>();
    // The override hands in a controller that the test keeps, so it can drive states directly.
    container.overrideWith(counterProvider, fake);

    auto subscription = container.watch(listenerProvider, [](int) {});
    fake->increment();
    // Closing the only watch disposes listenerProvider and ends its listen, so the second
    // increment is not heard.
    subscription.close();
    fake->increment();

    EXPECT_EQ(heard, QList<int>{1});
}
