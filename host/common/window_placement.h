#pragma once

// Where the window opens again: the place, size and maximised state it had when it was last
// closed, as long as that still fits one of the connected screens.

#include "window_geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

struct WindowPlacement {
    // The frame of the window when it is not maximised.
    Rect frame;
    bool maximized = false;
    friend bool operator==(const WindowPlacement &, const WindowPlacement &) = default;
};

// The placement to open with, all in one unit of pixels. `screens` are the connected screens'
// work areas, the primary one first. A saved frame is grown to the minimum size and kept where
// it then lies wholly on one screen; otherwise, and without a saved placement, the window opens
// not maximised at `defaultOrigin` (relative to the primary screen's work area) in
// `defaultSize`, grown to the minimum width.
WindowPlacement restoredPlacement(const std::optional<WindowPlacement> &saved, const std::vector<Rect> &screens,
                                  Point defaultOrigin, Size defaultSize, Size minimum);

// The stored form, and back; nothing for a text that is not a stored placement.
std::string placementText(const WindowPlacement &placement);
std::optional<WindowPlacement> placementFromText(std::string_view text);

} // namespace host
