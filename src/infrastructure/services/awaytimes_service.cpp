/*
 * Serves absences: reads the list over a window around a day, and files an absence request whose
 * answer is reduced to a yes-or-no flag.
 */
#include "infrastructure/services/awaytimes_service.h"

#include "infrastructure/network/requests/request_get_away_times.h"
#include "infrastructure/network/requests/request_set_away_times.h"

namespace {

// Returns isOk instead of throwing, so a refused request resolves to false rather than raising.
QCoro::Task<bool> sendRequest(std::shared_ptr<ApiClient> api, RequestSetAwayTimes request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    co_return response.isOk();
}

} // namespace

// For a day D the window runs from D-60 to D+60, 121 days when both ends are included.
QCoro::Task<AwayTimeList> AwaytimesService::getAwayTimeList(QDate date) const {
    return m_api->sendAndRead(RequestGetAwayTimes(date.addDays(-60), date.addDays(60)),
                              [](const ApiResponse &response) {
                                  // An answer without a data element yields an empty list, not an
                                  // error.
                                  const DataElement data = response.dataElement();
                                  return data ? AwayTimeList::fromXml(data.node()) : AwayTimeList{};
                              });
}

QCoro::Task<bool> AwaytimesService::sendAwaytimeRequest(QString group, qint64 categoryId, QDate from,
                                                        QDate to, QString description) const {
    return sendRequest(m_api,
                       RequestSetAwayTimes(std::move(group), categoryId, from, to, std::move(description)));
}
