# Sales and its tabs; each list searched and a detail opened from it. From the tab bar, four Tabs
# (menu, settings, time-recording bar) reach a tab's search field; from there three Tabs (search
# button, cross) reach the list, and four Shift+Tabs lead back to the tab bar.
tour_sales_search() {
  tour_key Tab Tab Tab Tab
  tour_type "$1"
  tour_key Return
  sleep 2
  tour_shot "$2"
}

if tour_open_entry 4; then
  tour_tabs sales
  tour_key Left Left
  tour_sales_search "VC-" opportunities-search
  tour_key Tab Tab Tab Down Return
  sleep 1
  tour_shot opportunity-detail
  # The edit action has the focus. The edit page asks before it is left: Shift+Tab moves to
  # "Ja", Space presses it.
  tour_key space
  sleep 1
  tour_shot opportunity-edit
  tour_key Escape
  tour_key shift+Tab space
  sleep 1
  tour_key Escape
  sleep 1
  # Home and back opens the section afresh, the keyboard on its first tab.
  tour_open_entry 1 || true
  tour_open_entry 4 || true
  tour_key Right Right
  tour_sales_search "Druckluft" offers-search
  tour_key shift+Tab shift+Tab shift+Tab shift+Tab Right
  tour_sales_search "Wartung" jobs-search
  tour_key Tab Tab Tab Down Return
  sleep 1
  tour_shot job-detail
  tour_key Escape
fi
