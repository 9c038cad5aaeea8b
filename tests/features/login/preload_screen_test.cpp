/*
 * Checks that a shown PreloadScreen starts at opacity 0 and reaches exactly 1 within five seconds.
 */
#include "features/login/preload_screen.h"

#include "features/wait_until.h"
#include "platform/providers/provider_container.h"

#include <gtest/gtest.h>

namespace {

TEST(PreloadScreenTest, StartsInvisibleAndFadesIn) {
    ProviderContainer container;
    PreloadScreen screen(container);
    screen.show();
    EXPECT_EQ(screen.contentOpacity(), 0.0);
    EXPECT_TRUE(feature_testing::waitUntil([&] { return screen.contentOpacity() == 1.0; }, 5000));
}

} // namespace
