#pragma once

// What the reporter attaches to every report: the user, the tags and the latest breadcrumbs.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <deque>
#include <optional>

struct Breadcrumb {
    QDateTime timestamp;
    QString category;
    QString message;
    QJsonObject data;
};

struct SentryScope {
    static constexpr std::size_t maxBreadcrumbs = 100;

    std::optional<QString> user;
    QMap<QString, QString> tags;
    std::deque<Breadcrumb> breadcrumbs;

    void addBreadcrumb(Breadcrumb breadcrumb) {
        breadcrumbs.push_back(std::move(breadcrumb));
        while (breadcrumbs.size() > maxBreadcrumbs)
            breadcrumbs.pop_front();
    }
};
