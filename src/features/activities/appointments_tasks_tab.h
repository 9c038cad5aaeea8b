#pragma once

#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QWidget>

class AppFloatingActionButton;
class AppHeading;
class AppPrimaryButton;
class AppText;
class CockpitListCard;
class QTimer;
class QVBoxLayout;

// The business cockpit's appointments and tasks: the time and date of now, the way to the
// calendar, the user's open appointments and tasks in two cards, and the button that creates one.
class AppointmentsTasksTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit AppointmentsTasksTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    CockpitListCard *appointmentsCard() const { return m_appointments; }
    CockpitListCard *tasksCard() const { return m_tasks; }
    AppPrimaryButton *calendarButton() const { return m_calendar; }
    AppFloatingActionButton *createButton() const { return m_create; }
    QString clockText() const;
    QString dateText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateClock();
    void sizeCards();
    void openCalendar();

    ProviderContainer &m_container;
    AppHeading *m_clock;
    AppText *m_date;
    AppPrimaryButton *m_calendar;
    CockpitListCard *m_appointments;
    CockpitListCard *m_tasks;
    QVBoxLayout *m_cards;
    AppFloatingActionButton *m_create;
    QTimer *m_minute;
};
