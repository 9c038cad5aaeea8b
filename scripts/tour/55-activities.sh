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
