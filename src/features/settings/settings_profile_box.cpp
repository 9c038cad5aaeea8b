/*
 * Shows the logged-in user, the app's storage locations and the version, together with a logout
 * button and a test-error button that appears only for diagnostic users. The constructor builds a
 * fixed column of texts and watches two providers, the auth state and the storage info. Each
 * change stores its value in m_user or m_storage and then calls refresh, which rebuilds every text
 * and visibility from those two fields and from the version provider. Logout and the test error
 * run as detached coroutines that check an ObjectGuard after their awaits before touching the
 * widget.
 */
#include "features/settings/settings_profile_box.h"

#include "brantel_build_config.h"
#include "features/login/auth_controller.h"
#include "l10n/l10n.h"
#include "observability/sentry_service_provider.h"
#include "observability/stack_trace.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// One shared fixed width keeps the two buttons lined up.
constexpr int kSettingsProfileButtonWidth = 220;

} // namespace

SettingsProfileBox::SettingsProfileBox(ProviderContainer &container, QWidget *parent)
    : SettingsProfileBox(container, new QWidget, parent) {}

SettingsProfileBox::SettingsProfileBox(ProviderContainer &container, QWidget *body, QWidget *parent)
    : AppContainerWithTitle(QString(), body, 12, Sizing::content, parent), m_container(container),
      m_loggedInAs(new AppText(QString(), AppTextVariant::light)), m_fullName(new AppText(QString(), AppTextVariant::title)),
      m_username(new AppText(QString(), AppTextVariant::light)), m_line(new QFrame),
      m_userId(new AppText(QString(), AppTextVariant::light)), m_portal(new AppText(QString(), AppTextVariant::light)),
      m_folder(new AppText(QString(), AppTextVariant::light)), m_database(new AppText(QString(), AppTextVariant::light)),
      m_version(new AppText(QString(), AppTextVariant::light)), m_logout(new AppPrimaryButton),
      m_testError(new AppPrimaryButton(QStringLiteral("Testfehler senden"))) {
    setObjectName(QStringLiteral("profileBox"));
    m_portal->setObjectName(QStringLiteral("portalLine"));
    m_version->setObjectName(QStringLiteral("versionLine"));
    m_logout->setObjectName(QStringLiteral("logoutButton"));
    m_testError->setObjectName(QStringLiteral("testErrorButton"));
    // A plain horizontal frame serves as the separator between the user's name lines and the ID
    // and storage lines.
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Plain);
    // A QFrame line is painted with the palette's WindowText role, so that role carries the
    // hairline colour.
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::WindowText, BrantelColors::hairline);
    m_line->setPalette(linePalette);
    // The folder and portal lines can be selected and copied with the mouse.
    for (AppText *text : {m_folder, m_portal})
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_logout->setFixedWidth(kSettingsProfileButtonWidth);
    m_testError->setFixedWidth(kSettingsProfileButtonWidth);
    // The test button's label is fixed, so its debug name is set once here; the logout label is
    // translated and gets its debug name in refresh.
    DebugName::set(m_testError, debugLabel("AppPrimaryButton", m_testError->label()));

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // This list sets the reading order from top to bottom, and with it the Tab order of the
    // selectable texts.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_loggedInAs, m_fullName, m_username, m_line, m_userId,
                                                            m_portal, m_folder, m_database, m_version})
        column->addWidget(widget);
    column->addSpacing(8);
    column->addWidget(m_logout);
    column->addWidget(m_testError);

    connect(m_logout, &QPushButton::clicked, this, [this] { startDetached(logout(), QStringLiteral("settings:logout")); });
    connect(m_testError, &QPushButton::clicked, this,
            [this] { startDetached(sendTestError(), QStringLiteral("settings:testerror")); });
    // Both watches end in refresh, so a change from either provider redraws the whole box from the
    // latest user and storage info.
    container.watch(this, authControllerProvider, [this](const AuthState &state) {
        m_user = state.user;
        refresh();
    });
    container.watch(this, appStorageInfoProvider, [this](const AsyncValue<AppStorageInfo> &info) {
        // When the async value holds no data, m_storage keeps its previous value and the last
        // known paths stay on screen.
        if (const AppStorageInfo *loaded = info.valueOrNull())
            m_storage = *loaded;
        refresh();
    });
    // refresh also sets every translated text, so a language change simply reruns it.
    retranslateWith(this, [this] { refresh(); });
}

