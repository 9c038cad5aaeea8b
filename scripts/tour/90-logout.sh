# Logout through the drawer, from a fresh home page: menu button, End (the logout entry), Enter.
tour_open_entry 1 || true
tour_key shift+Tab shift+Tab space
tour_key End
tour_shot drawer-logout
tour_key Return
for _ in $(seq 1 20); do
  [ "$(tour_has_shell)" = 0 ] && break
  sleep 0.5
done
tour_shot logged-out
