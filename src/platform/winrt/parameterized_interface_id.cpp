/*
 * Builds the ID of a parameterised WinRT interface by hashing its type signature with
 * QUuid::createUuidV5 under a fixed namespace UUID. The enum helper wraps a full enumeration name
 * into such a signature.
 */
#include "platform/winrt/parameterized_interface_id.h"

QUuid parameterizedInterfaceId(const QByteArray &signature) {
    static const QUuid winrtNamespace(QStringLiteral("{11f47ad5-7b73-42c0-abae-878b1e16adee}"));
    return QUuid::createUuidV5(winrtNamespace, signature);
}

QByteArray asyncOperationOfEnumSignature(const QByteArray &enumName) {
    return QByteArrayLiteral("pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};enum(") + enumName +
           QByteArrayLiteral(";i4))");
}
