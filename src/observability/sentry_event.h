#pragma once

// Sentry events and the envelope they travel in, as JSON.

#include "observability/error_description.h"
#include "observability/sentry_options.h"
#include "observability/sentry_scope.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// An exception event. `stack` holds one frame per line, innermost first; `mechanism` says how
// the error was caught ("generic" for reported errors, "std::terminate" for uncaught ones).
QJsonObject exceptionEvent(const ErrorDescription &error, const QString &stack, const QString &mechanism,
                           bool handled);
QJsonObject messageEvent(const QString &message);
// A finished page-load trace.
QJsonObject transactionEvent(const QString &name, const QDateTime &start, const QDateTime &end);

// Adds the identity, release, environment, user, tags and breadcrumbs. Tags already on the event
// win over the scope's.
void applyScope(QJsonObject &event, const SentryScope &scope, const SentryOptions &options);

// Replaces every occurrence of a secret in the event's texts by "[Filtered]".
void scrubSecrets(QJsonObject &event, const QStringList &secrets);

// The envelope with the event as its only item ("event", or "transaction" for a trace).
QByteArray envelopeOf(const QJsonObject &event);
