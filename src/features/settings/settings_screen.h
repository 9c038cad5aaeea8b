#pragma once

#include "navigation/navigator.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

class AppScaffold;
class QScrollArea;
class QToolButton;
class SettingsLanguageBox;
class SettingsLockBox;
class SettingsDesktopBox;
class SettingsPreferencesBox;
class SettingsProfileBox;

// The settings location ("/settings"), stacked on the page it was opened from: the profile with
// the logout, the display options, the language and the app lock. Tab walks the controls in
// reading order and scrolls each into view.
class SettingsScreen : public Page {
    Q_OBJECT
public:
    explicit SettingsScreen(ProviderContainer &container, QWidget *parent = nullptr);

    AppScaffold *scaffold() const { return m_scaffold; }
    QToolButton *backButton() const { return m_back; }
    QScrollArea *scrollArea() const { return m_scroll; }
    SettingsProfileBox *profileBox() const { return m_profile; }
    SettingsPreferencesBox *preferencesBox() const { return m_preferences; }
    SettingsLanguageBox *languageBox() const { return m_language; }
    SettingsLockBox *lockBox() const { return m_lock; }
    SettingsDesktopBox *desktopBox() const { return m_desktop; }

    QString pageName() const override { return QStringLiteral("/settings"); }

private:
    ProviderContainer &m_container;
    AppScaffold *m_scaffold;
    QToolButton *m_back;
    QScrollArea *m_scroll;
    SettingsProfileBox *m_profile;
    SettingsPreferencesBox *m_preferences;
    SettingsLanguageBox *m_language;
    SettingsLockBox *m_lock;
    SettingsDesktopBox *m_desktop;
};
