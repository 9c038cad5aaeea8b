#include "login_fixture.h"

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "infrastructure/network/server_exceptions.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "infrastructure/storage/windows_app_storage.h"
#include "observability/error_description.h"
#include "observability/sentry_service.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <array>

namespace login_testing {
namespace {

// Confines the app-data folder to a test folder while it lives.
class AppDataOverride {
public:
    explicit AppDataOverride(const QString &folder)
        : m_wasSet(qEnvironmentVariableIsSet(WindowsAppStorage::baseFolderVariable())),
          m_previous(qgetenv(WindowsAppStorage::baseFolderVariable())) {
        qputenv(WindowsAppStorage::baseFolderVariable(), folder.toUtf8());
    }
    ~AppDataOverride() {
        if (m_wasSet)
            qputenv(WindowsAppStorage::baseFolderVariable(), m_previous);
        else
            qunsetenv(WindowsAppStorage::baseFolderVariable());
    }
    AppDataOverride(const AppDataOverride &) = delete;
    AppDataOverride &operator=(const AppDataOverride &) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};

// Every file below the folder, by path, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

// The secret as it would lie in a file: UTF-8 or UTF-16 in either byte order.
bool holds(const QByteArray &bytes, const QString &secret) {
    const auto utf16 = [&](bool bigEndian) {
        QByteArray encoded;
        for (const QChar c : secret) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            encoded.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return encoded;
    };
    return bytes.contains(secret.toUtf8()) || bytes.contains(utf16(false)) || bytes.contains(utf16(true));
}

void waitForReports(const planocloud::Simulator &sim, std::size_t count) {
    QDeadlineTimer deadline(10000);
    while (sim.errorReports().size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class SecretsAtRest : public LoginFixture {
protected:
    SecretsAtRest() {
        // The error reporter as the app sets it up, sending to the test server's collector and
        // keeping crash reports in the app-data folder.
        AppArguments::set(AppArguments::get() << QStringLiteral("--error-dsn=") + text(sim.errorReportDsn()));
        sentry = std::make_shared<SentryService>(SentryOptions::fromBuild());
        sentry->start();
    }
    ~SecretsAtRest() override { installErrorReporter(nullptr); }

    testing_support::TempFolder home;
    AppDataOverride appData{home.path()};
    std::shared_ptr<SentryService> sentry;
};

TEST_F(SecretsAtRest, NeitherPasswordNorTokenNorPinLiesInAFileOrAReport) {
    const QString pin = QStringLiteral("583920");
    QStringList secrets = {password, pin};
    QMap<QString, QByteArray> whileOpen;
    {
        // The app's own database in the app-data folder; only the secure store is the test's.
        ProviderContainer container;
        container.overrideWith(secureStoreProvider, secureStore);
        const auto service = container.read(loginServiceProvider);
        const auto appSession = container.read(appSessionProvider);

        runTask(service->performLogin(tenant, password, true, QStringLiteral("m.keller")));
        secrets << appSession->token;
        sentry->setUser(appSession->username);
        sentry->setCustomerCode(appSession->clientCode);
        runTask(secureStore->writeLockPin(pin));
        runTask(service->loadConfigData());

        // Failures that reach the reporter while the user is logged in.
        sim.faults().failRequest("demo", "GET_ZRWKP_CONFIGDATA", "500", "Konfiguration defekt", 1);
        EXPECT_THROW(runTask(service->loadConfigData()), PlanoCloudException);
        sim.faults().malformedXml("demo", "GET_ZRWKP_CONFIGDATA", 1);
        try {
            runTask(service->loadConfigData());
        } catch (...) {
            runTask(errorReporter()->reportError(std::current_exception(), QStringLiteral("loadConfigData"),
                                                 QString()));
        }
        sentry->writeCrashReport({QStringLiteral("std::runtime_error"), QStringLiteral("abgestürzt")},
                                 QString(), QStringLiteral("test"));

        // An expired token renewed on the way, then the next start's session check.
        sim.faults().expireTokens("demo");
        EXPECT_EQ(runTask(container.read(apiClientProvider)->send(RequestGetConfigData())).responseCode(),
                  QStringLiteral("200"));
        secrets << appSession->token;
        EXPECT_TRUE(runTask(service->checkLoggedIn()).has_value());

        waitForReports(sim, 3);
        whileOpen = filesBelow(home.path());
    }
    const QMap<QString, QByteArray> afterClose = filesBelow(home.path());

    // The checks below would pass on nothing: make sure there is something to look at.
    const QString databaseFile = QDir(WindowsAppStorage::instance().appDataFolder())
                                     .filePath(QString::fromLatin1(AppDatabase::fileName));
    ASSERT_TRUE(afterClose.contains(databaseFile));
    EXPECT_TRUE(holds(afterClose.value(databaseFile), QStringLiteral("m.keller")));
    EXPECT_TRUE(std::any_of(afterClose.keyBegin(), afterClose.keyEnd(),
                            [](const QString &path) { return path.endsWith(QLatin1String(".envelope")); }));
    const std::vector<planocloud::ErrorReport> reports = sim.errorReports();
    ASSERT_GE(reports.size(), 3u);
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const auto &report) { return report.contains("Konfiguration defekt"); }));
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const auto &report) { return report.contains("ROH"); }));

    for (const QString &secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        for (const QMap<QString, QByteArray> *files :
             std::array<const QMap<QString, QByteArray> *, 2>{&whileOpen, &afterClose}) {
            for (auto file = files->cbegin(); file != files->cend(); ++file)
                EXPECT_FALSE(holds(file.value(), secret)) << file.key().toStdString();
        }
        for (const planocloud::ErrorReport &report : reports)
            EXPECT_FALSE(holds(QByteArray::fromStdString(report.body), secret)) << report.body;
    }
}

