/*
 * Grants the permission through the Windows call, skipping process ids that are not positive.
 */
#include "platform/desktop/foreground_permission.h"

#include <windows.h>

void allowForegroundOf(qint64 processId) {
    if (processId > 0)
        AllowSetForegroundWindow(static_cast<DWORD>(processId));
}
