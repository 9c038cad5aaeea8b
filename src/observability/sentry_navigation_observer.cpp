/*
 * Forwards each router page change to the service as a navigation breadcrumb, and does nothing
 * once the service has been destroyed.
 */
#include "observability/sentry_navigation_observer.h"

#include "observability/sentry_service.h"

void SentryNavigationObserver::didPush(const QString &page, const QString &previousPage) {
    if (const auto service = m_service.lock())
        service->recordNavigation(QStringLiteral("push"), previousPage, page);
}

void SentryNavigationObserver::didPop(const QString &page, const QString &previousPage) {
    // For a pop, the `page` argument becomes "from" and `previousPage` becomes "to", the reverse
    // of the order used for a push.
    if (const auto service = m_service.lock())
        service->recordNavigation(QStringLiteral("pop"), page, previousPage);
}

void SentryNavigationObserver::didReplace(const QString &newPage, const QString &oldPage) {
    if (const auto service = m_service.lock())
        service->recordNavigation(QStringLiteral("replace"), oldPage, newPage);
}
