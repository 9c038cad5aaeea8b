#pragma once

#include "platform/providers/providers.h"
#include "navigation/router.h"

#include <memory>

// The app's one router: the home page, one location per section, login, preload and settings.
// Its redirect rule runs again whenever the authentication status changes (only the status, not
// the busy flag or the error texts). Reading it creates the auth controller, which starts the
// start-up session check. The lock is no location: it covers the pages (app_covers.h).
extern const Provider<std::shared_ptr<Router>> routerProvider;

// The routes, in their order: home, the sections of the table, login, preload, settings. Their
// pages are built with `container`.
QList<Route> appRoutes(ProviderContainer &container);

// Lets the shell navigate through the container's router; the app root installs it before the
// container is first used.
void installRouterNavigation(ProviderContainer &container);
