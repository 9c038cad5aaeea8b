#pragma once

// Where telephone, e-mail and map addresses are handed to the desktop. Tests override it with a
// launcher that records what would have been opened.

#include "platform/providers/providers.h"
#include "platform/services/url_launcher.h"

#include <memory>

extern const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider;
