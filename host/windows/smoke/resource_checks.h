#pragma once

#include "check_report.h"

// Reads the resources of the program beside this one: the icon, the version block and the
// manifest.
void runResourceChecks(CheckReport &report);
