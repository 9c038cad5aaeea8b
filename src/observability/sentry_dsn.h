#pragma once

// The error-report endpoint in Sentry's DSN form: scheme://publickey@host[:port][/path]/project.

#include <QString>
#include <QUrl>

#include <optional>

struct SentryDsn {
    QString publicKey;
    QString projectId;
    // Where envelopes are posted: scheme://host[:port][/path]/api/<project>/envelope/
    QUrl envelopeUrl;

    // None when the text is empty or not a DSN.
    static std::optional<SentryDsn> parse(const QString &text);
};
