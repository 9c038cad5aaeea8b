#pragma once

namespace host {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size &, const Size &) = default;
};

// The DPI at which logical and physical pixels are the same.
inline constexpr unsigned kBaseDpi = 96;

// The window's first place and outer size, and the smallest outer size the user can drag it
// to, in logical pixels. The first height is below the minimum: Windows applies the minimum
// only once the window is resized.
inline constexpr Point kInitialOrigin{10, 10};
inline constexpr Size kInitialSize{1280, 720};
inline constexpr Size kMinimumTrackingSize{808, 736};

// Logical to physical pixels at the given DPI, truncated toward zero.
Point scaleToDpi(Point logical, unsigned dpi);
Size scaleToDpi(Size logical, unsigned dpi);

// The minimum tracking size in physical pixels, rounded to the nearest pixel. A DPI of 0 (the
// window's DPI is unknown) counts as the base DPI.
Size minimumTrackingSize(unsigned dpi);

} // namespace host
