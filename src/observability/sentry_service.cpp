/*
 * Implements the error reporter. Each report becomes a JSON event; under the mutex it is completed
 * with the shared scope (user, tags, breadcrumbs) and scrubbed of the current secrets. It is then
 * wrapped as an envelope and handed to the transport on the home object's thread, and calls from
 * other threads are posted there. Uncaught errors are written by writeCrashReport as envelope
 * files, which the next start() sends and deletes. Without a transport (unparsable or unencrypted
 * DSN) nothing is sent or written, though errors still reach the diagnostics log.
 */
#include "observability/sentry_service.h"

#include "brantel_build_config.h"
#include "observability/crash_capture.h"
#include "observability/sentry_dsn.h"
#include "observability/sentry_event.h"
#include "observability/sentry_navigation_observer.h"
#include "observability/sentry_transport.h"
#include "platform/async/start_detached.h"
#include "platform/diagnostics/diagnostics_log.h"
#include "platform/http/network_http_client.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <iostream>

namespace {

// Crash files are named "<event_id>.envelope", and sendPendingCrashReports picks up exactly the
// files with this suffix.
constexpr const char *crashFileSuffix = ".envelope";

// An already finished task, returned wherever nothing is sent, so callers can always await the
// result.
QCoro::Task<> done() {
    co_return;
}

std::unique_ptr<SentryTransport> transportFor(const SentryOptions &options,
                                              std::shared_ptr<HttpClient> http) {
    const std::optional<SentryDsn> dsn = SentryDsn::parse(options.dsn);
    if (!dsn)
        return nullptr;
    // Reports carry the user's name and tenant: never readable on the way.
    if (!NetworkHttpClient::isSecureEnough(dsn->envelopeUrl)) {
        std::cerr << "The connection to the error-report address is not encrypted: no reports are sent."
                  << std::endl;
        // An unencrypted address leaves the service disabled, exactly as a malformed DSN does.
        return nullptr;
    }
    return std::make_unique<SentryTransport>(
        *dsn, http ? std::move(http) : std::make_shared<NetworkHttpClient>(),
        QStringLiteral("brantel.native/") + QString::fromUtf8(buildconfig::versionName));
}

} // namespace

// m_transport is built from m_options after the move, which relies on m_options being declared
// before m_transport.
SentryService::SentryService(SentryOptions options, std::shared_ptr<HttpClient> http)
    : m_options(std::move(options)), m_transport(transportFor(m_options, std::move(http))),
      m_home(std::make_unique<QObject>()) {
}

SentryService::~SentryService() {
    removeCrashCapture(this);
}

void SentryService::start() {
    // Installed even when disabled, so errors still reach the diagnostics log; shared_from_this()
    // requires that a shared_ptr already owns the service.
    installErrorReporter(shared_from_this());
    if (!isEnabled())
        return;
    installCrashCapture(this);
    startDetached(sendPendingCrashReports(), DetachedErrorHandler());
}

QCoro::Task<> SentryService::run(std::function<QCoro::Task<>()> appRunner) {
    start();
    // The error is captured here and reported after the catch block, because co_await may not
    // appear inside a handler.
    std::exception_ptr failure;
    try {
        QCoro::Task<> app = appRunner();
        co_await app;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        QCoro::Task<> report = reportError(failure, QStringLiteral("app"), QString());
        co_await report;
        // Rethrown only after the report was handed over, so the caller of run() still sees the
        // original error.
        std::rethrow_exception(failure);
    }
}

QCoro::Task<> SentryService::reportError(std::exception_ptr error, QString hint, QString stack) {
    try {
        const ErrorDescription description = describeError(error);
        // Logged before the enabled check, so a disabled reporter still records every error
        // locally.
        if (const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog())
            log->error(description.type, description.message);
        if (!isEnabled())
            return done();
        QJsonObject event = exceptionEvent(description, stack, QStringLiteral("generic"), true);
        // Set on the event itself, so in applyScope it wins over any scope tag of the same name.
        event.insert(QStringLiteral("tags"), QJsonObject{{QStringLiteral("hinweis"), hint}});
        return submit(completed(std::move(event)));
    } catch (...) {
        // A failure while building the report is swallowed, and the caller gets a finished task.
        return done();
    }
}

QCoro::Task<> SentryService::reportServerError(QString message, QString requestType, QString responseCode) {
    try {
        if (const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog())
            log->error(QStringLiteral("refusal %1 %2").arg(requestType, responseCode), message);
        if (!isEnabled())
            return done();
        QJsonObject event = messageEvent(message);
        event.insert(QStringLiteral("tags"), QJsonObject{{QStringLiteral("response_code"), responseCode},
                                                         {QStringLiteral("request_type"), requestType}});
        return submit(completed(std::move(event)));
    } catch (...) {
        return done();
    }
}

void SentryService::setUser(const QString &username) {
    if (username.isEmpty())
        return;
    if (const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog())
        log->conceal(username);
    std::lock_guard lock(m_mutex);
    m_scope.user = username;
}

void SentryService::setCustomerCode(const QString &code) {
    // For example, "  ab12 " is stored as "ab12"; a code made only of whitespace leaves any
    // earlier code in place.
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return;
    if (const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog())
        log->conceal(trimmed);
    std::lock_guard lock(m_mutex);
    m_scope.tags.insert(QStringLiteral("customercode"), trimmed);
}

