/*
 * Exercises ProviderContainer through its public calls: read builds a value on first use and
 * caches it, watch and listen attach callbacks, invalidate drops a value and rebuilds what depends
 * on it, overrideWith swaps a body or value before use, and addObserver receives build failures.
 * Provider bodies capture the test's locals by reference, so counters and event lists record each
 * build and disposal. A subscription either comes back as an object or is tied to a QObject owner,
 * and it ends when that owner is destroyed.
 */
#include "platform/providers/providers.h"

#include "recording_observer.h"

#include <gtest/gtest.h>

#include <QStringList>

// Definitions are declared before the container in each test, so they outlive its values.

TEST(ProviderContainer, CreatesLazilyAndCaches) {
    // Each build returns builds times 42, so a second build would give 84 and a stale cache would
    // show in the value.
    int builds = 0;
    const Provider<int> answerProvider{"answerProvider", [&](Ref &) { return ++builds * 42; }};
    ProviderContainer container;

    // Creating the container builds nothing; the body first runs inside read.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(container.read(answerProvider), 42);
    EXPECT_EQ(container.read(answerProvider), 42);
    EXPECT_EQ(builds, 1);
}

TEST(ProviderContainer, RebuildsDependentsOfAnInvalidatedValue) {
    int base = 1;
    int derivedBuilds = 0;
    const Provider<int> baseProvider{"baseProvider", [&](Ref &) { return base; }};
    const Provider<int> derivedProvider{"derivedProvider", [&](Ref &ref) {
                                            ++derivedBuilds;
                                            return ref.watch(baseProvider) * 10;
                                        }};
    const Provider<int> unwatchedProvider{"unwatchedProvider",
                                          [&](Ref &ref) { return ref.watch(derivedProvider) + 1; }};
    ProviderContainer container;
    QList<int> seen;
    // watch hands over the current value at once, which is where the 10 in the expected list comes
    // from.
    auto subscription = container.watch(derivedProvider, [&](int value) { seen << value; });
    // Building unwatchedProvider builds derivedProvider on the way: 1 * 10 + 1 = 11.
    EXPECT_EQ(container.read(unwatchedProvider), 11);

    base = 2;
    container.invalidate(baseProvider);

    // The watched value is rebuilt at once and its watcher told; the unwatched one on its read.
    EXPECT_EQ(seen, (QList<int>{10, 20}));
    // Only derivedProvider's rebuild after the invalidation counts here; base 2 gives 20.
    EXPECT_EQ(derivedBuilds, 2);
    EXPECT_EQ(container.read(unwatchedProvider), 21);
    // The read rebuilds unwatchedProvider to 20 + 1 = 21 from the derived value already rebuilt,
    // so derivedBuilds stays at 2.
    EXPECT_EQ(derivedBuilds, 2);
}

// Invalidating a value runs only that value's disposers and keeps what it watched; destroying the
// container disposes the rest, newest first.
TEST(ProviderContainer, RunsDisposersOnInvalidationAndInReverseCreationOrderAtTheEnd) {
    QStringList events;
    const Provider<int> databaseProvider{"databaseProvider", [&](Ref &ref) {
                                             ref.onDispose([&] { events << "database closed"; });
                                             return 1;
                                         }};
    const Provider<int> serviceProvider{"serviceProvider", [&](Ref &ref) {
                                            ref.onDispose([&] { events << "service closed"; });
                                            return ref.watch(databaseProvider) + 1;
                                        }};
    {
        ProviderContainer container;
        EXPECT_EQ(container.read(serviceProvider), 2);
        container.invalidate(serviceProvider);
        // databaseProvider stays built, because only serviceProvider was invalidated.
        EXPECT_EQ(events, QStringList{"service closed"});
        EXPECT_EQ(container.read(serviceProvider), 2);
        // Cleared so that only the disposals caused by destroying the container are compared
        // below.
        events.clear();
    }
    // serviceProvider was created after the database it watches, so it is closed first.
    EXPECT_EQ(events, (QStringList{"service closed", "database closed"}));
}

