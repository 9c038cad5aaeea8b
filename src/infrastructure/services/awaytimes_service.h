#pragma once

// The user's absences and absence requests.

#include "infrastructure/network/api_client.h"
#include "models/away_time_list.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class AwaytimesService {
public:
    explicit AwaytimesService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // The absences from 60 days before to 60 days after the date, with the balances; a refusal
    // raises PlanoCloudException.
    QCoro::Task<AwayTimeList> getAwayTimeList(QDate date) const;
    // Files a request of the group ("holiday", "azk", "sickness") and category for the days from
    // `from` to `to`. True when the server took it; a refusal gives false.
    QCoro::Task<bool> sendAwaytimeRequest(QString group, qint64 categoryId, QDate from, QDate to,
                                          QString description) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
