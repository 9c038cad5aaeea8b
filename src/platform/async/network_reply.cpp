/*
 * Waits for the finished signal only when it has not yet fired.
 */
#include "platform/async/network_reply.h"

#include <qcoro/qcorosignal.h>

QCoro::Task<> awaitFinished(QNetworkReply *reply) {
    if (reply->isFinished())
        co_return;
    co_await qCoro(reply, &QNetworkReply::finished);
}
