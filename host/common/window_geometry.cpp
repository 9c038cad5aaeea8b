/*
 * Turns logical window positions and sizes into physical pixels for a DPI, scaling by dpi divided
 * by 96.
 */
#include "window_geometry.h"

#include <cmath>

namespace host {

namespace {

double scaleFactor(unsigned dpi) { return dpi / static_cast<double>(kBaseDpi); }

// At 144 DPI (factor 1.5), 1280 becomes 1920. At DPI 0 the factor is 0, so scaleToDpi gives zeros.
int truncated(int logical, double factor) { return static_cast<int>(logical * factor); }

// At 100 DPI, 808 × 1.0417 = 841.67 rounds to 842, where truncation would give 841.
int rounded(int logical, double factor) { return static_cast<int>(std::lround(logical * factor)); }

} // namespace

Point scaleToDpi(Point logical, unsigned dpi) {
    const double factor = scaleFactor(dpi);
    return {truncated(logical.x, factor), truncated(logical.y, factor)};
}

Size scaleToDpi(Size logical, unsigned dpi) {
    const double factor = scaleFactor(dpi);
    return {truncated(logical.width, factor), truncated(logical.height, factor)};
}

Size minimumTrackingSize(unsigned dpi) {
    // Without this guard a DPI of 0 would give a minimum of 0 × 0.
    const double factor = dpi == 0 ? 1.0 : scaleFactor(dpi);
    return {rounded(kMinimumTrackingSize.width, factor), rounded(kMinimumTrackingSize.height, factor)};
}

} // namespace host