// A portal script that prints a warning after its answer: the login answer cannot be read, and the
// report of that failure carries the start of the answer, where the token stands.
TEST_F(SecretsAtRest, AnUnreadableLoginAnswerLeavesNoTokenOrPasswordInAReportOrAFile) {
    std::exception_ptr failure;
    {
        ProviderContainer container;
        container.overrideWith(secureStoreProvider, secureStore);
        sim.faults().trailingText("demo", "LOGIN", 1);
        try {
            runTask(container.read(loginServiceProvider)->performLogin(tenant, password, true,
                                                                       QStringLiteral("m.keller")));
        } catch (...) {
            failure = std::current_exception();
        }
        ASSERT_TRUE(failure);
        EXPECT_THROW(std::rethrow_exception(failure), ResponseFormatException);
        // Reported as the login form reports it, and kept on disk as an uncaught error would be.
        runTask(errorReporter()->reportError(failure, QStringLiteral("login"), QString()));
        sentry->writeCrashReport(describeError(failure), QString(), QStringLiteral("test"));
        waitForReports(sim, 1);
    }
    const QMap<QString, QByteArray> files = filesBelow(home.path());
    const std::vector<planocloud::ErrorReport> reports = sim.errorReports();

    // The server issued a token (64 hexadecimal digits) in the answer the client could not read.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains("<response_data2>[Filtered]</response_data2>")) << reports[0].body;
    EXPECT_TRUE(reports[0].contains("Cannot modify header information")) << reports[0].body;
    EXPECT_TRUE(std::any_of(files.keyBegin(), files.keyEnd(),
                            [](const QString &path) { return path.endsWith(QLatin1String(".envelope")); }));
    const QRegularExpression token(QStringLiteral("[0-9a-fA-F]{64}"));
    for (const planocloud::ErrorReport &report : reports) {
        EXPECT_FALSE(token.match(QString::fromStdString(report.body)).hasMatch()) << report.body;
        EXPECT_FALSE(holds(QByteArray::fromStdString(report.body), password)) << report.body;
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        EXPECT_FALSE(token.match(QString::fromLatin1(file.value())).hasMatch()) << file.key().toStdString();
        EXPECT_FALSE(holds(file.value(), password)) << file.key().toStdString();
    }
}

} // namespace
} // namespace login_testing