// Each argument gets its own cached member; builds records every run of the greeting body.
TEST(ProviderContainer, FamilyHasOneMemberPerArgument) {
    QStringList builds;
    const ProviderFamily<QString, QString> greetingProvider{"greetingProvider", [&](Ref &, QString name) {
                                                                builds << name;
                                                                return "Hallo " + name;
                                                            }};
    const ProviderFamily<QString, QDate> dayProvider{
        "dayProvider", [](Ref &, QDate day) { return day.toString("dd.MM.yyyy"); }};
    const ProviderFamily<qint64, int> squareProvider{"squareProvider",
                                                     [](Ref &, int n) { return qint64(n) * n; }};
    ProviderContainer container;

    EXPECT_EQ(container.read(greetingProvider("Anna")), "Hallo Anna");
    EXPECT_EQ(container.read(greetingProvider("Ben")), "Hallo Ben");
    EXPECT_EQ(container.read(greetingProvider("Anna")), "Hallo Anna");
    EXPECT_EQ(builds, (QStringList{"Anna", "Ben"}));
    // QDate and int arguments key members too; squareProvider widens to qint64 before multiplying,
    // so -3 gives 9.
    EXPECT_EQ(container.read(dayProvider(QDate(2024, 3, 31))), "31.03.2024");
    EXPECT_EQ(container.read(dayProvider(QDate(2024, 4, 1))), "01.04.2024");
    EXPECT_EQ(container.read(squareProvider(-3)), 9);

    // Only the member for this argument is dropped; the other is still served from the cache.
    container.invalidate(greetingProvider("Ben"));
    container.read(greetingProvider("Anna"));
    container.read(greetingProvider("Ben"));
    EXPECT_EQ(builds, (QStringList{"Anna", "Ben", "Ben"}));

    // Invalidating the family itself drops every member, so both arguments are built again.
    container.invalidate(greetingProvider);
    container.read(greetingProvider("Anna"));
    container.read(greetingProvider("Ben"));
    EXPECT_EQ(builds, (QStringList{"Anna", "Ben", "Ben", "Anna", "Ben"}));
}

// An autoDispose value lives while anything watches it, directly or through another provider, and
// is built afresh after it was disposed.
TEST(ProviderContainer, AutoDisposedValueGoesWithItsLastWatcherAndReturnsOnTheNext) {
    int builds = 0;
    int disposals = 0;
    const Provider<int> listProvider{"listProvider", autoDispose, [&](Ref &ref) {
                                         ref.onDispose([&] { ++disposals; });
                                         return ++builds;
                                     }};
    const Provider<int> screenProvider{"screenProvider", autoDispose,
                                       [&](Ref &ref) { return ref.watch(listProvider) * 100; }};
    ProviderContainer container;

    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    int firstSeen = 0;
    // The owner ties the subscription to its lifetime; the first build gives 1.
    container.watch(first.get(), listProvider, [&](int value) { firstSeen = value; });
    container.watch(second.get(), screenProvider, [](int) {});
    EXPECT_EQ(firstSeen, 1);

    first.reset();
    EXPECT_EQ(disposals, 0) << "still watched through screenProvider";
    // With the second owner gone, screenProvider loses its last watcher, and with it the watch
    // that kept listProvider alive.
    second.reset();
    EXPECT_EQ(disposals, 1);

    auto third = std::make_unique<QObject>();
    int thirdSeen = 0;
    container.watch(third.get(), listProvider, [&](int value) { thirdSeen = value; });
    // A new watcher after the disposal triggers a second build, so it sees 2.
    EXPECT_EQ(thirdSeen, 2);
}

