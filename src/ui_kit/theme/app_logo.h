#pragma once

// The app's logo (emblem and wordmark on a transparent ground), as the login, preload and
// drawer headers show it.

#include <QColor>
#include <QPixmap>
#include <QString>

// The resource path of the bundled logo image.
inline const QString appLogoPath = QStringLiteral(":/assets/images/brantel_zizadivoz_logo.png");

// The same logo scaled down once, 120 pixels high: the login and preload headers at a pixel
// ratio of 1 show it as it is, without decoding and scaling the large one during start-up.
inline const QString appLogo120Path = QStringLiteral(":/assets/images/brantel_zizadivoz_logo_120.png");
inline constexpr int appLogo120Pixels = 120;

// The logo scaled smoothly to `height` logical pixels at the device pixel ratio given.
QPixmap appLogo(int height, qreal devicePixelRatio = 1.0);

// The same in one colour (white on the drawer's orange header), light parts such as the
// emblem's letter left as holes so that they keep their shape.
QPixmap appLogoTinted(int height, const QColor &color, qreal devicePixelRatio = 1.0);
