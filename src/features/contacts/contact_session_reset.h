#pragma once

// The contacts search and the per-contact lists outlive their screens. At logout they are
// forgotten, so that whoever logs in next neither sees nor gets the previous user's results.
// Reading the value once (the contact screens do) is enough: it listens as long as the container
// lives.

#include "platform/providers/providers.h"

extern const Provider<bool> contactSessionResetProvider;
