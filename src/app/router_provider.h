#pragma once

#include "platform/providers/providers.h"
#include "navigation/router.h"

#include <memory>

// The app's one router: the home page, one location per section, login, preload, lock and
// settings. Its redirect rule runs again whenever the authentication status (only the status,
// not the busy flag or the error texts) or the lock status changes. Reading it creates the auth
// controller and the lock controller, which start the start-up session check and the lock's
// evaluation.
extern const Provider<std::shared_ptr<Router>> routerProvider;

// The routes, in their order: home, the sections of the table, login, preload, lock, settings.
QList<Route> appRoutes();

// Lets the shell navigate through the container's router; the app root installs it before the
// container is first used.
void installRouterNavigation(ProviderContainer &container);
