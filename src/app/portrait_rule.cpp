/*
 * Decides portrait lock from the screen's shorter side, and caches the first decision for the
 * whole process.
 */
#include "app/portrait_rule.h"

#include <QScreen>

#include <algorithm>
#include <optional>

bool locksToPortrait(QSizeF screenSize) {
    return std::min(screenSize.width(), screenSize.height()) < 600;
}

bool decidePortraitLockOnce(const QScreen *screen) {
    static std::optional<bool> decision;
    if (!decision)
        decision = screen && locksToPortrait(screen->size());
    return *decision;
}
