#include "observability/sentry_dsn.h"

std::optional<SentryDsn> SentryDsn::parse(const QString &text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty() || url.userName().isEmpty())
        return std::nullopt;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString project = path.mid(slash + 1);
    // A path with no slash has no project part, just as a DSN with no path has none.
    if (slash < 0 || project.isEmpty())
        return std::nullopt;

    SentryDsn dsn;
    dsn.publicKey = url.userName();
    dsn.projectId = project;
    dsn.envelopeUrl.setScheme(url.scheme());
    dsn.envelopeUrl.setHost(url.host());
    // port() is -1 when the text has no port, which leaves the port unset.
    dsn.envelopeUrl.setPort(url.port());
    dsn.envelopeUrl.setPath(path.left(slash) + QStringLiteral("/api/") + project +
                            QStringLiteral("/envelope/"));
    return dsn;
}