// isVisibleTo(this) judges the line relative to the box, so this works even while the box itself
// is not shown; a hidden line yields an empty string instead of text left over from an earlier
// value.
QString SettingsProfileBox::portalLine() const { return m_portal->isVisibleTo(this) ? m_portal->text() : QString(); }

QString SettingsProfileBox::versionLine() const { return m_version->isVisibleTo(this) ? m_version->text() : QString(); }

void SettingsProfileBox::refresh() {
    setTitle(tr("My Profile"));
    m_loggedInAs->setText(tr("Logged in as"));
    // Without a user, the name, username, separator and ID are hidden; their old texts remain but
    // are not shown.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_fullName, m_username, m_line, m_userId})
        widget->setVisible(m_user.has_value());
    if (m_user) {
        m_fullName->setText(m_user->fullName);
        m_username->setText(m_user->username);
        m_userId->setText(tr("User ID: ") + QString::number(m_user->userId));
    }
    // A portal URL made only of whitespace counts as none; for example "  " hides the line even
    // though storage info exists.
    m_portal->setVisible(m_storage && !m_storage->portalUrl.trimmed().isEmpty());
    m_folder->setVisible(m_storage.has_value());
    m_database->setVisible(m_storage.has_value());
    if (m_storage) {
        m_portal->setText(tr("Portal-URL: ") + m_storage->portalUrl);
        m_folder->setText(QStringLiteral("Storage: ") + m_storage->documentsFolder);
        m_database->setText(tr("Database: %1").arg(m_storage->databaseFileName));
    }
    // The version is read rather than watched, so its line changes only when one of the watches or
    // a language change triggers refresh.
    const QString version = m_container.read(appVersionProvider);
    m_version->setText(QStringLiteral("Version: ") + version);
    m_version->setVisible(!version.isEmpty());
    m_logout->setLabel(tr("Log out"));
    DebugName::set(m_logout, debugLabel("AppPrimaryButton", m_logout->label()));
    // Visible only with a user whose username isDiagnosticUser accepts against the build's marker;
    // with no user it stays hidden.
    m_testError->setVisible(m_user && isDiagnosticUser(m_user->username, QString::fromUtf8(buildconfig::diagnosticUserMarker)));
}

QCoro::Task<> SettingsProfileBox::logout() {
    ObjectGuard guard(this);
    ConfirmOptions options;
    options.title = tr("Log out");
    options.icon = MaterialIcons::logout;
    options.yesLabel = tr("Yes, log out now");
    // The dialog awaits the user's answer, and the box may be destroyed in the meantime, so the
    // guard is checked before m_container is used.
    const bool confirmed = co_await AppDialog::confirm(this, tr("Do you really want to log out?"), options);
    if (!guard || !confirmed)
        co_return;
    const auto controller = m_container.read(authControllerProvider.notifier());
    // After this await nothing on the box is touched, so no second guard check is needed.
    co_await controller->logout();
}

QCoro::Task<> SettingsProfileBox::sendTestError() {
    ObjectGuard guard(this);
    // A real exception object is built so the reporter receives an error of the same kind as one
    // that was thrown, together with the current stack trace.
    const std::exception_ptr error =
        std::make_exception_ptr(std::runtime_error("Testfehler, von Hand aus den Einstellungen ausgeloest"));
    const std::shared_ptr<SentryService> reporter = m_container.read(sentryServiceProvider);
    co_await reporter->reportError(error, QStringLiteral("demo"), captureStackTrace(0));
    // The confirmation appears only if the box survived the report.
    if (guard)
        AppSnackbar::show(this, QStringLiteral("Testfehler an Korvex gesendet."));
}
