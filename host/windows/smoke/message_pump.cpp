/*
 * Runs a local message loop that dispatches queued messages one at a time and, only when the queue
 * is empty, checks the deadline and sleeps up to 50 ms awaiting input.
 */
#include "message_pump.h"

bool pumpUntil(const std::function<bool()> &done, DWORD timeoutMilliseconds, bool *quitSeen) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMilliseconds;
    while (!done()) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                if (quitSeen)
                    *quitSeen = true;
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        if (GetTickCount64() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return true;
}
