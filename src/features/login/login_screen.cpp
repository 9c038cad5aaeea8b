/*
 * Builds the login page: a scroll area holding a welcome header and a centred card with the three
 * entry fields, the button, the progress display, the save box and the version. The page follows
 * authControllerProvider, showing progress while a login is busy and a dialog for each new error,
 * and hands checked entries to AuthController::login. Kept credentials arrive asynchronously and
 * fill only empty fields, and a kept password cannot be revealed until the field has been emptied.
 */
#include "features/login/login_screen.h"

#include "data/session_providers.h"
#include "features/login/auth_controller.h"
#include "features/login/welcome_header.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_card.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/dots_progress.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/text_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = 25;
constexpr int cardMaxWidth = 550;
constexpr int cardPadding = 20;

} // namespace

LoginScreen::LoginScreen(ProviderContainer &container, QWidget *parent)
    : Page(parent), m_container(container), m_clientCode(new AppInputField(QStringLiteral("Mandant"), MaterialIcons::business_center)),
      m_username(new AppInputField(QString(), MaterialIcons::person)),
      m_password(new AppInputField(QString(), MaterialIcons::key, true)), m_loginButton(new AppPrimaryButton),
      m_progress(new DotsProgress), m_progressText(new QLabel), m_save(new QCheckBox) {
    setObjectName(QStringLiteral("LoginScreen"));

    auto *instruction = new QLabel;
    instruction->setWordWrap(true);
    setTextLook(instruction, 14, QFont::Bold, BrantelColors::darkText);
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progressText->setWordWrap(true);
    setTextLook(m_progressText, 12, QFont::Bold, BrantelColors::accent);
    auto *version = new AppText(versionText(m_container.read(appSessionProvider)->appVersion),
                                AppTextVariant::light, Qt::AlignRight | Qt::AlignVCenter);

    auto *form = new QWidget;
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(12);
    formLayout->addWidget(instruction);
    formLayout->addWidget(m_clientCode);
    formLayout->addWidget(m_username);
    formLayout->addWidget(m_password);
    formLayout->addSpacing(4);
    formLayout->addWidget(m_loginButton);
    formLayout->addWidget(m_progress, 0, Qt::AlignHCenter);
    formLayout->addWidget(m_progressText);
    formLayout->addWidget(m_save);
    formLayout->addWidget(version);

    auto *card = new AppCard(form, cardPadding);
    card->setObjectName(QStringLiteral("loginCard"));
    PanelLook cardLook = PanelLooks::card();
    cardLook.topRadius = cardLook.bottomRadius = 8;
    card->setLook(cardLook);
    card->setMaximumWidth(cardMaxWidth);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("loginContent"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    contentLayout->setSpacing(20);
    contentLayout->addWidget(new WelcomeHeader);
    // Centred, yet as wide as the page allows up to the maximum: the card takes nearly all the
    // width until it reaches its maximum, the stretches beside it the rest.
    auto *cardRow = new QHBoxLayout;
    cardRow->addStretch(1);
    cardRow->addWidget(card, 1000);
    cardRow->addStretch(1);
    contentLayout->addLayout(cardRow);
    contentLayout->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // Both kept transparent so the scaffold's background shows through the scroll area.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto *scaffold = new AppScaffold(QString(), scroll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    retranslateWith(this, [=, this] {
        scaffold->titleBar()->setTitle(tr("Log In"));
        instruction->setText(tr("Please log in with your access data."));
        m_username->setLabel(tr("Username"));
        m_password->setLabel(tr("Password"));
        m_loginButton->setLabel(tr("Log In"));
        m_progressText->setText(tr("Logging in, please wait..."));
        m_save->setText(tr("Save login data"));
    });

    connect(m_loginButton, &QAbstractButton::clicked, this, &LoginScreen::submit);
    // Each text change checks whether a hidden kept password was just cleared.
    connect(m_password->lineEdit(), &QLineEdit::textChanged, this, &LoginScreen::allowRevealOnceEmptied);
    setTabOrder(m_clientCode->lineEdit(), m_username->lineEdit());
    setTabOrder(m_username->lineEdit(), m_password->lineEdit());
    setTabOrder(m_password->lineEdit(), m_loginButton);
    setTabOrder(m_loginButton, m_save);
    // Focusing the page focuses the client code until prefill picks another field.
    setFocusProxy(m_clientCode->lineEdit());

    const AuthState current = m_container.read(authControllerProvider);
    // Seeded with the error already present, so an error from before this page existed does not
    // open a dialog; the first showState then only updates the busy indicators.
    m_shownError = {current.error, current.genericError};
    showState(current);
    m_container.listen(this, authControllerProvider, [this](const AuthState &state) { showState(state); });

    startDetached(prefill(), QStringLiteral("login/savedCredentials"));
}

