#pragma once

// The bar above the working-time overview: previous and next week, the calendar week as title
// (with its days in windows at least 400 wide), "Today" (disabled in this week) and "Date" (a
// picker with the Monday preselected). Ctrl+Left and Ctrl+Right move a week.

#include "platform/providers/providers.h"

#include <QDate>
#include <QWidget>

class AppDateBar;
class AppDateBarButton;
class WindowWidthWatch;

class PlanoWeekBar : public QWidget {
    Q_OBJECT
public:
    explicit PlanoWeekBar(ProviderContainer &container, QWidget *parent = nullptr);

    AppDateBar *bar() const { return m_bar; }
    AppDateBarButton *todayButton() const { return m_today; }

private:
    void shift(int weeks);
    void show(QDate day);
    QCoro::Task<> pickWeek();

    ProviderContainer &m_container;
    AppDateBar *m_bar;
    AppDateBarButton *m_today;
    AppDateBarButton *m_pick;
    WindowWidthWatch *m_window;
    QDate m_day;
};
