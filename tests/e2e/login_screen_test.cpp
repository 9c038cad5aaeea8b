/*
 * Drives the login form against the test server. Missing entries must be named locally with no
 * request sent, and Enter with padded entries must log in. A busy login must ignore further
 * presses, and refused, failed and unencrypted logins must each get their own alert.
 * LoginScreenTest starts the app and waits for the logged-out status before building the screen in
 * its own window. nextAlert reads and closes each alert so the next can be awaited. exposureOf
 * checks whether a password field's text can be shown or copied.
 */
#include "e2e/auth_fixture.h"

#include "features/login/login_screen.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/dots_progress.h"
#include "ui_kit/theme/brantel_theme.h"

#include "support/save_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>

using namespace auth_testing;
using feature_testing::dialogText;
using feature_testing::openDialog;

namespace {

class LoginScreenTest : public AuthFixture {
protected:
    // German is set in the constructor so the expected texts match. Tests that need English switch
    // language before showing the screen.
    LoginScreenTest() { ActiveLanguage::instance().set(QStringLiteral("de")); }

    // The form as the router shows it once the start-up check found no session.
    LoginScreen &showScreen() {
        // The screen is built only after the start-up check reports logged out, and it is parented
        // to the test window.
        startApp();
        EXPECT_TRUE(waitForStatus(AuthStatus::loggedOut));
        screen = new LoginScreen(*app, &window);
        window.resize(480, 800);
        screen->resize(window.size());
        window.show();
        return *screen;
    }

    // Clearing first means fill replaces any earlier text, including prefilled credentials.
    void type(AppInputField *field, const QString &text) {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }

    void fill(const QString &clientCode, const QString &user, const QString &secret) {
        type(screen->clientCodeField(), clientCode);
        type(screen->usernameField(), user);
        type(screen->passwordField(), secret);
    }

    // The text of the next login alert, which is then closed with its button.
    QString nextAlert() {
        // Returns "<no alert>" if none appears, so the expectation prints something readable. The
        // QPointer lets the wait end whether the overlay was hidden or deleted by its button.
        ModalOverlay *overlay = nullptr;
        if (!waitUntil([&] { return (overlay = openDialog(window)) != nullptr; }))
            return QStringLiteral("<no alert>");
        const QString text = dialogText(*overlay);
        QTest::mouseClick(overlay->findChild<AppPrimaryButton *>(), Qt::LeftButton);
        const QPointer<ModalOverlay> closing(overlay);
        waitUntil([&] { return !closing || !closing->isVisible(); });
        return text;
    }

    QWidget window;
    QPointer<LoginScreen> screen;
};

struct MissingEntryCase {
    const char *name;
    const char *clientCode;
    const char *user;
    const char *secret;
    const char *message;
};

class MissingEntryTest : public LoginScreenTest, public testing::WithParamInterface<MissingEntryCase> {};

// Discovery and login must both stay at zero requests. The password field must keep exactly what
// was typed.
TEST_P(MissingEntryTest, NamesTheFirstMissingEntryAndAsksNobody) {
    const MissingEntryCase &c = GetParam();
    showScreen();
    fill(QString::fromUtf8(c.clientCode), QString::fromUtf8(c.user), QString::fromUtf8(c.secret));
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    const QString alert = nextAlert();
    EXPECT_TRUE(alert.contains(QStringLiteral("Fehler bei der Anmeldung"))) << alert.toStdString();
    EXPECT_TRUE(alert.contains(QString::fromUtf8(c.message))) << alert.toStdString();
    EXPECT_EQ(sim.requestCount("DISCOVERY"), 0);
    EXPECT_EQ(sim.requestCount("LOGIN"), 0);
    EXPECT_EQ(screen->passwordField()->text(), QString::fromUtf8(c.secret)) << "the entries stay";
}

// Fields holding only spaces count as missing. With everything empty, the tenant message comes
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingEntryTest,
    testing::Values(
        MissingEntryCase{"TenantFirst", "", "", "", "Sie haben keinen Kundennamen angegeben."},
        MissingEntryCase{"BlankUsername", "demo", "  ", "secret", "Sie haben keinen Benutzernamen angegeben."},
        MissingEntryCase{"BlanksOnlyPassword", "demo", "m.keller", "   ", "Sie haben kein Kennwort angegeben."}),
    [](const testing::TestParamInfo<MissingEntryCase> &info) { return std::string(info.param.name); });

