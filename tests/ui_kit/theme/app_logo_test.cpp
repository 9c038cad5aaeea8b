/*
 * Tests the bundled logo helpers. The scaled logo must keep the asked height at each device pixel
 * ratio, and the stored small copy must still match the large logo scaled down. A tint must colour
 * every visible pixel while cutting out the emblem's light letter.
 */
#include "ui_kit/theme/app_logo.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AppLogoTest, ScalesTheBundledLogoToTheAskedHeight) {
    for (const qreal ratio : {1.0, 2.0}) {
        // At ratio 2 the pixmap is 240 device pixels high but still 120 in device-independent
        // units.
        const QPixmap logo = appLogo(120, ratio);
        ASSERT_FALSE(logo.isNull());
        EXPECT_EQ(logo.height(), qRound(120 * ratio));
        EXPECT_EQ(logo.deviceIndependentSize().height(), 120.0);
        EXPECT_GT(logo.width(), logo.height()) << "a wordmark beside the emblem";
    }
}

TEST(AppLogoTest, TheStoredSmallLogoIsTheLargeOneScaledDown) {
    // Premultiplied: the colour of a transparent pixel does not count.
    const QImage stored = appLogo(appLogo120Pixels).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The reference is the large logo scaled with the same smooth filter.
    const QImage scaled = QImage(appLogoPath)
                              .scaledToHeight(appLogo120Pixels, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(stored.size(), scaled.size());
    int largestDifference = 0;
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width(); ++x) {
            const QRgb a = stored.pixel(x, y);
            const QRgb b = scaled.pixel(x, y);
            for (const int difference : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b),
                                         qAlpha(a) - qAlpha(b)})
                largestDifference = qMax(largestDifference, qAbs(difference));
        }
    }
    // Each channel may differ by at most 2, which allows for rounding in the scaling.
    EXPECT_LE(largestDifference, 2) << "a changed logo needs its small copy made again";
}

TEST(AppLogoTest, TintingPaintsOneColourAndCutsOutTheLightLetter) {
    // Both images are converted to straight ARGB, so colour and alpha can be compared per pixel.
    const QImage plain = appLogo(60).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage white = appLogoTinted(60, Qt::white).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(plain.size(), white.size());
    int opaque = 0;
    int holes = 0;
    for (int y = 0; y < white.height(); ++y) {
        for (int x = 0; x < white.width(); ++x) {
            const QColor original = plain.pixelColor(x, y);
            const QColor tinted = white.pixelColor(x, y);
            // A tint may only remove coverage, never add it, and any pixel left visible must be
            // pure white.
            EXPECT_LE(tinted.alpha(), original.alpha());
            if (tinted.alpha() > 0) {
                EXPECT_EQ(tinted.rgb(), QColor(Qt::white).rgb());
            }
            if (tinted.alpha() == 255)
                ++opaque;
            // A hole is a pixel that was opaque pure white in the original and is fully
            // transparent after tinting.
            if (original.alpha() == 255 && original.lightness() == 255 && tinted.alpha() == 0)
                ++holes;
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(holes, 0) << "the emblem's white letter stays visible as a hole";
}

} // namespace
