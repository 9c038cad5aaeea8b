#pragma once

#include "ui_kit/dialogs/modal_overlay.h"

class AppDialogFrame;

// Opens a dialog frame centred over the window of `context`, as wide as dialogWidth() gives for
// the window within [minimumWidth, maximumWidth]; Enter presses `defaultButton`.
ModalOverlay *openDialogFrame(QWidget *context, AppDialogFrame *frame, QAbstractButton *defaultButton,
                              QWidget *focus, int minimumWidth, int maximumWidth);
