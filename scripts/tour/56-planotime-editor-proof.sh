# Time recording's entry editor and the proof of activity. From the day's tab bar, Tab passes
# the day bar and the attendance buttons to the job time's "+", which opens the editor on a new
# entry with the keyboard on the job; Down picks the next job, whose employee and activity
# follow. Past them, the shift and the type, begin and end are chosen by the hour in their
# pickers (the minute stays); Ctrl+Enter saves.
tour_open_entry 1 || true
if tour_open_entry 3; then
  sleep 1
  tour_key Tab Tab Tab Tab Tab Tab Tab space
  sleep 2
  tour_key Down
  sleep 1.5
  tour_key Tab Tab Tab Tab Tab space
  sleep 0.5
  tour_type 06
  tour_key Return
  tour_key Tab space
  sleep 0.5
  tour_type 07
  tour_key Return
  tour_shot planotime-editor
  tour_key ctrl+Return
  sleep 2
  # The saved entry starts before the demo's running one at 08:00, so it is the first row: the
  # menu key on it offers edit, confirm and delete; "Confirm" opens the proof with the keyboard
  # on the signer's name. Leaving asks first; "Yes" is left of the focused "No".
  tour_open_entry 1 || true
  tour_open_entry 3 || true
  sleep 1
  tour_key Tab Tab Tab Tab Tab Tab Tab Tab Tab Down Menu
  tour_key Down Return
  sleep 2
  tour_type "Jonas Berger"
  tour_shot planotime-proof
  tour_key Escape
  tour_key Tab space
  sleep 1
fi
