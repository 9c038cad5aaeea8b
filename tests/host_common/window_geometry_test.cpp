/*
 * Tests how the host scales its initial window geometry and its minimum tracking size from 96-DPI
 * units to a monitor's DPI. The PrintTo overloads let gtest print Point and Size in failure
 * messages.
 */
#include "window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace host {

void PrintTo(const Point &point, std::ostream *out) { *out << point.x << "," << point.y; }
void PrintTo(const Size &size, std::ostream *out) { *out << size.width << "x" << size.height; }

} // namespace host

namespace {

using host::Point;
using host::Size;

struct GeometryCase {
    unsigned dpi;
    Point origin;
    Size size;
    Size minimum;
};

// Origin and size are truncated, the minimum is rounded: at 100 DPI the minimum width is
// 841.67 and becomes 842, while the size's 1333.33 becomes 1333.
TEST(WindowGeometry, ScalesTheInitialGeometryAndTheMinimumByDpi) {
    // At 120 DPI the factor is 1.25: the origin's 10 becomes 12.5 and truncates to 12, while the
    // minimum of 808x736 scales exactly to 1010x920. The 96 row keeps the unscaled values.
    const std::vector<GeometryCase> cases{
        {96, {10, 10}, {1280, 720}, {808, 736}},
        {100, {10, 10}, {1333, 750}, {842, 767}},
        {120, {12, 12}, {1600, 900}, {1010, 920}},
        {144, {15, 15}, {1920, 1080}, {1212, 1104}},
        {168, {17, 17}, {2240, 1260}, {1414, 1288}},
        {72, {7, 7}, {960, 540}, {606, 552}},
    };
    for (const GeometryCase &c : cases) {
        EXPECT_EQ(host::scaleToDpi(host::kInitialOrigin, c.dpi), c.origin) << c.dpi;
        EXPECT_EQ(host::scaleToDpi(host::kInitialSize, c.dpi), c.size) << c.dpi;
        EXPECT_EQ(host::minimumTrackingSize(c.dpi), c.minimum) << c.dpi;
    }
}

TEST(WindowGeometry, UnknownDpiKeepsTheLogicalMinimum) {
    // A DPI of 0 yields the 96-DPI minimum instead of a zero size.
    EXPECT_EQ(host::minimumTrackingSize(0), (Size{808, 736}));
}

TEST(WindowGeometry, TruncatesTowardZero) {
    // -10 times 1.25 is -12.5 and -3 times 1.25 is -3.75. Truncating toward zero gives -12 and -3,
    // where flooring would give -13 and -4.
    EXPECT_EQ(host::scaleToDpi(Point{-10, 10}, 120), (Point{-12, 12}));
    EXPECT_EQ(host::scaleToDpi(Point{-3, 3}, 120), (Point{-3, 3}));
}

} // namespace
