#include "ui_kit/theme/app_logo.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AppLogoTest, ScalesTheBundledLogoToTheAskedHeight) {
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap logo = appLogo(120, ratio);
        ASSERT_FALSE(logo.isNull());
        EXPECT_EQ(logo.height(), qRound(120 * ratio));
        EXPECT_EQ(logo.deviceIndependentSize().height(), 120.0);
        EXPECT_GT(logo.width(), logo.height()) << "a wordmark beside the emblem";
    }
}

TEST(AppLogoTest, TintingPaintsOneColourAndCutsOutTheLightLetter) {
    const QImage plain = appLogo(60).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage white = appLogoTinted(60, Qt::white).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(plain.size(), white.size());
    int opaque = 0;
    int holes = 0;
    for (int y = 0; y < white.height(); ++y) {
        for (int x = 0; x < white.width(); ++x) {
            const QColor original = plain.pixelColor(x, y);
            const QColor tinted = white.pixelColor(x, y);
            EXPECT_LE(tinted.alpha(), original.alpha());
            if (tinted.alpha() > 0) {
                EXPECT_EQ(tinted.rgb(), QColor(Qt::white).rgb());
            }
            if (tinted.alpha() == 255)
                ++opaque;
            if (original.alpha() == 255 && original.lightness() == 255 && tinted.alpha() == 0)
                ++holes;
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(holes, 0) << "the emblem's white letter stays visible as a hole";
}

} // namespace
