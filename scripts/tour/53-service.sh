# Service and its tabs.
if tour_open_entry 5; then
  tour_tabs service
fi
