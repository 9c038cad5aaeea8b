# CRM contacts, the sales section's first tab: a search, the company's page, its editor and its key
# figures. From the tab bar, two Tabs (past the workflow state) reach the search field; three Tabs
# (search button, cross) reach the list. The contact page opens with the keyboard on "Edit
# contact"; past call, e-mail and map stands "Key figures and statistics".
tour_open_entry 1 || true
if tour_open_entry 4; then
  tour_key Tab Tab
  tour_type "Kessler"
  tour_key Return
  sleep 2
  tour_shot contacts-search
  tour_key Tab Tab Tab Down Return
  sleep 1.5
  tour_shot contact-company
  tour_key Return
  sleep 1
  tour_shot contact-edit
  # The editor asks before it is left: Shift+Tab moves to "Ja", Space presses it; the keyboard
  # is back on "Edit contact".
  tour_key Escape
  tour_key shift+Tab space
  sleep 1
  tour_key Tab Tab Tab Tab space
  sleep 2
  tour_shot contact-statistics
  tour_key Escape
  tour_key Escape
fi
