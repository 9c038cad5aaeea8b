# The business cockpit's activities. What's New lists the newest announcement first: the demo
# user's own, which he may edit. From the tab bar, Tab passes both cards' filters and the title
# bar's buttons to the announcements list. Home first, so that opening the cockpit changes what
# the window shows.
tour_key ctrl+1
if tour_open_entry 2; then
  tour_key Tab Tab Tab Tab Tab Down Return
  sleep 1
  tour_shot activity-read
  tour_key ctrl+e
  tour_shot activity-edit-rich
  # Stored untouched: the body goes back byte for byte and the page closes; Escape leaves a page
  # that was only read.
  tour_key ctrl+s
  sleep 1
  tour_key Escape
fi
# A new note from the business cockpit's notes tab: Ctrl+N opens the page in edit mode with the
# subject focused; Ctrl+S stores it and the page closes back to the list. Home first, so that
# opening the cockpit changes what the window shows.
tour_key ctrl+1
if tour_open_entry 2; then
  tour_key Right Right
  tour_key ctrl+n
  tour_type "Rueckruf Stadtwerke: Termin Kondensatableiter"
  tour_shot note-new
  tour_key ctrl+s
  sleep 1
  tour_shot note-saved
fi
