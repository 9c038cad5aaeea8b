#pragma once

#include "navigation/navigator.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

class AppScaffold;
class QToolButton;

// The settings location ("/settings"), stacked on the page it was opened from. Until the
// preferences arrive it holds only the title bar with the back button and the module
// placeholder.
class SettingsScreen : public Page {
    Q_OBJECT
public:
    explicit SettingsScreen(ProviderContainer &container, QWidget *parent = nullptr);

    AppScaffold *scaffold() const { return m_scaffold; }
    QToolButton *backButton() const { return m_back; }

    QString pageName() const override { return QStringLiteral("/settings"); }

private:
    ProviderContainer &m_container;
    AppScaffold *m_scaffold;
    QToolButton *m_back;
};
