/*
 * Passes each requested location through the optional redirect rule and checks that a route
 * matches it exactly. It then hands the route's new page to the Navigator, either replacing the
 * whole stack or pushing onto it, and emits locationChanged.
 */
#include "navigation/router.h"

#include <stdexcept>

namespace {
// A rule that keeps sending a location elsewhere without settling is a fault of the rule.
constexpr int maxRedirects = 10;
} // namespace

Router::Router(RouterConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_navigator(new Navigator(this)) {
    // Observers are added before the first go, so they also hear the initial location.
    for (const auto &observer : m_config.observers)
        m_navigator->addObserver(observer);
    go(m_config.initialLocation);
}

void Router::go(const QString &location) {
    const QString target = resolve(location);
    // A stack holding only the target's page is left as it is, keeping that page's state.
    if (m_navigator->depth() == 1 && currentLocation() == target)
        return;
    show(target, false);
}

void Router::push(const QString &location) {
    const QString target = resolve(location);
    // The page is stacked only when the rule left the location as asked.
    show(target, target == location);
}

void Router::refresh() {
    ++m_refreshCount;
    const QString current = currentLocation();
    const QString target = resolve(current);
    // Nothing is rebuilt while the rule keeps the current location.
    if (target != current)
        show(target, false);
}

QString Router::resolve(const QString &location) const {
    QString current = location;
    // At most maxRedirects answers naming a new location are followed, and one more throws; a
    // none, or the same location, settles it.
    for (int redirects = 0; m_config.redirect; ++redirects) {
        const std::optional<QString> next = m_config.redirect(current);
        if (!next || *next == current)
            break;
        if (redirects == maxRedirects)
            throw std::logic_error("redirect loop at " + location.toStdString());
        current = *next;
    }
    // Called only to throw for a location that no route knows.
    routeFor(current);
    return current;
}

const Route &Router::routeFor(const QString &location) const {
    for (const auto &route : m_config.routes) {
        if (route.path == location)
            return route;
    }
    throw std::invalid_argument("no route for " + location.toStdString());
}

void Router::show(const QString &location, bool stacked) {
    Page *page = routeFor(location).createPage();
    if (stacked)
        m_navigator->pushPage(page, location, location);
    else
        m_navigator->replaceAll(page, location, location);
    emit locationChanged(location);
}
