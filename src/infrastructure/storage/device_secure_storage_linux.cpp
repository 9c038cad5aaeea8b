/*
 * Keeps secrets in the desktop keyring through qtkeychain, each entry filed under the fixed
 * service name with the caller's key. Each operation builds a job owned by a unique_ptr, runs it
 * through finish, then maps the job's error. A missing entry is no value on read and no failure on
 * remove. Any other error raises SecureStorageException with the job's own message.
 */
#include "infrastructure/storage/device_secure_storage.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {

// Starts a keychain job owned by the caller and waits for its end.
template<typename Job>
QCoro::Task<> finish(Job *job) {
    // Auto-delete is off so that the job outlives its finished signal and its error and data can
    // still be read; the caller's unique_ptr frees it.
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const QKeychain::Job &job) {
    throw SecureStorageException(job.errorString().toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> DeviceSecureStorage::read(QString key) {
    std::unique_ptr<QKeychain::ReadPasswordJob> job(
        new QKeychain::ReadPasswordJob(QString::fromLatin1(serviceName)));
    job->setKey(key);
    co_await finish(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(*job);
    co_return job->textData();
}

QCoro::Task<> DeviceSecureStorage::write(QString key, QString value) {
    std::unique_ptr<QKeychain::WritePasswordJob> job(
        new QKeychain::WritePasswordJob(QString::fromLatin1(serviceName)));
    job->setKey(key);
    job->setTextData(value);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError)
        fail(*job);
}

QCoro::Task<> DeviceSecureStorage::remove(QString key) {
    std::unique_ptr<QKeychain::DeletePasswordJob> job(
        new QKeychain::DeletePasswordJob(QString::fromLatin1(serviceName)));
    job->setKey(key);
    co_await finish(job.get());
    // Removing a key that was never stored is not a failure.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(*job);
}
