#pragma once

// The app's one door to the maker's error-reporting service: a small client of Sentry's envelope
// protocol. It reports errors (with a hint naming the place) and server refusals, attaches the
// user, the tenant code and the latest page changes to every report, keeps reports of uncaught
// errors on disk until the next start, and never throws to its callers. Reports leave, and crash
// files are written, without any secret of the run (password, tokens, PIN), whatever text
// carried them.

#include "observability/error_description.h"
#include "observability/sentry_options.h"
#include "observability/sentry_scope.h"
#include "platform/error_reporter.h"
#include "platform/http/http_client.h"
#include "platform/known_secrets.h"
#include "platform/navigation_observer.h"

#include <QJsonObject>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <mutex>

class SentryTransport;

class SentryService final : public ErrorReporter, public std::enable_shared_from_this<SentryService> {
public:
    // Without an HTTP client one with the default options is built.
    explicit SentryService(SentryOptions options, std::shared_ptr<HttpClient> http = nullptr);
    ~SentryService() override;

    // False when the DSN is empty or malformed: then nothing is ever sent or written.
    bool isEnabled() const { return m_transport != nullptr; }
    const SentryOptions &options() const { return m_options; }

    // Becomes the process-wide error reporter, captures uncaught errors (std::terminate, Qt's
    // fatal messages) and sends what an earlier run left on disk.
    void start();
    // Starts reporting, then runs the app; an error escaping the runner is reported and rethrown.
    QCoro::Task<> run(std::function<QCoro::Task<>()> appRunner);

    // Both may be called from any thread; off the UI thread the returned task is already done.
    QCoro::Task<> reportError(std::exception_ptr error, QString hint, QString stack) override;
    QCoro::Task<> reportServerError(QString message, QString requestType, QString responseCode) override;

    // An empty name changes nothing.
    void setUser(const QString &username);
    // The tag "customercode", trimmed; an empty code changes nothing.
    void setCustomerCode(const QString &code);
    // Removes the user; the tenant code stays.
    void clearUser();
    // Reports are scrubbed of every secret the holder knows at report time; the run's holder
    // unless another is given.
    void scrubSecretsOf(std::shared_ptr<const KnownSecrets> secrets);

    // Page changes become breadcrumbs and, sampled at the trace rate, page-load traces.
    std::shared_ptr<NavigationObserver> navigatorObserver();
    void recordNavigation(const QString &kind, const QString &from, const QString &to);

    // For an uncaught error, when sending is no longer possible: writes the report to the crash
    // folder at once.
    void writeCrashReport(const ErrorDescription &error, const QString &stack,
                          const QString &mechanism) noexcept;
    // Sends and removes the reports an earlier run wrote; completes when all were handed over.
    QCoro::Task<> sendPendingCrashReports();

private:
    // Adds the scope and removes the secrets; the second with the lock already held.
    QJsonObject completed(QJsonObject event) const;
    QJsonObject completedLocked(QJsonObject event, const QStringList &secrets) const;
    QCoro::Task<> submit(QJsonObject event);
    void tracePageLoad(const QString &page);

    SentryOptions m_options;
    std::unique_ptr<SentryTransport> m_transport;
    // Lives on the thread that created the service (the UI thread); reports from other threads
    // are handed to it.
    std::unique_ptr<QObject> m_home;

    mutable std::mutex m_mutex;
    SentryScope m_scope;
    std::shared_ptr<const KnownSecrets> m_secrets = runSecrets();
};
