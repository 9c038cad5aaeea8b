#pragma once

#include <QWidget>

class AppHeading;

// The first tab of the home page: a greeting by the time of day with the user's name.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(QWidget *parent = nullptr);

    QString greetingText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateGreeting();

    AppHeading *m_greeting;
    QString m_fullName;
};
