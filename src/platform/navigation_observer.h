#pragma once

#include <QString>

// Hears every change of the page stack, with the names of the pages involved (a location's path,
// or a detail page's name); the error reporter records them as breadcrumbs.
class NavigationObserver {
public:
    virtual ~NavigationObserver() = default;

    virtual void didPush(const QString &page, const QString &previousPage) = 0;
    virtual void didPop(const QString &page, const QString &previousPage) = 0;
    virtual void didReplace(const QString &newPage, const QString &oldPage) = 0;
};
