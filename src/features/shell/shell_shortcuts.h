#pragma once

// The keys of the shell, active while its page is the one shown: Ctrl+1 ... Ctrl+5 open the first
// five entries of the drawer (as a click on them would), F5 reloads the content of the shown tab
// when that content is Reloadable. Both wait while a dialog covers the window.

class AppShellScaffold;

void installShellShortcuts(AppShellScaffold *shell);
