# Documents and absences of the business cockpit: a document's page, the absence requests the
# configuration offers, and the request page. The section opens with the keyboard on its tabs.
tour_open_entry 1 || true
if tour_open_entry 2; then
  # The documents tab (fourth); Tab passes the menu and settings buttons and the card's search
  # button to the list, where Down and Enter open a document.
  tour_key Right Right Right
  tour_key Tab Tab Tab Tab Tab Down Return
  sleep 1
  tour_shot document-detail
  tour_key Escape
  tour_open_entry 1 || true
  tour_open_entry 2 || true
  # The absences tab (fifth): past the menu and settings buttons and the month bar's four buttons
  # to "Actions".
  tour_key Right Right Right Right
  sleep 1
  tour_key Tab Tab Tab Tab Tab Tab Tab Tab space
  sleep 0.5
  tour_shot absence-actions
  # The first kind of request opens its page; nothing entered, so Escape leaves at once.
  tour_key Return
  sleep 0.5
  tour_shot absence-request
  tour_key Escape
fi
