#pragma once

#include <windows.h>

// Sets one attribute of a window's frame through the desktop window manager. The program links
// the real setter; the smoke test links one that records each call, since Wine ignores them.
HRESULT setFrameAttribute(HWND window, DWORD attribute, const void *value, DWORD size);
