/*
 * Does nothing: only Windows restricts which process may take the foreground.
 */
#include "platform/desktop/foreground_permission.h"

void allowForegroundOf(qint64) {}
