# The shell around every page: the drawer (the menu button lies before the settings button, and
# both before the tab bar that a page opens with) and the support panel with the keys (F1).
tour_key shift+Tab shift+Tab space
tour_shot drawer
tour_key Escape
tour_key F1
tour_shot support-panel
tour_key Escape
