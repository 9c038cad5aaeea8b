# Time recording: the day with its controls and lists, then the working-time overview, then
# the remaining tabs; last the status bar's sheet (Shift+Tab from the tabs reaches the bar).
if tour_open_entry 3; then
  sleep 1
  tour_shot planotime-day
  tour_key Right
  sleep 1
  tour_shot planotime-week
  tour_key Left
  tour_tabs time-recording
  tour_key shift+Tab
  tour_key Return
  tour_shot planotime-bar-sheet
  tour_key Escape
fi
