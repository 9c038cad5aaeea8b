#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>
#include <QString>

// The kinds of time entry that may be recorded on a job and day.
class RequestGetPlanoTimeDetailTypes : public ApiRequest {
public:
    RequestGetPlanoTimeDetailTypes(QDate date, qint64 jobId, QString mode);

    void buildData(XmlBuilder &builder) const override;

private:
    QDate m_date;
    qint64 m_jobId;
    QString m_mode;
};
