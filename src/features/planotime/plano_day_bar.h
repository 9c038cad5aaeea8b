#pragma once

// The bar above the time-recording day: previous and next day, the day as title, "Today"
// (disabled on today) and "Date" (a picker five years either way). Ctrl+Left and Ctrl+Right
// move a day. Every change goes to the selected-day value.

#include "platform/providers/providers.h"

#include <QDate>
#include <QWidget>

class AppDateBar;
class AppDateBarButton;

class PlanoDayBar : public QWidget {
    Q_OBJECT
public:
    explicit PlanoDayBar(ProviderContainer &container, QWidget *parent = nullptr);

    AppDateBar *bar() const { return m_bar; }
    AppDateBarButton *todayButton() const { return m_today; }
    AppDateBarButton *dateButton() const { return m_pick; }

private:
    void select(QDate day);
    void show(QDate day);
    QCoro::Task<> pickDay();

    ProviderContainer &m_container;
    AppDateBar *m_bar;
    AppDateBarButton *m_today;
    AppDateBarButton *m_pick;
    QDate m_day;
};
