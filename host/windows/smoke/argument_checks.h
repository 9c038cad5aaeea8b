#pragma once

#include "check_report.h"

// Starts the program beside this one with non-ASCII and lone-surrogate arguments, which no
// shell can pass, and checks that the engine receives them as the common conversion makes them,
// that Windows' own strict conversion agrees, and that the program shows its window only after
// the first frame and ends with exit code 0 when the window closes.
void runArgumentChecks(CheckReport &report);
