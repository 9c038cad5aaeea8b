/*
 * Builds the action dialog as an AppDialogFrame holding one column of buttons, opens it through
 * openDialogFrame and waits on the overlay's result. Each button's click ends the overlay with
 * that button's index, which points into a list of callbacks collected in the same order. The
 * chosen callback runs only after the await, so once the dialog has closed; any result outside
 * that list runs nothing.
 */
#include "ui_kit/dialogs/app_action_dialog.h"

#include "ui_kit/components/button_text.h"
#include "ui_kit/dialogs/app_dialog_frame.h"
#include "ui_kit/dialogs/open_dialog.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/themed_frame.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A one-pixel-high filled frame in the separator colour, set between groups with 4 of spacing on
// each side.
QFrame *separator() {
    auto *line = new ThemedFrame(PanelLooks::fill(BrantelColors::separator));
    line->setObjectName(QStringLiteral("dialogSeparator"));
    line->setFixedHeight(1);
    return line;
}

} // namespace

QCoro::Task<> AppActionDialog::show(QWidget *context, MaterialIcon icon, QString title, QList<AppActionGroup> groups) {
    auto *frame = new AppDialogFrame(title, icon);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QList<QPushButton *> buttons;
    QList<std::function<void()>> actions;
    // Buttons and actions are appended in step, so index i names the same choice in both lists;
    // with groups {A, B} and {C}, C's button has index 2.
    for (qsizetype group = 0; group < groups.size(); ++group) {
        if (group > 0) {
            column->addSpacing(4);
            column->addWidget(separator());
            column->addSpacing(4);
        }
        for (const AppSheetAction &action : groups.at(group)) {
            auto *button = new QPushButton(literalButtonText(action.label));
            button->setObjectName(QStringLiteral("dialogAction"));
            button->setFixedHeight(46);
            if (!action.icon.isNull())
                button->setIcon(action.icon.icon(BrantelColors::onPrimary));
            // Enter presses the focused action.
            button->setAutoDefault(true);
            button->setAccessibleName(action.label);
            DebugName::set(button, debugLabel("AppActionDialog", action.label));
            column->addWidget(button);
            buttons.append(button);
            actions.append(action.onTap);
        }
    }
    frame->addContent(list);

    // The first button is passed for the initial focus; with no actions at all, value(0) passes a
    // null pointer instead.
    ModalOverlay *overlay = openDialogFrame(context, frame, nullptr, buttons.value(0), dialogWidths::actionMinimum,
                                            dialogWidths::actionMaximum);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        QObject::connect(buttons.at(i), &QPushButton::clicked, overlay, [overlay, i] { overlay->done(int(i)); });
    const int chosen = co_await overlay->result();
    // The check for an empty function lets an action without onTap just close the dialog.
    if (chosen >= 0 && chosen < actions.size() && actions.at(chosen))
        actions.at(chosen)();
}

QCoro::Task<> AppActionDialog::show(QWidget *context, MaterialIcon icon, QString title, AppActionGroup actions) {
    // The single-group form wraps its actions in a list of one group, so no separator is drawn.
    return show(context, icon, std::move(title), QList<AppActionGroup>{std::move(actions)});
}
