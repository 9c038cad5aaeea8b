#pragma once

#include "platform/services/file_opener.h"

// Shows the diagnostics log's folder in the system's file manager, for the user to hand the log
// to support. False when no log runs or the system could not be asked.
bool openLogFolder(FileOpener &opener);
