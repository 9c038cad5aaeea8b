/*
 * The non-Windows build of markAsFromInternet: it accepts the path and writes nothing.
 */
#include "infrastructure/files/mark_of_the_web.h"

void markAsFromInternet(const QString &) {}
