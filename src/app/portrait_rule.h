#pragma once

#include <QSizeF>

class QScreen;

// Phones are held upright: on a screen whose shorter side is under 600 logical pixels the app
// keeps to portrait. The desktop has no orientation to lock, so there only the decision is made.
bool locksToPortrait(QSizeF screenSize);

// Decides once per process, for the screen the app starts on; later calls return that decision.
bool decidePortraitLockOnce(const QScreen *screen);
