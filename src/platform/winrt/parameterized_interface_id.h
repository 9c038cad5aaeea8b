#pragma once

#include <QByteArray>
#include <QUuid>

// The interface ID of one instance of a parameterised WinRT interface (IAsyncOperation<T> and
// its kin), which no header of the mingw-w64 tool chain carries. Windows derives it from the
// instance's type signature, e.g. "pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};b1)" for
// IAsyncOperation<bool>: a name-based UUID (version 5, SHA-1) in WinRT's own namespace.
QUuid parameterizedInterfaceId(const QByteArray &signature);

// The signature of IAsyncOperation<E> for a WinRT enumeration E with 32-bit values, named in
// full ("Windows.Security.Credentials.UI.UserConsentVerificationResult").
QByteArray asyncOperationOfEnumSignature(const QByteArray &enumName);
