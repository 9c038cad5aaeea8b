# Settings: the button after the menu button, where closing the drawer left the keyboard.
tour_key Tab space
sleep 0.5
tour_shot settings
tour_key Escape
