#pragma once

// The login form (route "/login"): tenant code, user name and password, prefilled from the kept
// credentials. A kept password cannot be shown: the eye button returns only once it is deleted.
// Logging in goes through the AuthController; the router leaves the screen once the user is
// logged in, so success needs nothing here.

#include "features/login/auth_state.h"
// The navigator too: Page::navigator() needs its complete type wherever a page header is compiled.
#include "navigation/navigator.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class AppInputField;
class AppPrimaryButton;
class DotsProgress;
class QCheckBox;
class QLabel;

class LoginScreen : public Page {
    Q_OBJECT
public:
    explicit LoginScreen(ProviderContainer &container, QWidget *parent = nullptr);

    AppInputField *clientCodeField() const { return m_clientCode; }
    AppInputField *usernameField() const { return m_username; }
    AppInputField *passwordField() const { return m_password; }
    QCheckBox *saveCheckBox() const { return m_save; }
    AppPrimaryButton *loginButton() const { return m_loginButton; }

    // Logs in with the entries, or names the first missing one in an alert.
    void submit();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<> prefill();
    // The eye button comes back once a filled-in password was deleted.
    void allowRevealOnceEmptied(const QString &password);
    void showState(const AuthState &state);
    void showLoginError(const QString &message);
    QString missingEntryMessage(const QString &clientCode, const QString &username, const QString &password) const;

    ProviderContainer &m_container;
    AppInputField *m_clientCode;
    AppInputField *m_username;
    AppInputField *m_password;
    AppPrimaryButton *m_loginButton;
    DotsProgress *m_progress;
    QLabel *m_progressText;
    QCheckBox *m_save;
    bool m_busy = false;
    // The last (error, generic error) pair shown; a new pair opens the alert.
    std::pair<std::optional<QString>, bool> m_shownError;
};
