#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The frame attributes the host set since the last clear, as "attribute=value/size" separated
// by spaces; a call for another window than the given one is marked "@other".
std::string recordedFrameAttributes(HWND window);
void clearRecordedFrameAttributes();
