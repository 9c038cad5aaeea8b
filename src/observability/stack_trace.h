#pragma once

#include <QString>

// The calling thread's stack, one frame per line, innermost first, without the innermost
// `skipFrames` frames; empty where the platform offers none.
QString captureStackTrace(int skipFrames);
