#include "features/shell/shell_shortcuts.h"

#include "features/shell/app_drawer.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/drawer_entry.h"
#include "features/shell/tab_pages.h"
#include "navigation/reloadable.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QKeySequence>
#include <QShortcut>

#include <array>

namespace {

constexpr std::array<Qt::Key, 5> shellShortcutEntryKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};

// A dialog keeps the user's attention: nothing moves or reloads underneath it.
bool shellShortcutsCovered(const QWidget *shell) {
    for (const ModalOverlay *overlay : shell->window()->findChildren<ModalOverlay *>()) {
        if (overlay->isVisible())
            return true;
    }
    return false;
}

void shellShortcutOpenEntry(AppShellScaffold *shell, int index) {
    if (shellShortcutsCovered(shell))
        return;
    const QList<DrawerEntry *> entries = shell->drawer()->placeEntries();
    if (index < entries.size())
        entries[index]->click();
}

void shellShortcutReload(AppShellScaffold *shell) {
    if (shellShortcutsCovered(shell))
        return;
    const auto *pages = shell->findChild<TabPages *>();
    if (auto *content = dynamic_cast<Reloadable *>(pages ? pages->currentView() : nullptr))
        content->reload();
}

// The window's shortcut, so that it works wherever the focus is, but only while the shell is
// visible: a page covered by a pushed one keeps still.
QShortcut *shellShortcut(AppShellScaffold *shell, const QKeySequence &keys) {
    auto *shortcut = new QShortcut(keys, shell);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    return shortcut;
}

} // namespace

void installShellShortcuts(AppShellScaffold *shell) {
    for (int index = 0; index < int(shellShortcutEntryKeys.size()); ++index) {
        QObject::connect(shellShortcut(shell, QKeySequence(Qt::CTRL | shellShortcutEntryKeys[index])),
                         &QShortcut::activated, shell, [shell, index] { shellShortcutOpenEntry(shell, index); });
    }
    QObject::connect(shellShortcut(shell, QKeySequence(Qt::Key_F5)), &QShortcut::activated, shell,
                     [shell] { shellShortcutReload(shell); });
}
