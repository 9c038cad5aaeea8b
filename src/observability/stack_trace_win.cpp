/*
 * Captures up to 64 return addresses above this function and the skipped callers. Each is written
 * as its module's file name plus an offset, or as a bare hex address when no loaded module
 * contains it.
 */
#include "observability/stack_trace.h"

#include <windows.h>

QString captureStackTrace(int skipFrames) {
    void *frames[64];
    // One more to skip: this function itself.
    const USHORT count = CaptureStackBackTrace(DWORD(1 + skipFrames), 64, frames, nullptr);
    QString stack;
    for (USHORT i = 0; i < count; ++i) {
        HMODULE module = nullptr;
        wchar_t name[MAX_PATH] = {};
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               static_cast<LPCWSTR>(frames[i]), &module)) {
            GetModuleFileNameW(module, name, MAX_PATH);
            // The module handle is its load address, so this is the offset inside that image.
            const quintptr offset = quintptr(frames[i]) - quintptr(module);
            stack += QString::fromWCharArray(name).section(u'\\', -1) + QStringLiteral("+0x") +
                     QString::number(offset, 16) + u'\n';
        } else {
            stack += QStringLiteral("0x") + QString::number(quintptr(frames[i]), 16) + u'\n';
        }
    }
    return stack;
}
