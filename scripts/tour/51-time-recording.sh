# Time recording: the day with its controls and lists, then the working-time overview, then
# the remaining tabs.
if tour_open_entry 3; then
  sleep 1
  tour_shot planotime-day
  tour_key Right
  sleep 1
  tour_shot planotime-week
  tour_key Left
  tour_tabs time-recording
fi
