# Service and its tabs.
if tour_open_entry 5; then
  tour_tabs service
  # Yesterday's report of the welding inspection: opened afresh the keyboard is on the tabs; Tab
  # reaches the previous-day arrow. Ctrl+F, then past the search buttons to the jobs, Enter on
  # the first presses its report button, and Enter picks the early shift.
  tour_open_entry 1 || true
  if tour_open_entry 5; then
    tour_key Tab space
    sleep 1
    tour_key ctrl+f Tab Tab Tab Down Return
    tour_shot service-shift
    tour_key Return
    sleep 1.5
    tour_shot service-report
    # A new work part: the first part, 10 checked and 8 good (the defective count follows).
    tour_key ctrl+n
    tour_key Down Tab Tab
    tour_type 10
    tour_key Tab
    tour_type 8
    tour_shot service-part-editor
    # On through the other counts, the texts and the times to "Add defect".
    tour_key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
    sleep 0.5
    tour_key Down Tab
    tour_type 2
    tour_shot service-defect-editor
    tour_key ctrl+s
    tour_key ctrl+s
    sleep 1.5
    tour_shot service-report-saved
    tour_key Escape
  fi
fi
