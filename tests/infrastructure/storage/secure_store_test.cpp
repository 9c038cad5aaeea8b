/*
 * Runs one set of SecureStore checks against two back ends, the device store and an in-memory one,
 * chosen by the test parameter. SecureStore wraps a shared SecureStorage and reads, writes and
 * deletes a token, a lock PIN and a password, each as a task that runTask waits for. Reading a
 * missing key gives nullopt.
 */
#include "infrastructure/storage/device_secure_storage.h"
#include "infrastructure/storage/in_memory_secure_storage.h"
#include "infrastructure/storage/secure_store.h"

#include "support/run_task.h"

#include <QUuid>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

// The same behaviour is asked of the device's store and of the in-memory one.
std::shared_ptr<SecureStorage> makeStorage(const std::string &kind) {
    if (kind == "device")
        return std::make_shared<DeviceSecureStorage>();
    return std::make_shared<InMemorySecureStorage>();
}

class SecureStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The device store needs a Secret Service; scripts/test.sh runs the tests inside a private one.
        if (GetParam() == "device" && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no session bus with a Secret Service";
        // Each test gets a fresh storage object, and the tests delete their keys at the start or
        // the end so no value carries over between runs.
        storage = makeStorage(GetParam());
    }

    std::shared_ptr<SecureStorage> storage;
};

} // namespace

TEST_P(SecureStoreTest, WriteOverwriteReadDeleteReadsNone) {
    SecureStore store(storage);
    // Deleting first leaves the token absent whatever an earlier run stored.
    runTask(store.deleteToken());
    EXPECT_EQ(runTask(store.readToken()), std::nullopt);
    runTask(store.writeToken("first"));
    runTask(store.writeToken("second"));
    EXPECT_EQ(runTask(store.readToken()), std::optional<QString>("second"));
    runTask(store.deleteToken());
    EXPECT_EQ(runTask(store.readToken()), std::nullopt);
    // Deleting what is gone is no failure.
    runTask(store.deleteToken());
}

TEST_P(SecureStoreTest, KeysAreKeptApartAndTextsSurviveUnchanged) {
    SecureStore store(storage);
    const QString pin = "4711";
    // A random UUID makes each run's password distinct, so a value left over from before could not
    // match.
    const QString password = QStringLiteral("Pässwört ✓ ") + QUuid::createUuid().toString();
    runTask(store.writeLockPin(pin));
    runTask(store.writePassword(password));
    // An empty token is stored as a present empty text, which is not the same as nullopt.
    runTask(store.writeToken(""));
    EXPECT_EQ(runTask(store.readLockPin()), std::optional<QString>(pin));
    EXPECT_EQ(runTask(store.readPassword()), std::optional<QString>(password));
    EXPECT_EQ(runTask(store.readToken()), std::optional<QString>(""));
    runTask(store.deletePassword());
    EXPECT_EQ(runTask(store.readPassword()), std::nullopt);
    EXPECT_EQ(runTask(store.readLockPin()), std::optional<QString>(pin));
    runTask(store.deleteLockPin());
    runTask(store.deleteToken());
}

// The name generator uses the parameter, memory or device, as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Stores, SecureStoreTest, ::testing::Values("memory", "device"),
                         [](const auto &info) { return info.param; });
