/*
 * Tests how the host restores a saved window placement against the work areas of the connected
 * screens, and how a placement round-trips through text. A saved rectangle is kept, with its
 * maximised flag, when it fits one screen after growing to the minimum size. Otherwise the window
 * opens at the default origin, offset into the first screen's work area, with the default size.
 */
#include "window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host {

void PrintTo(const WindowPlacement &placement, std::ostream *out) { *out << placementText(placement); }

} // namespace host

namespace {

using host::Rect;
using host::WindowPlacement;

// Two screens side by side; the primary one's work area leaves room for a panel on top.
const std::vector<Rect> placementScreens{{0, 30, 1920, 1050}, {1920, 0, 1280, 1024}};
constexpr host::Point placementOrigin{10, 10};
constexpr host::Size placementSize{1280, 720};
constexpr host::Size placementMinimum{808, 736};
// A Rect is x, y, width, height: the origin 10,10 moved by the primary work area's top-left corner
// 0,30 gives 10,40.
const WindowPlacement placementDefault{{10, 40, 1280, 720}, false};

struct PlacementCase {
    const char *what;
    std::optional<WindowPlacement> saved;
    std::vector<Rect> screens;
    WindowPlacement expected;
};

TEST(WindowPlacement, KeepsWhatFitsAConnectedScreenElseOpensAtTheDefaultOnThePrimaryOne) {
    // "Reaches past the edge": 1500 + 1000 = 2500 passes the primary's right edge at 1920, and the
    // rectangle starts left of the second screen. "Grown to the minimum": at 1800,900 a size of
    // 808x736 reaches 2608 and 1636, so both fall back to the default.
    const std::vector<PlacementCase> cases{
        {"nothing saved", std::nullopt, placementScreens, placementDefault},
        {"on the primary screen", WindowPlacement{{100, 100, 1000, 800}, false}, placementScreens,
         {{100, 100, 1000, 800}, false}},
        {"maximised on the second screen", WindowPlacement{{2000, 50, 900, 900}, true}, placementScreens,
         {{2000, 50, 900, 900}, true}},
        {"the second screen was removed", WindowPlacement{{2000, 50, 900, 900}, true}, {placementScreens.front()},
         placementDefault},
        {"reaches past the screen's edge", WindowPlacement{{1500, 100, 1000, 800}, false}, placementScreens,
         placementDefault},
        {"below the minimum size", WindowPlacement{{100, 100, 300, 200}, false}, placementScreens,
         {{100, 100, 808, 736}, false}},
        {"grown to the minimum, no longer fits", WindowPlacement{{1800, 900, 100, 100}, false},
         placementScreens, placementDefault},
    };
    for (const PlacementCase &c : cases)
        EXPECT_EQ(host::restoredPlacement(c.saved, c.screens, placementOrigin, placementSize, placementMinimum),
                  c.expected)
            << c.what;
}

TEST(WindowPlacement, ReadsBackWhatItStoresAndNothingElse) {
    const WindowPlacement placement{{-1280, 20, 1000, 800}, true};
    // A negative x, as for a screen to the left of the primary one, survives the round trip along
    // with the maximised flag.
    EXPECT_EQ(host::placementFromText(host::placementText(placement)), placement);
    // Rejected texts: empty, four fields, a trailing empty field, a zero third field, a flag of 2,
    // a non-number, and trailing characters after a number.
    for (const char *text : {"", "1,2,3,4", "1,2,3,4,1,", "1,2,0,4,0", "1,2,3,4,2", "a,2,3,4,0", "1,2,3,4,0x"})
        EXPECT_EQ(host::placementFromText(text), std::nullopt) << text;
}

} // namespace
