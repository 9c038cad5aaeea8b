/*
 * The provider's default always throws, so reading it without an override fails at the first read.
 */
#include "features/shell/shell_navigation.h"

#include <stdexcept>

const Provider<std::shared_ptr<ShellNavigation>> shellNavigationProvider{
    "shellNavigationProvider", [](Ref &) -> std::shared_ptr<ShellNavigation> {
        throw std::logic_error("no shell navigation installed: the app root overrides shellNavigationProvider");
    }};
