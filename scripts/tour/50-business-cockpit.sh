# The business cockpit and its tabs.
if tour_open_entry 2; then
  tour_tabs business-cockpit
fi
