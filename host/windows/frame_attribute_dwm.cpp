/*
 * Passes each frame attribute straight to DwmSetWindowAttribute and returns its result.
 */
#include "frame_attribute.h"

#include <dwmapi.h>

HRESULT setFrameAttribute(HWND window, DWORD attribute, const void *value, DWORD size) {
    return DwmSetWindowAttribute(window, attribute, value, size);
}
