#pragma once

#include "platform/providers/providers.h"

#include <QString>

#include <memory>

// How the shell moves between the app's top-level locations. The app root installs the router
// behind it (the router knows the screens, so the screens cannot reach it directly); tests
// install a recording one.
class ShellNavigation {
public:
    virtual ~ShellNavigation() = default;

    // Replaces the current location (drawer).
    virtual void go(const QString &path) = 0;
    // Stacks a location on the current page, so that back returns (settings).
    virtual void push(const QString &path) = 0;
};

// Without an installed navigation reading it throws std::logic_error.
extern const Provider<std::shared_ptr<ShellNavigation>> shellNavigationProvider;
