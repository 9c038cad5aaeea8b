/*
 * Tests the Windows caption settings: immersiveDarkMode turns a stored light-theme value into the
 * dark-mode flag, and colorRef packs red, green and blue with red in the lowest byte.
 */
#include "frame_colours.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameColours, DarkModeOnlyWhenTheUserTurnedLightAppsOff) {
    // Only 0 turns dark mode on; any other value, such as 2, means light, and no stored value
    // leaves the choice open.
    EXPECT_EQ(host::immersiveDarkMode(0u), std::optional<bool>(true));
    EXPECT_EQ(host::immersiveDarkMode(1u), std::optional<bool>(false));
    EXPECT_EQ(host::immersiveDarkMode(2u), std::optional<bool>(false));
    EXPECT_EQ(host::immersiveDarkMode(std::nullopt), std::nullopt);
}

TEST(FrameColours, CaptionColoursAreColorRefs) {
    // 0x12, 0x34 and 0x56 pack as blue, green, red from the high end, giving 0x00563412.
    EXPECT_EQ(host::colorRef(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(host::kCaptionTextColour, 0x00FFFFFFu);
}

} // namespace
