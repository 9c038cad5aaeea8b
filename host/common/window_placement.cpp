/*
 * Decides where the host window opens and keeps that placement as text. restoredPlacement takes
 * what placementFromText read back, grows it to the minimum and keeps it only if it lies wholly on
 * a screen; otherwise it builds the default. placementText writes exactly the comma-separated form
 * that placementFromText accepts.
 */
#include "window_placement.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>

namespace host {

namespace {

// Edges are inclusive, so a frame that exactly fills a work area still fits.
bool placementContains(const Rect &outer, const Rect &inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

WindowPlacement restoredPlacement(const std::optional<WindowPlacement> &saved, const std::vector<Rect> &screens,
                                  Point defaultOrigin, Size defaultSize, Size minimum) {
    if (saved) {
        // Growing keeps the top-left corner. With a minimum of 808 × 736, a frame of
        // 100,100,700×700 on a 0,0,1920×1040 area grows to end at 908,836 and still fits. The same
        // frame placed near the right edge can be pushed off screen and fall back to the default.
        WindowPlacement grown = *saved;
        grown.frame.width = std::max(grown.frame.width, minimum.width);
        grown.frame.height = std::max(grown.frame.height, minimum.height);
        const bool fits = std::any_of(screens.begin(), screens.end(),
                                      [&](const Rect &screen) { return placementContains(screen, grown.frame); });
        if (fits)
            return grown;
    }
    // With no screens the default lies relative to 0,0, and a saved frame never fits, because
    // any_of over an empty list is false.
    const Rect primary = screens.empty() ? Rect{} : screens.front();
    // The first height may stay below the minimum, as on the first start ever.
    return {{primary.x + defaultOrigin.x, primary.y + defaultOrigin.y, std::max(defaultSize.width, minimum.width),
             defaultSize.height},
            false};
}

// For example, a non-maximised frame at 10,10 of 1280×720 is written as "10,10,1280,720,0".
std::string placementText(const WindowPlacement &placement) {
    const Rect &frame = placement.frame;
    return std::to_string(frame.x) + ',' + std::to_string(frame.y) + ',' + std::to_string(frame.width) + ',' +
           std::to_string(frame.height) + ',' + (placement.maximized ? '1' : '0');
}

std::optional<WindowPlacement> placementFromText(std::string_view text) {
    int values[5] = {};
    const char *position = text.data();
    const char *end = text.data() + text.size();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // from_chars takes a leading minus but no plus sign or blanks, so negative positions on
        // screens left of the primary read back. A number out of the int range rejects the text.
        const auto [next, error] = std::from_chars(position, end, values[i]);
        if (error != std::errc() || next == position)
            return std::nullopt;
        position = next;
        // Exactly one comma must separate each of the five numbers, with none after the last.
        if (i + 1 < std::size(values)) {
            if (position == end || *position != ',')
                return std::nullopt;
            ++position;
        }
    }
    // Trailing text, a width or height of zero or less, or a flag other than 0 or 1 rejects the
    // whole text.
    if (position != end || values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return WindowPlacement{{values[0], values[1], values[2], values[3]}, values[4] == 1};
}

} // namespace host
