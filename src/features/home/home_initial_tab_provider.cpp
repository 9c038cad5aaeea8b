/*
 * Defines the provider; its notifier starts at tab 0, the dashboard.
 */
#include "features/home/home_initial_tab_provider.h"

const StateNotifierProvider<HomeInitialTab, int> homeInitialTabProvider{
    "homeInitialTabProvider", [](Ref &) { return std::make_shared<HomeInitialTab>(); }};
