#pragma once

#include "platform/navigation_observer.h"
#include "navigation/navigator.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A top-level location: an exact path and the page shown there.
struct Route {
    QString path;
    std::function<Page *()> createPage;
};

// Where a requested location really leads: another location, or none to stay.
using RedirectRule = std::function<std::optional<QString>(const QString &location)>;

struct RouterConfig {
    QList<Route> routes;
    QString initialLocation = QStringLiteral("/");
    RedirectRule redirect;
    QList<std::shared_ptr<NavigationObserver>> observers;
};

// The app's top-level locations over a Navigator. Every navigation passes the redirect rule, and
// so does the current location on every refresh (the app refreshes when what the rule depends on
// changes). Locations either replace the stack (go) or are stacked on it (push).
class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(RouterConfig config, QObject *parent = nullptr);

    // Replaces the whole stack with the location's page (after the rule).
    void go(const QString &location);
    // Stacks the location's page, so that back returns; a redirect replaces the stack instead.
    void push(const QString &location);
    QCoro::Task<bool> back() { return m_navigator->back(); }

    // Increments the refresh counter and applies the rule to the current location again.
    void refresh();
    int refreshCount() const { return m_refreshCount; }

    QString currentLocation() const { return m_navigator->currentLocation(); }
    Navigator &navigator() const { return *m_navigator; }

signals:
    void locationChanged(const QString &location);

private:
    QString resolve(const QString &location) const;
    const Route &routeFor(const QString &location) const;
    void show(const QString &location, bool stacked);

    RouterConfig m_config;
    Navigator *m_navigator;
    int m_refreshCount = 0;
};