QCoro::Task<> LoginScreen::prefill() {
    // Tells whether the page was destroyed while the credentials were loading.
    const ObjectGuard guard(this);
    const std::shared_ptr<LoginService> service = m_container.read(loginServiceProvider);
    const SavedCredentials saved = co_await service->savedCredentials();
    if (!guard)
        co_return;
    // What the user typed before the kept data arrived wins over it.
    const bool typedNothing = m_clientCode->text().isEmpty() && m_username->text().isEmpty()
                              && m_password->text().isEmpty();
    // typedNothing was taken before these fills. The client code is filled whether or not saving
    // was chosen; the user name and password only when it was.
    if (m_clientCode->text().isEmpty())
        m_clientCode->setText(saved.clientCode);
    if (saved.save) {
        if (m_username->text().isEmpty())
            m_username->setText(saved.username);
        if (m_password->text().isEmpty() && !saved.password.isEmpty()) {
            // A kept password is for logging in, not for reading: whoever holds the device may
            // not be the one who typed it.
            m_password->setRevealAllowed(false);
            // Reveal is switched off before the text is set, so the kept password is never shown,
            // not even briefly.
            m_password->setText(saved.password);
        }
        m_save->setChecked(true);
    }
    if (!typedNothing)
        co_return;
    // Start where typing is still needed.
    QWidget *first = m_loginButton;
    // Example: a kept client code and user name without a password put focus on the password; all
    // three filled put it on the login button.
    for (AppInputField *field : {m_clientCode, m_username, m_password}) {
        if (field->text().isEmpty()) {
            first = field->lineEdit();
            break;
        }
    }
    setFocusProxy(first);
    const QWidget *focused = QApplication::focusWidget();
    // Focus moves only when nothing has focus or the default client-code field has it, so a field
    // the user chose is left alone.
    if (!focused || focused == m_clientCode->lineEdit())
        first->setFocus();
}

void LoginScreen::allowRevealOnceEmptied(const QString &password) {
    // Acts only when the field was emptied while reveal is off, which means the kept password was
    // erased; any other change returns here.
    if (!password.isEmpty() || m_password->isRevealAllowed())
        return;
    // Setting the text drops the field's undo steps, which could bring the kept password back
    // once it shows in clear.
    m_password->setText(QString());
    m_password->setRevealAllowed(true);
}

void LoginScreen::keyPressEvent(QKeyEvent *event) {
    // The fields, the check box and the button leave Enter to the form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        submit();
        return;
    }
    Page::keyPressEvent(event);
}

// Checked in form order, so only the first missing entry is named; for example, an empty client
// code and an empty password report the client code.
QString LoginScreen::missingEntryMessage(const QString &clientCode, const QString &username,
                                         const QString &password) const {
    if (clientCode.isEmpty())
        return tr("You have not entered a client name.");
    if (username.isEmpty())
        return tr("You have not provided a username.");
    if (password.isEmpty())
        return tr("You have not provided a password.");
    return {};
}

void LoginScreen::submit() {
    // While a login is busy, further Enter presses and clicks are ignored.
    if (m_busy)
        return;
    const QString clientCode = m_clientCode->text().trimmed();
    const QString username = m_username->text().trimmed();
    // All three entries, the password included, are trimmed before both the check and the login.
    const QString password = m_password->text().trimmed();
    if (const QString missing = missingEntryMessage(clientCode, username, password); !missing.isEmpty()) {
        showLoginError(missing);
        return;
    }
    // The login runs detached; its outcome comes back only through the state listener.
    const std::shared_ptr<AuthController> auth = m_container.read(authControllerProvider.notifier());
    startDetached(auth->login(clientCode, password, m_save->isChecked(), username), QStringLiteral("login"));
}

void LoginScreen::showState(const AuthState &state) {
    m_busy = state.busy;
    m_loginButton->setEnabled(!state.busy);
    m_progress->setVisible(state.busy);
    m_progressText->setVisible(state.busy);

    // Only a change of the error pair opens a dialog, so busy-only updates do not repeat it; the
    // same refusal twice still shows twice, because login clears the error in between.
    std::pair<std::optional<QString>, bool> error{state.error, state.genericError};
    if (error == m_shownError)
        return;
    m_shownError = error;
    // A refusal text, even an empty one, is shown as given; the generic text stands only when
    // there is no refusal.
    if (error.first)
        showLoginError(*error.first);
    else if (error.second)
        showLoginError(tr("Login failed. Please check the connection and try again."));
}

void LoginScreen::showLoginError(const QString &message) {
    // Detached, so the state listener returns before the dialog is closed.
    startDetached(AppDialog::info(this, tr("Login error"), message), QStringLiteral("login/alert"));
}
