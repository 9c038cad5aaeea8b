# Time recording and its tabs.
if tour_open_entry 3; then
  tour_tabs time-recording
fi
