#pragma once

#include <QList>
#include <QString>

// One kind of absence request the user may file.
struct AwayTimeRequestOption {
    // "holiday", "azk" or "sickness".
    QString group;
    qint64 categoryId = 0;
    QString name;
    // "beantragen" or "einreichen"; the same German word in both languages.
    QString verb;

    bool operator==(const AwayTimeRequestOption &) const = default;
};

// The options from the configured category texts of the three groups, in the order holiday, azk,
// sickness. Each text lists "id#name" parts separated by ";"; blank parts, parts without "#" and
// parts without a name are skipped, an id that is not a number is 0.
QList<AwayTimeRequestOption> parseAwayTimeRequestOptions(const QString &vacations, const QString &azk,
                                                         const QString &sickness);
