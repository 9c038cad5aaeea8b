#pragma once

#include <windows.h>

// Follows the user's light or dark app setting with the frame and gives the caption the app's
// colours.
void applyFrameColours(HWND window);
