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

enum Answer { no = 0, yes = 1 };

QString orDefault(const QString &text, const QString &fallback) { return text.isEmpty() ? fallback : text; }

} // namespace

QCoro::Task<bool> AppDialog::confirm(QWidget *context, QString message, ConfirmOptions options) {
    auto *frame = new AppDialogFrame(options.title, options.icon);
    frame->addContent(new AppText(message));
    auto *yesButton = new AppSecondaryButton(orDefault(options.yesLabel, l10n().yes()));
    auto *noButton = new AppPrimaryButton(orDefault(options.noLabel, l10n().no()));
    frame->setButtonRow({yesButton, noButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, noButton, noButton, dialogWidths::minimum, dialogWidths::maximum);
    QObject::connect(yesButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(yes); });
    QObject::connect(noButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(no); });
    co_return co_await overlay->result() == yes;
}

QCoro::Task<bool> AppDialog::confirmDiscard(QWidget *context, QString title, QString message) {
    ConfirmOptions options;
    options.title = std::move(title);
    return confirm(context, orDefault(message, l10n().discardChangesQuestion()), std::move(options));
}

QCoro::Task<> AppDialog::info(QWidget *context, QString title, QString message, QString okLabel) {
    auto *frame = new AppDialogFrame(title, MaterialIcons::info_outline);
    frame->addContent(new AppText(message));
    auto *okButton = new AppPrimaryButton(orDefault(okLabel, l10n().ok()));
    frame->setButtonRow({okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, okButton, dialogWidths::minimum, dialogWidths::maximum);
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(yes); });
    co_await overlay->result();
}

QCoro::Task<std::optional<QString>> AppDialog::prompt(QWidget *context, QString label, QString title) {
    auto *frame = new AppDialogFrame(title, MaterialIcons::pin);
    auto *field = new AppFormTextField(appFieldDecoration(label));
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(8);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    frame->addContent(field);
    auto *cancelButton = new AppSecondaryButton(l10n().cancel());
    auto *okButton = new AppPrimaryButton(l10n().ok());
    frame->setButtonRow({cancelButton, okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, field, dialogWidths::minimum, dialogWidths::maximum);
    // The entry is taken when OK is pressed: the field is gone by the time the caller resumes.
    auto entry = std::make_shared<QString>();
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, [overlay, field, entry] {
        *entry = field->text().trimmed();
        overlay->done(yes);
    });
    QObject::connect(cancelButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->done(no); });
    if (co_await overlay->result() != yes)
        co_return std::nullopt;
    co_return *entry;
}
