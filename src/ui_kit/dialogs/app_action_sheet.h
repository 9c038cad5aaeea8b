#pragma once

// A sheet that rises from the bottom of the window: white with rounded top corners, a small grab
// handle, the title as heading and one row per action (dark orange icon, label). Choosing a row
// closes the sheet and then runs the action; Escape or a click above the sheet closes it.

#include "ui_kit/dialogs/app_sheet_action.h"

#include "ui_kit/theme/themed_frame.h"

#include <qcoro/qcorotask.h>

class AppActionSheet {
public:
    static QCoro::Task<> show(QWidget *context, AppActionGroup actions, QString title = {});
};

// The sheet's own frame.
class AppSheetFrame : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppSheetFrame(QWidget *parent = nullptr) : ThemedFrame(PanelLooks::sheet(), parent) {}
};
