#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct ActivityListOptions {
    // Absent dates ask for everything from 1900-01-01 to 2999-01-01.
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    int top = 0;
    int listFilterState = 0;
};

// Activities of the given type numbers, or (object form) all activities of one contact.
class RequestGetActivityList : public ApiRequest {
public:
    RequestGetActivityList(QList<int> activityTypes, bool isAll, ActivityListOptions options = {});

    static RequestGetActivityList forObject(QString contactGuid);

    void buildData(XmlBuilder &builder) const override;

private:
    RequestGetActivityList(RequestType type, QList<int> activityTypes, bool isAll,
                           ActivityListOptions options, QString objectType, QString objectGuid);

    QList<int> m_activityTypes;
    bool m_isAll;
    ActivityListOptions m_options;
    QString m_objectType;
    QString m_objectGuid;
};
