/*
 * Keeps secrets as generic Windows credentials, each named by the service name, a slash and the
 * key. Values are stored as UTF-8 bytes and read back the same way. A missing credential gives no
 * value on read and is ignored on remove. Other failures raise SecureStorageException naming the
 * step and the Win32 error code. The Credential Manager calls complete before each coroutine
 * returns.
 */
#include "infrastructure/storage/device_secure_storage.h"

#include <windows.h>
#include <wincred.h>

#include <string>

namespace {

std::wstring targetName(const QString &key) {
    return (QString::fromLatin1(DeviceSecureStorage::serviceName) + '/' + key).toStdWString();
}

[[noreturn]] void fail(const char *operation, DWORD error) {
    throw SecureStorageException(
        QStringLiteral("%1 failed in the Credential Manager (error %2)").arg(QLatin1String(operation)).arg(error).toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> DeviceSecureStorage::read(QString key) {
    const std::wstring target = targetName(key);
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target.c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_FOUND)
            co_return std::nullopt;
        fail("Reading a secret", error);
    }
    // The blob is copied into a QString before CredFree releases the buffer that CredReadW
    // allocated.
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(credential->CredentialBlob),
                                            qsizetype(credential->CredentialBlobSize));
    CredFree(credential);
    co_return value;
}

QCoro::Task<> DeviceSecureStorage::write(QString key, QString value) {
    std::wstring target = targetName(key);
    std::wstring user = QStringLiteral("Brantel Mobile Vavuvizud").toStdWString();
    QByteArray blob = value.toUtf8();
    // The structure only points into target, user and blob, which must stay alive until CredWriteW
    // returns.
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.UserName = user.data();
    credential.CredentialBlobSize = DWORD(blob.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(blob.data());
    // With this setting the credential persists for this user across logon sessions on this
    // machine.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    if (!CredWriteW(&credential, 0))
        fail("Storing a secret", GetLastError());
    co_return;
}

QCoro::Task<> DeviceSecureStorage::remove(QString key) {
    const std::wstring target = targetName(key);
    if (!CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0)) {
        const DWORD error = GetLastError();
        if (error != ERROR_NOT_FOUND)
            fail("Deleting a secret", error);
    }
    co_return;
}
