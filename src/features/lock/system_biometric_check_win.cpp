/*
 * Implements the biometric check with Windows Hello through hand-declared WinRT interfaces.
 * combase's entry points are loaded at run time, the UserConsentVerifier factory is activated on
 * each call, and each asynchronous operation is polled to its end from the UI thread. Any failed
 * COM or WinRT step throws WindowsHelloFailure, which both public methods catch, report once per
 * check object and turn into false. The raw availability and verification answers become booleans
 * through user_consent_answers.
 */
#include "features/lock/system_biometric_check.h"

#include "features/lock/user_consent_answers.h"
#include "features/lock/user_consent_interop_win.h"
#include "platform/async/start_detached.h"
#include "platform/error_reporter.h"
#include "platform/winrt/parameterized_interface_id.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <qcoro/qcorosignal.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace user_consent_interop;

// The user has two minutes to answer the prompt; an operation that never ends is cancelled.
constexpr auto windowsHelloTimeLimit = 2min;
// Each poll is one timer tick of the event loop; at 50 ms the two-minute limit is reached after
// about 2400 ticks.
constexpr auto windowsHelloPollInterval = 50ms;

// A COM or WinRT call that failed: Windows Hello counts as not available.
class WindowsHelloFailure : public std::runtime_error {
public:
    // The message names the failed step and the HRESULT as unsigned hexadecimal, so a negative
    // HRESULT prints as its 32-bit pattern rather than with a minus sign.
    WindowsHelloFailure(const char *step, HRESULT result)
        : std::runtime_error(std::string("Windows Hello: ") + step + " failed with HRESULT 0x" +
                             QByteArray::number(static_cast<quint32>(result), 16).toStdString()) {}
};

void succeedOrThrow(HRESULT result, const char *step) {
    if (FAILED(result))
        throw WindowsHelloFailure(step, result);
}

// Deleter for ComRef, giving up the one reference the pointer owns; std::unique_ptr never calls it
// for a null pointer.
struct ComRelease {
    void operator()(IUnknown *object) const { object->Release(); }
};
template<typename Interface>
using ComRef = std::unique_ptr<Interface, ComRelease>;

// combase's WinRT entry points, looked up at run time so that the program starts on a system
// without them (Wine among them) and answers "not available" there.
struct Combase {
    using GetActivationFactory = HRESULT(WINAPI *)(HSTRING, REFIID, void **);
    using CreateString = HRESULT(WINAPI *)(const wchar_t *, UINT32, HSTRING *);
    using DeleteString = HRESULT(WINAPI *)(HSTRING);

    GetActivationFactory getActivationFactory = nullptr;
    CreateString createString = nullptr;
    DeleteString deleteString = nullptr;

    bool complete() const { return getActivationFactory && createString && deleteString; }
};

