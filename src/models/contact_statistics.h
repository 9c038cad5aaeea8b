#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// A contact's revenue in one period.
struct ContactStatisticsRevenue {
    // "quarter", "year" or "total".
    QString typeKey;
    QString date;
    double value = 0;

    static ContactStatisticsRevenue fromXml(const pugi::xml_node &node);

    // As written, without conversion to local time; none when it is not an ISO date.
    std::optional<QDateTime> dateValue() const;
};

// A contact's open sales and revenues.
struct ContactStatistics {
    qint64 salesOpenJobs = 0;
    qint64 salesOpenOffers = 0;
    qint64 salesOpenOpportunities = 0;
    QList<ContactStatisticsRevenue> revenues;

    // Reads the response data; the open items and credit line it also carries are not used.
    static ContactStatistics fromXml(const pugi::xml_node &data);
};