// Spaces pad every entry, and Enter is pressed in the user name field. One LOGIN request and no
// alert show the entries were trimmed.
TEST_F(LoginScreenTest, EnterInAnyFieldLogsInWithTrimmedEntries) {
    showScreen();
    fill(QStringLiteral(" demo "), QStringLiteral(" m.keller "), QStringLiteral(" ") + password + QStringLiteral(" "));
    QTest::keyClick(screen->usernameField()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedIn));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(openDialog(window), nullptr);
}

// Login answers are delayed by 800 ms. The second click and the Enter during that time must not
// add a request, so the count stays 1.
TEST_F(LoginScreenTest, WhileBusyTheButtonIsDisabledAndTheProgressShows) {
    showScreen();
    sim.faults().delay("", "LOGIN", std::chrono::milliseconds(800));
    fill(tenant, username, password);
    auto *dots = screen->findChild<DotsProgress *>();
    ASSERT_NE(dots, nullptr);
    EXPECT_TRUE(dots->isHidden());

    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return authState().busy; }));
    EXPECT_FALSE(screen->loginButton()->isEnabled());
    EXPECT_FALSE(dots->isHidden());
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);

    ASSERT_TRUE(waitForStatus(AuthStatus::loggedIn));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
}

// The same wrong password is sent twice. Each refusal shows its own alert with identical text, two
// LOGIN requests are made, and the button is usable again.
TEST_F(LoginScreenTest, TwoRefusalsWithTheSameMessageShowTheAlertTwice) {
    showScreen();
    fill(tenant, username, QStringLiteral("wrong password"));
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);
    const QString first = nextAlert();
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);
    const QString second = nextAlert();
    EXPECT_TRUE(first.contains(QStringLiteral("Fehler bei der Anmeldung"))) << first.toStdString();
    EXPECT_EQ(first, second);
    EXPECT_EQ(sim.requestCount("LOGIN"), 2);
    EXPECT_TRUE(screen->loginButton()->isEnabled());
}

// Discovery answers 503, and Enter is pressed as the keypad key in the tenant field. This yields
// the generic English text.
TEST_F(LoginScreenTest, AFailedConnectionShowsTheGenericText) {
    ActiveLanguage::instance().set(QStringLiteral("en"));
    showScreen();
    sim.faults().httpStatus("", "DISCOVERY", 503);
    fill(tenant, username, password);
    QTest::keyClick(screen->clientCodeField()->lineEdit(), Qt::Key_Enter);
    const QString alert = nextAlert();
    EXPECT_TRUE(alert.contains(QStringLiteral("Login error"))) << alert.toStdString();
    EXPECT_TRUE(alert.contains(QStringLiteral("Login failed. Please check the connection and try again.")))
        << alert.toStdString();
    // The report goes after the alert, in the background; it still arrives (and is not left in
    // flight when the test ends).
    EXPECT_EQ(reportsWithHint("login"), 1);
}

// Plain http to another host would carry the password readable on the way: refused before
// anything is sent.
TEST_F(LoginScreenTest, AnUnencryptedPortalIsRefusedWithItsOwnMessageAndNothingSent) {
    // Discovery is answered once with an http portal address. No LOGIN follows, and
    // reportsWithHint("login", 500) finds nothing.
    showScreen();
    sim.admin().setPortalAddress("demo", "http://portal.example.com/p%pv%/demo/interfaces/planocloud_zrwkp_v%iv%.php");
    fill(tenant, username, password);
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);
    const QString alert = nextAlert();
    EXPECT_TRUE(alert.contains(QStringLiteral("Die Verbindung zum Portal ist nicht verschlüsselt.")))
        << alert.toStdString();
    EXPECT_EQ(sim.requestCount("DISCOVERY"), 1);
    EXPECT_EQ(sim.requestCount("LOGIN"), 0);
    EXPECT_EQ(reportsWithHint("login", 500), 0);
}

// Logging in with keep set and then out leaves credentials kept. Text typed into the tenant field
// before the prefill arrives survives it, while user name and password are filled. A fresh,
// untouched screen gets the kept tenant.
TEST_F(LoginScreenTest, PrefillsKeptCredentialsButKeepsATypedTenantCode) {
    startApp();
    runTask(auth()->login(tenant, password, true, username));
    runTask(auth()->logout());

    screen = new LoginScreen(*app, &window);
    type(screen->clientCodeField(), QStringLiteral("other"));
    ASSERT_TRUE(waitUntil([&] { return screen->saveCheckBox()->isChecked(); }));
    EXPECT_EQ(screen->clientCodeField()->text(), QStringLiteral("other"));
    EXPECT_EQ(screen->usernameField()->text(), username);
    EXPECT_EQ(screen->passwordField()->text(), password);

    auto *untouched = new LoginScreen(*app, &window);
    ASSERT_TRUE(waitUntil([&] { return untouched->saveCheckBox()->isChecked(); }));
    EXPECT_EQ(untouched->clientCodeField()->text(), tenant);
}

