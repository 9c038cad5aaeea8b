#pragma once

// The settings' profile box: who is logged in, where the app keeps its data, the version, the
// logout and, for diagnostic users, a test error for the error collector.

#include "features/settings/app_storage_info.h"
#include "models/current_user.h"
#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <qcoro/qcorotask.h>

#include <optional>

class AppPrimaryButton;
class AppText;
class QFrame;

class SettingsProfileBox : public AppContainerWithTitle {
    Q_OBJECT
public:
    explicit SettingsProfileBox(ProviderContainer &container, QWidget *parent = nullptr);

    AppPrimaryButton *logoutButton() const { return m_logout; }
    AppPrimaryButton *testErrorButton() const { return m_testError; }
    QString portalLine() const;
    QString versionLine() const;

    QCoro::Task<> logout();
    QCoro::Task<> sendTestError();

private:
    SettingsProfileBox(ProviderContainer &container, QWidget *body, QWidget *parent);

    void refresh();

    ProviderContainer &m_container;
    std::optional<CurrentUser> m_user;
    std::optional<AppStorageInfo> m_storage;
    AppText *m_loggedInAs;
    AppText *m_fullName;
    AppText *m_username;
    QFrame *m_line;
    AppText *m_userId;
    AppText *m_portal;
    AppText *m_folder;
    AppText *m_database;
    AppText *m_version;
    AppPrimaryButton *m_logout;
    AppPrimaryButton *m_testError;
};