// An autoDispose value that is only read, never watched, is kept until the pending events have
// run, then dropped.
TEST(ProviderContainer, ValueOnlyReadIsDroppedAfterTheCurrentEvent) {
    int builds = 0;
    const Provider<int> countProvider{"countProvider", autoDispose, [&](Ref &) { return ++builds; }};
    ProviderContainer container;

    EXPECT_EQ(container.read(countProvider), 1);
    EXPECT_EQ(container.read(countProvider), 1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The earlier reads returned the cached 1; after the event loop has run, the read builds again
    // and gets 2.
    EXPECT_EQ(container.read(countProvider), 2);
}

TEST(ProviderContainer, ObserverHearsSynchronousFailuresAndReadRethrows) {
    const Provider<int> brokenProvider{"brokenProvider",
                                       [](Ref &) -> int { throw std::runtime_error("no database"); }};
    ProviderContainer container;
    auto observer = std::make_shared<RecordingObserver>();
    container.addObserver(observer);

    // Both reads rethrow the body's exception, while the observer records the failure only once.
    EXPECT_THROW(container.read(brokenProvider), std::runtime_error);
    EXPECT_THROW(container.read(brokenProvider), std::runtime_error);
    EXPECT_EQ(observer->failures, QStringList{"brokenProvider: no database"});
}

TEST(ProviderContainer, OverridesReplaceBodiesInATestContainer) {
    const Provider<QString> hostProvider{"hostProvider",
                                         [](Ref &) { return QString("https://real.example"); }};
    const Provider<QString> urlProvider{"urlProvider",
                                        [&](Ref &ref) { return ref.watch(hostProvider) + "/api"; }};
    const ProviderFamily<int, int> doubleProvider{"doubleProvider", [](Ref &, int n) { return 2 * n; }};
    ProviderContainer container;
    container.overrideWith(hostProvider, QString("http://127.0.0.1:8080"));
    // A family can be overridden with a replacement body that takes the same argument.
    container.overrideWith(doubleProvider, [](Ref &, int n) { return -n; });

    // urlProvider's unchanged body picks up the overridden host through ref.watch.
    EXPECT_EQ(container.read(urlProvider), "http://127.0.0.1:8080/api");
    EXPECT_EQ(container.read(doubleProvider(4)), -4);
    // hostProvider has already been built through urlProvider, so a later override is rejected
    // with std::logic_error.
    EXPECT_THROW(container.overrideWith(hostProvider, QString("late")), std::logic_error);
}

TEST(ProviderContainer, CircularDependencyFailsInsteadOfRecursing) {
    // pingProvider's body needs pongProvider, which is declared after it, so the reference goes
    // through a pointer set once both exist.
    const Provider<int> *other = nullptr;
    const Provider<int> pingProvider{"pingProvider", [&](Ref &ref) { return ref.watch(*other); }};
    const Provider<int> pongProvider{"pongProvider", [&](Ref &ref) { return ref.watch(pingProvider); }};
    other = &pongProvider;
    ProviderContainer container;

    // ping watches pong, which watches ping; the container throws std::logic_error instead of
    // recursing without end.
    EXPECT_THROW(container.read(pingProvider), std::logic_error);
}

TEST(ProviderContainer, WidgetSubscriptionsEndWithTheirOwner) {
    int value = 1;
    const Provider<int> valueProvider{"valueProvider", [&](Ref &) { return value; }};
    ProviderContainer container;

    QList<int> watched;
    QList<int> listened;
    auto owner = std::make_unique<QObject>();
    container.watch(owner.get(), valueProvider, [&](int v) { watched << v; });
    container.listen(owner.get(), valueProvider, [&](int v) { listened << v; });
    value = 2;
    container.invalidate(valueProvider);
    owner.reset();
    value = 3;
    container.invalidate(valueProvider);

    // watch delivered the current value and the change to 2; after the owner was destroyed, the
    // change to 3 reached neither callback.
    EXPECT_EQ(watched, (QList<int>{1, 2}));
    // listen reports only changes, so it never received the first value 1.
    EXPECT_EQ(listened, QList<int>{2});
}
