# The settings in English, chosen by keyboard: Shift+Tab from the home page's tabs reaches the
# settings button; on the settings, from the back button past the logout and the two display
# options to the language entries. A German tour returns to German afterwards.
tour_open_entry 1 || true
tour_key shift+Tab space
sleep 0.5
tour_key Tab Tab Tab Tab Tab Return
sleep 0.5
tour_shot settings-english
if [ "${LANGUAGE:-de}" != en ]; then
  tour_key shift+Tab Return
fi
tour_key Escape
