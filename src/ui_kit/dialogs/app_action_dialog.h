#pragma once

// A dialog of actions: the header (icon and title), then per group the actions as filled buttons
// (46 high) stacked; a thin grey line separates the groups. Choosing an action closes the dialog
// and then runs it; Escape or a click beside the dialog closes it without an action. Its width is
// 60 % of the window clamped to 240..400.

#include "ui_kit/dialogs/app_sheet_action.h"

#include <qcoro/qcorotask.h>

class QWidget;

class AppActionDialog {
public:
    static QCoro::Task<> show(QWidget *context, MaterialIcon icon, QString title, QList<AppActionGroup> groups);
    static QCoro::Task<> show(QWidget *context, MaterialIcon icon, QString title, AppActionGroup actions);
};
