/*
 * Builds each standard dialog on one pattern: an AppDialogFrame with content and a button row,
 * opened with openDialogFrame. Each button is connected so that it ends the overlay with a code,
 * and the code is awaited from the overlay's result. Texts the caller leaves empty fall back to
 * the dialog's own translatable texts, which retranslateWith applies again on each language
 * change. confirm and confirmDiscard share ask(); info and prompt build their own frames.
 */
#include "ui_kit/dialogs/app_dialog.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/app_dialog_frame.h"
#include "ui_kit/dialogs/open_dialog.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <memory>

namespace {

// Codes passed to overlay->done(); ask() and prompt() treat every result other than yes as a
// refusal.
enum Answer { no = 0, yes = 1 };

// Shows the caller's text, or else the dialog's own, which follows the language while the dialog
// is open.
void showText(AppText *text, const QString &given, const char *own) {
    // A null own text means the caller's text is shown as it is, even when empty.
    if (!given.isEmpty() || !own)
        text->setText(given);
    else
        retranslateWith(text, [text, own] { text->setText(AppDialog::tr(own)); });
}

// The button starts with the caller's label; only when that is empty does it take the translated
// own label, kept up to date on language changes.
template<typename Button> Button *labelledButton(const QString &given, const char *own) {
    auto *button = new Button(given);
    if (given.isEmpty())
        retranslateWith(button, [button, own] { button->setLabel(AppDialog::tr(own)); });
    return button;
}

QCoro::Task<bool> ask(QWidget *context, QString message, const char *ownMessage, ConfirmOptions options) {
    auto *frame = new AppDialogFrame(options.title, options.icon);
    auto *text = new AppText;
    showText(text, message, ownMessage);
    frame->addContent(text);
    auto *yesButton = labelledButton<AppSecondaryButton>(options.yesLabel, QT_TRANSLATE_NOOP("AppDialog", "Yes"));
    auto *noButton = labelledButton<AppPrimaryButton>(options.noLabel, QT_TRANSLATE_NOOP("AppDialog", "No"));
    frame->setButtonRow({yesButton, noButton});

    // Here noButton fills both button arguments, where prompt() passes okButton and the field.
    ModalOverlay *overlay =
        openDialogFrame(context, frame, noButton, noButton, dialogWidths::minimum, dialogWidths::maximum);
    QObject::connect(yesButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(yes); });
    QObject::connect(noButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(no); });
    // Only the yes code yields true; any other result gives false.
    co_return co_await overlay->result() == yes;
}

} // namespace

QCoro::Task<bool> AppDialog::confirm(QWidget *context, QString message, ConfirmOptions options) {
    co_return co_await ask(context, message, nullptr, options);
}

QCoro::Task<bool> AppDialog::confirmDiscard(QWidget *context, QString title, QString message) {
    ConfirmOptions options;
    options.title = std::move(title);
    // The own text shows only when message is empty; a given message is shown as it is.
    co_return co_await ask(context, message,
                           QT_TRANSLATE_NOOP("AppDialog", "Do you really want to cancel the Processing?"), options);
}

QCoro::Task<> AppDialog::info(QWidget *context, QString title, QString message, QString okLabel) {
    auto *frame = new AppDialogFrame(title, MaterialIcons::info_outline);
    frame->addContent(new AppText(message));
    auto *okButton = labelledButton<AppPrimaryButton>(okLabel, QT_TRANSLATE_NOOP("AppDialog", "OK"));
    frame->setButtonRow({okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, okButton, dialogWidths::minimum, dialogWidths::maximum);
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(yes); });
    co_await overlay->result();
}

QCoro::Task<std::optional<QString>> AppDialog::prompt(QWidget *context, QString label, QString title) {
    auto *frame = new AppDialogFrame(title, MaterialIcons::pin);
    auto *field = new AppFormTextField(appFieldDecoration(label));
    // Password echo, a limit of 8 and a validator for 0 to 8 digits keep the entry to hidden
    // digits; an empty field passes the validator, so OK can return an empty string.
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(8);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    frame->addContent(field);
    auto *cancelButton = labelledButton<AppSecondaryButton>({}, QT_TRANSLATE_NOOP("AppDialog", "Cancel"));
    auto *okButton = labelledButton<AppPrimaryButton>({}, QT_TRANSLATE_NOOP("AppDialog", "OK"));
    frame->setButtonRow({cancelButton, okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, field, dialogWidths::minimum, dialogWidths::maximum);
    // The entry is taken when OK is pressed: the field is gone by the time the caller resumes.
    auto entry = std::make_shared<QString>();
    // The lambda holds its own copy of the shared pointer, so the string lives on until the
    // coroutine reads it.
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, [overlay, field, entry] {
        *entry = field->text().trimmed();
        overlay->done(yes);
    });
    QObject::connect(cancelButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(no); });
    if (co_await overlay->result() != yes)
        co_return std::nullopt;
    co_return *entry;
}
