#pragma once

#include <QWidget>

class QLabel;

// The top of the login and preload screens: "Willkommen bei" / "Welcome to" (22) centred above
// the app logo (120 high).
class WelcomeHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int logoHeight = 120;

    explicit WelcomeHeader(QWidget *parent = nullptr);

protected:
    // The logo is scaled for the screen the header appears on.
    void showEvent(QShowEvent *event) override;

private:
    void showLogo();

    QLabel *m_welcome;
    QLabel *m_logo;
};

// "Version: " and the app version, small and grey.
QString versionText(const QString &appVersion);
