#pragma once

#include <QNetworkReply>

#include <qcoro/qcorotask.h>

// Resumes when the reply has finished (at once when it already has). Qt's finished signal is
// the one event every reply emits, success or failure.
QCoro::Task<> awaitFinished(QNetworkReply *reply);
