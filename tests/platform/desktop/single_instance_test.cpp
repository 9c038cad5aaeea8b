// One running program per user, with two instances in one test process: the later one runs its
// blocking hand-over on a thread of its own while the first one answers on the UI thread.

#include "platform/desktop/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <future>

namespace {

QString uniqueInstanceName() {
    return QStringLiteral("brantel-test-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

SingleInstance::Role claimAsSecondStart(const QString &name) {
    std::future<SingleInstance::Role> later = std::async(std::launch::async, [name] {
        SingleInstance second(name);
        return second.claim();
    });
    QDeadlineTimer deadline(10000);
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return later.get();
}

TEST(SingleInstanceTest, ALaterStartHandsOverAndTheFirstIsAskedToComeToTheFront) {
    const QString name = uniqueInstanceName();
    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Role::first);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    EXPECT_EQ(claimAsSecondStart(name), SingleInstance::Role::handedOver);
    EXPECT_TRUE(activations.count() > 0 || activations.wait(5000));
}

TEST(SingleInstanceTest, TheNameIsFreeAgainOnceTheFirstEnds) {
    const QString name = uniqueInstanceName();
    {
        SingleInstance first(name);
        ASSERT_EQ(first.claim(), SingleInstance::Role::first);
    }
    SingleInstance next(name);
    EXPECT_EQ(next.claim(), SingleInstance::Role::first);
}

#ifndef Q_OS_WIN
// A crashed run leaves its socket file behind, which nobody answers.
TEST(SingleInstanceTest, ASocketLeftByACrashedRunDoesNotBlockTheNextStart) {
    const QString name = uniqueInstanceName();
    QFile leftOver(QDir(QDir::tempPath()).filePath(name));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();

    SingleInstance next(name);
    EXPECT_EQ(next.claim(), SingleInstance::Role::first);
}
#endif

TEST(SingleInstanceTest, TheNameIsPerAppDataFolder) {
    EXPECT_EQ(SingleInstance::nameFor(QStringLiteral("/home/a/data")), SingleInstance::nameFor(QStringLiteral("/home/a/data/")));
    EXPECT_NE(SingleInstance::nameFor(QStringLiteral("/home/a/data")), SingleInstance::nameFor(QStringLiteral("/home/b/data")));
}

} // namespace