// How the password field's text can leave it: shown by the eye button, or copied.
struct PasswordExposure {
    // True when the echo mode is Normal after the eye was pressed, if there was one.
    bool revealed;
    // Empty when the clipboard still holds the marker text set before copying.
    QString copied;
    bool eyeOffered;
};

// Presses the eye if it is visible. It then sets a marker on the clipboard and tries copy() as
// well as Ctrl+C on the selected text. Any clipboard change is reported as copied.
PasswordExposure exposureOf(AppInputField &field) {
    auto *eye = field.findChild<QToolButton *>();
    PasswordExposure exposure{false, QString(), eye && !eye->isHidden()};
    if (exposure.eyeOffered)
        QTest::mouseClick(eye, Qt::LeftButton);
    exposure.revealed = field.lineEdit()->echoMode() == QLineEdit::Normal;
    QApplication::clipboard()->setText(QStringLiteral("clipboard before"));
    field.lineEdit()->selectAll();
    field.lineEdit()->copy();
    QTest::keyClick(field.lineEdit(), Qt::Key_C, Qt::ControlModifier);
    field.lineEdit()->deselect();
    exposure.copied = QApplication::clipboard()->text() == QStringLiteral("clipboard before")
                          ? QString()
                          : QApplication::clipboard()->text();
    return exposure;
}

// A kept password is prefilled with no eye, is not revealed and cannot be copied. Even
// setTextHidden(false) leaves it hidden.
TEST_F(LoginScreenTest, AKeptPasswordCannotBeShownOrCopiedUntilItIsDeleted) {
    startApp();
    runTask(auth()->login(tenant, password, true, username));
    runTask(auth()->logout());
    screen = new LoginScreen(*app, &window);
    window.resize(480, 800);
    screen->resize(window.size());
    window.show();
    AppInputField &field = *screen->passwordField();
    ASSERT_TRUE(waitUntil([&] { return field.text() == password; }));

    const PasswordExposure filled = exposureOf(field);
    EXPECT_FALSE(filled.eyeOffered);
    EXPECT_FALSE(filled.revealed);
    EXPECT_TRUE(filled.copied.isEmpty()) << filled.copied.toStdString();
    field.setTextHidden(false);
    EXPECT_TRUE(field.isTextHidden()) << "not even by the field's own switch";
    ASSERT_EQ(field.text(), password);

    // Deleted key by key, then shown: undoing must not bring the kept password back in clear.
    field.lineEdit()->setFocus();
    field.lineEdit()->end(false);
    // One backspace per character from the end empties the field, which the next assertion checks.
    for (qsizetype i = 0; i < password.size(); ++i)
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    ASSERT_TRUE(field.text().isEmpty());
    QTest::keyClicks(field.lineEdit(), QStringLiteral("typed"));
    const PasswordExposure typed = exposureOf(field);
    EXPECT_TRUE(typed.eyeOffered);
    EXPECT_TRUE(typed.revealed);
    EXPECT_EQ(typed.copied, QStringLiteral("typed")) << "what the user typed is theirs";
    // Twenty undo steps are applied. None of them may restore the kept password in the field.
    for (int i = 0; i < 20; ++i)
        field.lineEdit()->undo();
    EXPECT_FALSE(field.text().contains(password)) << field.text().toStdString();
}

} // namespace

namespace {

// The form while a login waits for the server, in both languages, for a look by eye.
TEST_F(LoginScreenTest, BusyScreenshot) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // The app theme is applied so the shots look like the app.
    BrantelTheme::build().applyTo(*qApp);
    showScreen();
    // The form follows the window through both sizes of a shot.
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    // Longer than both shots of a language take.
    sim.faults().delay("", "LOGIN", std::chrono::milliseconds(5000));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        fill(tenant, username, password);
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return authState().busy; }));
        testing_support::saveScreen(screen, QStringLiteral("login_busy"));
        ASSERT_TRUE(waitForStatus(AuthStatus::loggedIn));
        runTask(auth()->logout());
    }
}

} // namespace
