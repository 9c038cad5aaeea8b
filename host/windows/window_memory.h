#pragma once

#include <windows.h>

// The window's place, size and maximised state from one start to the next, kept per user under
// HKEY_CURRENT_USER.

// Moves the hidden window to where it was last closed, or to the default place on the primary
// monitor when that no longer fits a connected monitor; true when it is to be shown maximised.
bool restoreWindowPlacement(HWND window);

// Remembers the window's placement; called while it is being destroyed.
void rememberWindowPlacement(HWND window);
