# Sales and its tabs.
if tour_open_entry 4; then
  tour_tabs sales
fi
