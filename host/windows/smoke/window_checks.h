#pragma once

#include "check_report.h"
#include "window_geometry.h"

// What the window must look like at the DPI the smoke run set, in physical pixels.
struct WindowExpectations {
    unsigned dpi = 0;
    host::Point origin;
    host::Size size;
    host::Size minimum;
};

// Runs the program's window with the stub engine in this process and checks its behaviour:
// hidden until the first frame, geometry and minimum size, the child view, the frame colours,
// the plug-ins, the messages it passes on, and the window class's lifetime.
void runWindowChecks(const WindowExpectations &expected, CheckReport &report);
