/*
 * Tests fire-and-forget coroutine helpers: startDetached, given either a callback or a hint for
 * the installed ErrorReporter; awaitWhileAlive, which yields a result only while its owner QObject
 * exists; and ObjectGuard. The helper coroutines finish only after a 10 ms single-shot timer, so
 * their work is still pending when the test deletes an owner or starts waiting. waitUntil checks a
 * condition every 5 ms, so a test can wait for a detached task's outcome without a fixed delay.
 * The test that installs a reporter resets it to null afterwards.
 */
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"

#include "support/run_task.h"

#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using testing_support::runTask;

namespace {

QCoro::Task<> failLater(QString message) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await qCoro(&timer, &QTimer::timeout);
    throw std::runtime_error(message.toStdString());
}

QCoro::Task<int> valueLater(int value) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await qCoro(&timer, &QTimer::timeout);
    co_return value;
}

QCoro::Task<> waitUntil(std::function<bool()> done) {
    while (!done()) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(5);
        co_await qCoro(&timer, &QTimer::timeout);
    }
}

class RecordingReporter : public ErrorReporter {
public:
    // Records the message of a std::exception and the hint it was reported under; the hint is set
    // after the message because the test waits for a non-empty hint and then reads both.
    QCoro::Task<> reportError(std::exception_ptr error, QString hint, QString) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            message = QString::fromUtf8(e.what());
        }
        this->hint = hint;
        co_return;
    }
    QCoro::Task<> reportServerError(QString, QString, QString) override { co_return; }

    QString message;
    QString hint;
};

TEST(StartDetached, HandsTheTasksExceptionToTheCallback) {
    bool called = false;
    QString message;
    startDetached(failLater(QStringLiteral("lost")), [&](std::exception_ptr error) {
        called = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error &e) {
            message = QString::fromUtf8(e.what());
        }
    });

    // The failure arrives only after failLater's timer fires, so the test polls for the callback
    // instead of checking at once.
    runTask(waitUntil([&] { return called; }));
    EXPECT_EQ(message, QStringLiteral("lost"));
}

TEST(StartDetached, ReportsToTheInstalledReporterUnderTheHint) {
    auto reporter = std::make_shared<RecordingReporter>();
    installErrorReporter(reporter);

    startDetached(failLater(QStringLiteral("gone")), QStringLiteral("request:PING"));
    runTask(waitUntil([&] { return !reporter->hint.isEmpty(); }));
    installErrorReporter(nullptr);

    EXPECT_EQ(reporter->hint, QStringLiteral("request:PING"));
    EXPECT_EQ(reporter->message, QStringLiteral("gone"));
}

TEST(AwaitWhileAlive, GivesNothingOnceTheOwnerIsGone) {
    auto *owner = new QObject;
    // The owner is deleted while valueLater still waits on its timer, so the pending task must
    // give std::nullopt instead of 5.
    auto pending = awaitWhileAlive(owner, valueLater(5));
    delete owner;
    EXPECT_EQ(runTask(std::move(pending)), std::nullopt);

    QObject survivor;
    EXPECT_EQ(runTask(awaitWhileAlive(&survivor, valueLater(6))), std::optional<int>(6));
}

TEST(AwaitWhileAlive, DropsTheFailureOfAGoneOwnerButNotOfALiveOne) {
    auto *owner = new QObject;
    auto pending = awaitWhileAlive(owner, failLater(QStringLiteral("late")));
    delete owner;
    // The wrapped void task yields a value that tests false once the owner is gone, and its
    // exception is not thrown.
    EXPECT_FALSE(runTask(std::move(pending)));

    QObject survivor;
    EXPECT_THROW(runTask(awaitWhileAlive(&survivor, failLater(QStringLiteral("shown")))), std::runtime_error);
}

TEST(ObjectGuard, TellsWhetherTheObjectStillExists) {
    auto *object = new QObject;
    const ObjectGuard guard(object);
    EXPECT_TRUE(guard);
    delete object;
    EXPECT_FALSE(guard);
}

} // namespace
