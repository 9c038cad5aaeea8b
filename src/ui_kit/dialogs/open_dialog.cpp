/*
 * Opens a dialog frame on a centred overlay with the dialog barrier colour and a width from
 * dialogWidth within the caller's bounds, then returns the overlay, which deletes itself when
 * done, so the caller can await its result.
 */
#include "ui_kit/dialogs/open_dialog.h"

#include "ui_kit/dialogs/app_dialog_frame.h"
#include "ui_kit/theme/brantel_colors.h"

ModalOverlay *openDialogFrame(QWidget *context, AppDialogFrame *frame, QAbstractButton *defaultButton,
                              QWidget *focus, int minimumWidth, int maximumWidth) {
    auto *overlay = new ModalOverlay(context, frame, ModalOverlay::Placement::center, BrantelColors::dialogBarrier);
    overlay->setPanelWidth(
        [minimumWidth, maximumWidth](int windowWidth) { return dialogWidth(windowWidth, minimumWidth, maximumWidth); });
    overlay->setDefaultButton(defaultButton);
    overlay->open(focus);
    return overlay;
}
