#pragma once

// The app's standard dialogs, awaited by the caller (no nested event loop):
//
//     if (!co_await AppDialog::confirm(this, tr("Really delete?")))
//         co_return;
//
// `context` is any widget of the window the dialog covers; it is used only before the first
// wait, so the caller may be gone when the dialog closes (guard yourself after the co_await).
// Enter presses the filled button, Escape or a click beside the dialog dismisses it.

#include "ui_kit/theme/material_icon.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

struct ConfirmOptions {
    QString title;
    MaterialIcon icon = MaterialIcons::help_outline;
    QString yesLabel; // empty: "Ja" / "Yes"
    QString noLabel;  // empty: "Nein" / "No"
};

class AppDialog {
    Q_DECLARE_TR_FUNCTIONS(AppDialog)

public:
    // The message with the yes button (outlined, left) and the no button (filled, right, the safe
    // default of Enter). True only for yes; dismissing answers false.
    static QCoro::Task<bool> confirm(QWidget *context, QString message, ConfirmOptions options = {});

    // confirm() asking whether to throw away unsaved input; the message defaults to
    // "Möchten Sie die Bearbeitung wirklich abbrechen?" / "Do you really want to cancel the Processing?".
    static QCoro::Task<bool> confirmDiscard(QWidget *context, QString title = {}, QString message = {});

    // The message with an info icon and one filled button (default "OK").
    static QCoro::Task<> info(QWidget *context, QString title, QString message, QString okLabel = {});

    // Asks for a PIN: hidden digits only, at most 8. The trimmed entry for OK; none for Cancel or
    // dismissing.
    static QCoro::Task<std::optional<QString>> prompt(QWidget *context, QString label, QString title);
};
