#pragma once

// The notification area's icon, drawn like the program's own: a "B" on the caption colour with a
// small clock, the clock green while a recording runs.

#include <QIcon>

QIcon trayIconImage(bool running);
