# Login: the form as it opens, filled with "Anmeldedaten speichern" ticked, then the home page
# with the app-lock recommendation that a first login with kept data brings.
sleep 4
tour_shot login
# The form opens with the cursor in the tenant field.
tour_type "$DEMO_TENANT"
xdotool key Tab
tour_type "$DEMO_USER"
xdotool key Tab
tour_type "$DEMO_PASSWORD"
# Past the button to the check box.
tour_key Tab Tab space
tour_shot login-filled
xdotool key Return
if ! tour_wait_for_shell 30; then
  tour_shot login-failed
  tour_fail "the login did not reach the home page"
fi
sleep 2
tour_shot home-first-login
# "OK" declines the recommendation; the home page keeps the keyboard on its tabs.
tour_key Escape