void SentryService::clearUser() {
    std::lock_guard lock(m_mutex);
    m_scope.user.reset();
}

void SentryService::scrubSecretsOf(std::shared_ptr<const KnownSecrets> secrets) {
    std::lock_guard lock(m_mutex);
    // A null holder means going back to runSecrets(), the holder m_secrets starts with.
    m_secrets = secrets ? std::move(secrets) : runSecrets();
}

std::shared_ptr<NavigationObserver> SentryService::navigatorObserver() {
    return std::make_shared<SentryNavigationObserver>(weak_from_this());
}

void SentryService::recordNavigation(const QString &kind, const QString &from, const QString &to) {
    {
        // The scope is changed under the mutex because completed() reads it from any reporting
        // thread; past 100 breadcrumbs the oldest is dropped.
        std::lock_guard lock(m_mutex);
        m_scope.addBreadcrumb({QDateTime::currentDateTimeUtc(), QStringLiteral("navigation"), kind,
                               QJsonObject{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}}});
    }
    // Only pushes and replacements start a page-load trace, named after the page now shown.
    if (kind != QLatin1String("pop"))
        tracePageLoad(to);
}

void SentryService::tracePageLoad(const QString &page) {
    // generateDouble() lies in [0,1), so at rate 0.2 about one change in five is traced, at 0 none
    // and at 1 all.
    if (!isEnabled() || QRandomGenerator::global()->generateDouble() >= m_options.tracesSampleRate)
        return;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // The page has loaded once the event loop is idle again after the change.
    QTimer::singleShot(0, m_home.get(), [weak = weak_from_this(), page, start] {
        // The weak pointer turns a trace scheduled just before destruction into a no-op, and with
        // m_home as context the call is skipped once that object is gone.
        if (const auto self = weak.lock())
            startDetached(
                self->submit(self->completed(transactionEvent(page, start, QDateTime::currentDateTimeUtc()))),
                DetachedErrorHandler());
    });
}

QJsonObject SentryService::completed(QJsonObject event) const {
    std::lock_guard lock(m_mutex);
    // The secret list is taken at report time, so secrets learned after setup are scrubbed as
    // well.
    return completedLocked(std::move(event), m_secrets->forms());
}

QJsonObject SentryService::completedLocked(QJsonObject event, const QStringList &secrets) const {
    // The scope is applied before scrubbing, so user names and breadcrumbs added by applyScope are
    // scrubbed too.
    applyScope(event, m_scope, m_options);
    scrubSecrets(event, secrets);
    return event;
}

QCoro::Task<> SentryService::submit(QJsonObject event) {
    QByteArray envelope = envelopeOf(event);
    // On the home thread the transport's own task is returned, so the caller can await delivery.
    if (QThread::currentThread() == m_home->thread())
        return m_transport->send(std::move(envelope));
    // The transport is used from one thread only, so other threads post the send there; the
    // envelope was already built on the calling thread.
    QMetaObject::invokeMethod(
        m_home.get(),
        [weak = weak_from_this(), envelope = std::move(envelope)]() mutable {
            if (const auto self = weak.lock())
                startDetached(self->m_transport->send(std::move(envelope)), DetachedErrorHandler());
        },
        Qt::QueuedConnection);
    return done();
}

void SentryService::writeCrashReport(const ErrorDescription &error, const QString &stack,
                                     const QString &mechanism) noexcept {
    if (!isEnabled() || m_options.crashFolder.isEmpty())
        return;
    try {
        // A crash may strike while the lock is held; a report that cannot be scrubbed is not kept.
        std::unique_lock lock(m_mutex, std::try_to_lock);
        // std::mutex is not recursive: if this thread held it when the error struck, waiting here
        // would hang the ending process.
        if (!lock.owns_lock())
            return;
        const std::optional<QStringList> secrets = m_secrets->formsIfFree();
        if (!secrets)
            return;
        const QJsonObject event = completedLocked(exceptionEvent(error, stack, mechanism, false), *secrets);
        // Released before the disk work, so other threads are not held up.
        lock.unlock();
        // Only the user may look into the folder; the report itself is for the user only, too.
        QDir().mkpath(m_options.crashFolder);
        QFile::setPermissions(m_options.crashFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // half-written report never appears under its final name.
        QSaveFile file(QDir(m_options.crashFolder)
                           .filePath(event.value(QStringLiteral("event_id")).toString() +
                                     QLatin1String(crashFileSuffix)));
        if (file.open(QIODevice::WriteOnly)) {
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            file.write(envelopeOf(event));
            file.commit();
        }
    } catch (...) {
        // Nothing more can be done for a process that is ending.
    }
}

QCoro::Task<> SentryService::sendPendingCrashReports() {
    if (!isEnabled() || m_options.crashFolder.isEmpty())
        co_return;
    // Keeps the service alive across the awaits, since the task is started detached and no caller
    // holds it.
    const auto keepAlive = shared_from_this();
    const QDir folder(m_options.crashFolder);
    const QStringList names =
        folder.entryList({QLatin1String("*") + QLatin1String(crashFileSuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray envelope = file.readAll();
        file.close();
        // Removed before sending: a report that fails to leave is dropped like any other.
        file.remove();
        // Each report is awaited before the next, so a large backlog never takes more than one
        // slot of the transport's queue.
        QCoro::Task<> sending = m_transport->send(std::move(envelope));
        co_await sending;
    }
}
