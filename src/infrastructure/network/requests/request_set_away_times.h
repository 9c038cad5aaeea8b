#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>
#include <QString>

// An absence request. The group key is "holiday", "azk" or "sickness".
class RequestSetAwayTimes : public ApiRequest {
public:
    RequestSetAwayTimes(QString groupKey, qint64 categoryId, QDate from, QDate to, QString description);

    void buildData(XmlBuilder &builder) const override;

private:
    QString m_groupKey;
    qint64 m_categoryId;
    QDate m_from;
    QDate m_to;
    QString m_description;
};
