#pragma once

#include "platform/navigation_observer.h"

#include <memory>

class SentryService;

// Hands the router's page changes to the error reporter, which keeps them as breadcrumbs.
class SentryNavigationObserver final : public NavigationObserver {
public:
    explicit SentryNavigationObserver(std::weak_ptr<SentryService> service) : m_service(std::move(service)) {}

    void didPush(const QString &page, const QString &previousPage) override;
    void didPop(const QString &page, const QString &previousPage) override;
    void didReplace(const QString &newPage, const QString &oldPage) override;

private:
    std::weak_ptr<SentryService> m_service;
};
