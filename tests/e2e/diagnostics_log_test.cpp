// The diagnostics log after a failed login, a login and a save: it names the requests with their
// results, and nothing in it gives away the password, a token, the user name or the tenant code.

#include "app_fixture.h"

#include "app/diagnostics_start.h"
#include "data/contact_providers.h"
#include "features/login/login_screen.h"
#include "infrastructure/network/request_type.h"
#include "platform/diagnostics/diagnostics_log.h"
#include "support/run_task.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QDir>
#include <QFile>

namespace app_testing {
namespace {

using testing_support::runTask;

// TearDown runs the app fixture's teardown first and only then uninstalls the diagnostics log by
// passing null.
class DiagnosticsLogTest : public AppFixture {
protected:
    void TearDown() override {
        AppFixture::TearDown();
        installDiagnosticsLog(nullptr);
    }

    // Reads logs/brantel.log under the test's data folder. A missing or unreadable file yields an
    // empty string, so the contains checks fail and print that empty log.
    QString logText() const {
        QFile file(QDir(dataFolder.path()).filePath(QStringLiteral("logs/brantel.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// The log is started before start(), so the start-up line is recorded. The wrong password is the
// real one with "-falsch" appended. Both that and the real password are later checked as absent.
TEST_F(DiagnosticsLogTest, KeepsNoSecretOrIdentityThroughAFailedLoginALoginAndASave) {
    reporter = std::make_shared<SentryService>(SentryOptions());
    startDiagnosticsLog(dataFolder.path());
    const planocloud::DemoLogin &login = demoLogin("m.keller");
    start();

    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    LoginScreen *form = current<LoginScreen>();
    ASSERT_NE(form, nullptr);
    const QString wrongPassword = text(login.password) + QStringLiteral("-falsch");
    // Types tenant, user name and the wrong password into their fields, in that order, before
    // clicking login.
    for (auto [field, value] : {std::pair{form->clientCodeField(), text(login.tenant)},
                                std::pair{form->usernameField(), text(login.username)},
                                std::pair{form->passwordField(), wrongPassword}})
        QTest::keyClicks(field->lineEdit(), value);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    ModalOverlay *alert = nullptr;
    // Scans every ModalOverlay under the app and keeps the last visible one. The wait ends as soon
    // as any overlay shows.
    ASSERT_TRUE(waitUntil([&] {
        for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
            if (overlay->isVisible())
                alert = overlay;
        return alert != nullptr;
    })) << "the failed login shows no message";
    alert->dismiss();

    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    const std::shared_ptr<ApiClient> client = app->container().read(apiClientProvider);
    const QString token = client->session()->token;
    ASSERT_FALSE(token.isEmpty());

    const std::shared_ptr<ContactService> contacts = app->container().read(contactServiceProvider);
    const ContactList list = runTask(contacts->getContactList());
    ASSERT_FALSE(list.contacts.isEmpty());
    runTask(contacts->setContact(list.contacts.first()));

    // The log is read only after the save, so one text covers the failed login, the login and the
    // save.
    const QString log = logText();
    const QString saveKind = wireNameText(RequestType::setContact);
    EXPECT_TRUE(log.contains(QStringLiteral("start"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("request LOGIN "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("request %1 ").arg(saveKind))) << log.toStdString();
    // A duration in milliseconds followed by the HTTP status is expected on some request line.
    EXPECT_TRUE(log.contains(QStringLiteral(" ms result 200"))) << log.toStdString();
    // Each secret or identity is searched case-insensitively, so a name written in another case
    // would still fail the test.
    for (const QString &hidden : {text(login.password), wrongPassword, token, text(login.username), text(login.tenant)})
        EXPECT_FALSE(log.contains(hidden, Qt::CaseInsensitive)) << hidden.toStdString() << " in\n" << log.toStdString();
}

} // namespace
} // namespace app_testing