template<typename Function>
Function combaseFunction(HMODULE module, const char *name) {
    // A module that failed to load gives null for all three functions, which complete() then
    // reports.
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

Combase loadCombase() {
    // The library is searched only in System32 and is never freed here, so the looked-up addresses
    // stay valid for the check's lifetime.
    const HMODULE module = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    Combase combase;
    combase.getActivationFactory = combaseFunction<Combase::GetActivationFactory>(module, "RoGetActivationFactory");
    combase.createString = combaseFunction<Combase::CreateString>(module, "WindowsCreateString");
    combase.deleteString = combaseFunction<Combase::DeleteString>(module, "WindowsDeleteString");
    return combase;
}

// An HSTRING that is deleted with its owner.
class WinRtString {
public:
    // The length is counted in wchar_t units of the converted text; if creation fails the
    // constructor throws, so no half-made string is ever deleted.
    WinRtString(const Combase &combase, const QString &text) : m_combase(combase) {
        const std::wstring wide = text.toStdWString();
        succeedOrThrow(m_combase.createString(wide.c_str(), static_cast<UINT32>(wide.size()), &m_string),
                       "WindowsCreateString");
    }
    ~WinRtString() {
        if (m_string)
            m_combase.deleteString(m_string);
    }
    WinRtString(const WinRtString &) = delete;
    WinRtString &operator=(const WinRtString &) = delete;

    HSTRING get() const { return m_string; }

private:
    // Refers to the check's Combase, which must outlive the string; both strings made here are
    // locals inside WindowsHelloCheck methods.
    const Combase &m_combase;
    HSTRING m_string = nullptr;
};

IID iidOf(const QUuid &uuid) {
    return IID(uuid);
}

// The window that owns the prompt: the top-level window of the one the user works in.
HWND promptOwner() {
    // Falls back to the first visible top-level window when none has focus; with neither, a null
    // owner is passed to the prompt.
    QWindow *window = QGuiApplication::focusWindow();
    if (!window) {
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->isVisible()) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return nullptr;
    return GetAncestor(reinterpret_cast<HWND>(window->winId()), GA_ROOT);
}

// The enumeration value an operation ends with, polled from the UI thread's event loop so
// that neither a blocked thread nor a nested loop waits for the user. None when it was
// cancelled or ran out of time.
QCoro::Task<std::optional<std::int32_t>> resultOf(ComRef<IAsyncOperationOfEnum> operation) {
    // The status is read once before the first wait, so an operation that has already finished
    // needs no timer tick.
    IAsyncInfo *rawInfo = nullptr;
    succeedOrThrow(operation->QueryInterface(iidAsyncInfo, reinterpret_cast<void **>(&rawInfo)),
                   "QueryInterface(IAsyncInfo)");
    const ComRef<IAsyncInfo> info(rawInfo);

    const auto deadline = std::chrono::steady_clock::now() + windowsHelloTimeLimit;
    QTimer poll;
    poll.start(windowsHelloPollInterval);
    AsyncStatus status = AsyncStatus::started;
    succeedOrThrow(info->get_Status(&status), "IAsyncInfo::get_Status");
    while (status == AsyncStatus::started) {
        // The deadline is checked before each wait, so cancelling happens at most one poll
        // interval after the two minutes run out.
        if (std::chrono::steady_clock::now() >= deadline) {
            info->Cancel();
            info->Close();
            co_return std::nullopt;
        }
        co_await qCoro(&poll, &QTimer::timeout);
        succeedOrThrow(info->get_Status(&status), "IAsyncInfo::get_Status");
    }
    if (status == AsyncStatus::canceled) {
        info->Close();
        co_return std::nullopt;
    }
    if (status == AsyncStatus::error) {
        // E_FAIL stands in the report when the operation's own error code cannot be read.
        HRESULT error = E_FAIL;
        info->get_ErrorCode(&error);
        info->Close();
        throw WindowsHelloFailure("the asynchronous operation", error);
    }
    std::int32_t value = -1;
    // The results are read before Close, and their HRESULT is checked only afterwards, so Close
    // runs even when GetResults failed.
    const HRESULT got = operation->GetResults(&value);
    info->Close();
    succeedOrThrow(got, "IAsyncOperation::GetResults");
    co_return value;
}

class WindowsHelloCheck final : public BiometricCheck {
public:
    WindowsHelloCheck() : m_combase(loadCombase()) {}

    QCoro::Task<bool> isAvailable() override {
        try {
            // For example, an answer of 0 (available) gives true, 1 (device not present) gives
            // false, and a poll that timed out or was cancelled gives no answer and false.
            const auto statics = factory<IUserConsentVerifierStatics>(iidUserConsentVerifierStatics);
            IAsyncOperationOfEnum *operation = nullptr;
            succeedOrThrow(statics->CheckAvailabilityAsync(&operation), "CheckAvailabilityAsync");
            const std::optional<std::int32_t> answer = co_await resultOf(ComRef<IAsyncOperationOfEnum>(operation));
            co_return answer && offersBiometrics(*answer);
        } catch (const WindowsHelloFailure &failure) {
            reportOnce(failure);
        }
        co_return false;
    }

    QCoro::Task<bool> authenticate(QString reason) override {
        try {
            const auto interop = factory<IUserConsentVerifierInterop>(iidUserConsentVerifierInterop);
            const WinRtString message(m_combase, reason);
            // RequestVerificationForWindowAsync takes the IID of the operation it returns; for
            // IAsyncOperation of the verification result enum, this IID is computed from the
            // type's signature.
            const IID operationId = iidOf(parameterizedInterfaceId(asyncOperationOfEnumSignature(verificationResultEnum)));
            void *operation = nullptr;
            succeedOrThrow(interop->RequestVerificationForWindowAsync(promptOwner(), message.get(), operationId, &operation),
                           "RequestVerificationForWindowAsync");
            const std::optional<std::int32_t> answer =
                co_await resultOf(ComRef<IAsyncOperationOfEnum>(static_cast<IAsyncOperationOfEnum *>(operation)));
            co_return answer && unlocksApp(*answer);
        } catch (const WindowsHelloFailure &failure) {
            reportOnce(failure);
        }
        co_return false;
    }

private:
    // Activates the UserConsentVerifier class factory for the requested interface, and throws
    // before any call when one of the three combase functions is missing.
    template<typename Interface>
    ComRef<Interface> factory(const IID &iid) const {
        if (!m_combase.complete())
            throw WindowsHelloFailure("loading combase.dll", HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
        const WinRtString className(m_combase, QString::fromWCharArray(userConsentVerifierClass));
        void *object = nullptr;
        succeedOrThrow(m_combase.getActivationFactory(className.get(), iid, &object), "RoGetActivationFactory");
        return ComRef<Interface>(static_cast<Interface *>(object));
    }

    // A failure repeats with every check (a system without Hello fails the same way each time),
    // so only the first of this check reaches the error report.
    void reportOnce(const WindowsHelloFailure &failure) {
        if (m_reported)
            return;
        m_reported = true;
        // The report is started without waiting for it, so the failing check returns false at
        // once.
        startDetached(errorReporter()->reportError(std::make_exception_ptr(failure),
                                                   QStringLiteral("lock/windows-hello"), QString()),
                      DetachedErrorHandler());
    }

    Combase m_combase;
    bool m_reported = false;
};

} // namespace

std::shared_ptr<BiometricCheck> systemBiometricCheck() {
    return std::make_shared<WindowsHelloCheck>();
}
