#pragma once

#include "navigation/navigator.h"
#include "navigation/page.h"

class AppScaffold;
class QToolButton;

// The settings location ("/settings"), stacked on the page it was opened from. Until the
// preferences arrive it holds only the title bar with the back button and the module
// placeholder.
class SettingsScreen : public Page {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget *parent = nullptr);

    AppScaffold *scaffold() const { return m_scaffold; }
    QToolButton *backButton() const { return m_back; }

    QString pageName() const override { return QStringLiteral("/settings"); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AppScaffold *m_scaffold;
    QToolButton *m_back;
};
