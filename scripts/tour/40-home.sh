# Home and its tabs, opened afresh (Ctrl+2, then Ctrl+1), so that the keyboard is on its tabs.
tour_open_entry 2 || tour_fail "Ctrl+2 opened no section"
tour_open_entry 1 || tour_fail "Ctrl+1 did not return home"
tour_tabs home
