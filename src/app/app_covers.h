#pragma once

#include "platform/providers/providers.h"

class CoverHost;
class Navigator;

// Puts the lock screen or the login form over `pages` whenever coverFor (redirect_rule.h) changes
// its answer, and takes it away again; the pages below stay as the user left them. Reading the
// lock status creates the lock controller, which starts the lock's evaluation.
void followAppCovers(ProviderContainer &container, CoverHost &host, const Navigator &pages);
