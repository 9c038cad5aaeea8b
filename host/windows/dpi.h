#pragma once

#include <windows.h>

// The effective DPI of the monitor nearest to a point on the screen.
unsigned dpiForMonitorNearest(POINT point);

// The DPI of a window; 0 when it cannot be told.
unsigned dpiForWindow(HWND window);

// Lets Windows scale the frame of a window in a per-monitor aware process. Only Windows 10 1607
// and later have it, so it is looked up at run time.
void enableNonClientDpiScaling(HWND window);
