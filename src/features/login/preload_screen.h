#pragma once

// Shown while the start-up session check runs (route "/preload"): the welcome, the logo, a
// spinner and the version, fading in shortly after it opened. The router replaces it when the
// check ends.

// The navigator too: Page::navigator() needs its complete type wherever a page header is compiled.
#include "navigation/navigator.h"
#include "platform/providers/providers.h"

#include <QPropertyAnimation>

class QGraphicsOpacityEffect;

class PreloadScreen : public Page {
    Q_OBJECT
public:
    static constexpr int fadeDelayMs = 250;
    static constexpr int fadeDurationMs = 500;

    explicit PreloadScreen(ProviderContainer &container, QWidget *parent = nullptr);

    // The content's opacity, 0 until the fade starts.
    qreal contentOpacity() const;

private:
    QGraphicsOpacityEffect *m_opacity;
    QPropertyAnimation m_fade;
};
