#pragma once

// The few WinRT interfaces behind Windows Hello's user-consent check, declared here because the
// mingw-w64 tool chain carries no header for them. Methods stand in the documented vtable order
// (IUnknown and IInspectable first, through the base); the IIDs are the documented ones, except
// those of the IAsyncOperation instances, which Windows derives from their signatures
// (platform/winrt/parameterized_interface_id.h).

#include <inspectable.h>
#include <windows.h>

#include <cstdint>

namespace user_consent_interop {

// Windows.Foundation.AsyncStatus
enum class AsyncStatus : std::int32_t { started = 0, completed = 1, canceled = 2, error = 3 };

// Windows.Foundation.IAsyncInfo, which every asynchronous operation also implements.
struct IAsyncInfo : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Id(UINT32 *id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Status(AsyncStatus *status) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT *errorCode) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};
inline constexpr IID iidAsyncInfo{0x00000036, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Windows.Foundation.IAsyncOperation<E> for an enumeration E (32 bits on the wire). The
// completion handler is never set: the check polls IAsyncInfo instead.
struct IAsyncOperationOfEnum : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE put_Completed(IUnknown *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Completed(IUnknown **handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResults(std::int32_t *results) = 0;
};

// Windows.Security.Credentials.UI.IUserConsentVerifierStatics
struct IUserConsentVerifierStatics : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE CheckAvailabilityAsync(IAsyncOperationOfEnum **result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestVerificationAsync(HSTRING message, IAsyncOperationOfEnum **result) = 0;
};
inline constexpr IID iidUserConsentVerifierStatics{
    0xaf4f3f91, 0x564c, 0x4ddc, {0xb8, 0xb5, 0x97, 0x34, 0x47, 0x62, 0x7c, 0x65}};

// IUserConsentVerifierInterop (userconsentverifierinterop.h): the desktop's way to own the
// prompt by a window of its own.
struct IUserConsentVerifierInterop : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE RequestVerificationForWindowAsync(HWND appWindow, HSTRING message, REFIID riid,
                                                                        void **asyncOperation) = 0;
};
inline constexpr IID iidUserConsentVerifierInterop{
    0x39e050c3, 0x4e74, 0x441a, {0x8d, 0xc0, 0xb8, 0x11, 0x04, 0xdf, 0x94, 0x9c}};

inline constexpr wchar_t userConsentVerifierClass[] = L"Windows.Security.Credentials.UI.UserConsentVerifier";
inline constexpr char availabilityEnum[] = "Windows.Security.Credentials.UI.UserConsentVerifierAvailability";
inline constexpr char verificationResultEnum[] = "Windows.Security.Credentials.UI.UserConsentVerificationResult";

} // namespace user_consent_interop
