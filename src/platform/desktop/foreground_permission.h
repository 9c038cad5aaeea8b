#pragma once

#include <QtGlobal>

// Lets the given process bring its window in front of this one's. Windows gives the foreground
// only to the process the user last worked with, which a second start is, not the running one;
// elsewhere the window manager decides and nothing is needed.
void allowForegroundOf(qint64 processId);
