#pragma once

#include "platform/providers/providers.h"

// Which tab the home page opens on: 0 the dashboard, 1 the calendar. Read once when the home
// page opens, which then sets it back to 0; a screen that sends the user home to the calendar
// sets it to 1 first.
class HomeInitialTab : public StateNotifier<int> {
public:
    HomeInitialTab() : StateNotifier<int>(0) {}

    void set(int tab) { setState(tab); }
};

extern const StateNotifierProvider<HomeInitialTab, int> homeInitialTabProvider;

inline constexpr int homeDashboardTab = 0;
inline constexpr int homeCalendarTab = 1;
