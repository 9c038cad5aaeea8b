/*
 * Edits or creates one contact through a form of name, phone and e-mail fields in three titled
 * boxes inside a scroll area, with save and cancel in a bottom bar. Saving can start from the
 * button, from Ctrl+S or from Return in any field. Every route ends in save, which checks the
 * input, locks the form through setSaving, writes the contact through the contact service and
 * closes the page with the changed contact. Organisations get a company name field, persons get
 * first name, last name and position; the fields that are not built stay null, and save and
 * retranslate check for that. m_saving blocks a second save and blocks leaving the page while a
 * save runs.
 */
#include "features/contacts/contact_edit_page.h"

#include "data/contact_providers.h"
#include "features/records/contact_texts.h"
#include "features/records/failure_text.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "models/validators.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/support/widget_column.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Page width above which the form is limited to three fifths of the width.
constexpr int contactEditWideFrom = 1400;

} // namespace

// An id of -1 marks a contact that has not been stored yet.
ContactEditPage::ContactEditPage(ProviderContainer &container, Contact contact, QWidget *parent)
    : Page(parent), m_container(container), m_contact(std::move(contact)), m_isNew(m_contact.id == -1),
      m_form(new QWidget), m_save(new AppPrimaryButton), m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("ContactEditPage"));
    const Contact &c = m_contact;
    QList<QWidget *> names;
    // The parent line appears only when the contact has a parent name.
    if (!c.parentFullName.trimmed().isEmpty()) {
        m_parentLine = new AppText(QString(), AppTextVariant::light);
        m_parentLine->setWordWrap(true);
        names << m_parentLine;
    }
    if (c.isOrganization()) {
        m_companyName = addField("contactCompanyName", c.companyName);
        names << m_companyName;
    } else {
        m_firstName = addField("contactFirstName", c.firstName);
        m_lastName = addField("contactLastName", c.lastName);
        m_jobTitle = addField("contactJobTitle", c.jobTitle);
        names << m_firstName << m_lastName << m_jobTitle;
    }
    m_phone1 = addField("contactPhone1", c.phoneBusiness1);
    m_phone2 = addField("contactPhone2", c.phoneBusiness2);
    m_mobile = addField("contactMobile", c.phoneMobile);
    m_fax = addField("contactFax", c.phoneFax);
    for (AppFormTextField *phone : {m_phone1, m_phone2, m_mobile, m_fax})
        phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_email1 = addField("contactEmail1", c.email1);
    m_email2 = addField("contactEmail2", c.email2);
    for (AppFormTextField *mail : {m_email1, m_email2})
        mail->setInputMethodHints(Qt::ImhEmailCharactersOnly);

    m_namesBox = new AppContainerWithTitle(QString(), widgetColumn(names, 12));
    m_phoneBox = new AppContainerWithTitle(QString(), widgetColumn({m_phone1, m_phone2, m_mobile, m_fax}, 12));
    m_mailBox = new AppContainerWithTitle(QString(), widgetColumn({m_email1, m_email2}, 12));
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);
    form->addWidget(m_namesBox);
    form->addWidget(m_phoneBox);
    form->addWidget(m_mailBox);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(12, 12, 12, 12);
    // The form shares a row with a trailing stretch, so once resizeEvent caps its width, the
    // leftover space stays empty on the right.
    auto *limited = new QHBoxLayout;
    limited->addWidget(m_form, 1);
    limited->addStretch(0);
    contentLayout->addLayout(limited);
    contentLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    m_scaffold = buildSalesPageFrame(this, scroll).scaffold;
    m_scaffold->setBottomBar(new AppBottomActionBar({m_save, m_cancel}, 0.6));
    connect(m_save, &QPushButton::clicked, this, [this] { startDetached(save(), QStringLiteral("ContactEditPage")); });
    connect(m_cancel, &QPushButton::clicked, this, &Page::dismiss);
    auto *saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // The shortcut works while focus is anywhere inside this page.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        if (!m_saving)
            startDetached(save(), QStringLiteral("ContactEditPage"));
    });
    // m_fields.first() is the company name or first name field; every contact gets exactly one of
    // the two.
    setFocusProxy(m_fields.first());
    retranslateWith(this, [this] { retranslate(); });
}

// Every field gets the same 15 px font and a Return handler that saves. It is also recorded in
// m_fields, which supplies the focus proxy and the accessible names.
AppFormTextField *ContactEditPage::addField(const char *objectName, const QString &text) {
    auto *field = new AppFormTextField;
    field->setObjectName(QString::fromLatin1(objectName));
    field->setText(text);
    QFont font = field->font();
    font.setPixelSize(15);
    field->setFont(font);
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (!m_saving)
            startDetached(save(), QStringLiteral("ContactEditPage"));
    });
    m_fields.append(field);
    return field;
}

QString ContactEditPage::pageTitle() const { return m_isNew ? tr("Create contact") : contactTypeName(m_contact); }

void ContactEditPage::retranslate() {
    m_scaffold->titleBar()->setTitle(pageTitle());
    m_namesBox->setTitle(m_contact.isOrganization() ? tr("Company contact") : tr("Contact person"));
    m_phoneBox->setTitle(tr("Phone"));
    m_mailBox->setTitle(QStringLiteral("E-Mail"));
    if (m_parentLine)
        m_parentLine->setText(tr("Parent company") + u' ' + m_contact.parentFullName.trimmed());
    if (m_companyName)
        m_companyName->setDecoration(appFieldDecoration(tr("Company name")));
    if (m_firstName) {
        m_firstName->setDecoration(appFieldDecoration(tr("First name")));
        m_lastName->setDecoration(appFieldDecoration(tr("Last name")));
        m_jobTitle->setDecoration(appFieldDecoration(QStringLiteral("Position")));
    }
    m_phone1->setDecoration(appFieldDecoration(tr("Business")));
    m_phone2->setDecoration(appFieldDecoration(tr("Business 2")));
    m_mobile->setDecoration(appFieldDecoration(tr("Mobile")));
    m_fax->setDecoration(appFieldDecoration(QStringLiteral("Fax")));
    m_email1->setDecoration(appFieldDecoration(QStringLiteral("E-Mail")));
    m_email2->setDecoration(appFieldDecoration(QStringLiteral("E-Mail 2")));
    // Accessible names copy the labels set just above, so this loop must stay after the
    // decorations.
    for (AppFormTextField *field : m_fields)
        field->setAccessibleName(field->decoration().label);
    m_save->setLabel(tr("Save"));
    m_cancel->setLabel(tr("Cancel"));
}

void ContactEditPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    const int width = event->size().width();
    // A width of 1600 caps the form at 960; at 1400 or less the cap is lifted.
    m_form->setMaximumWidth(width > contactEditWideFrom ? width * 3 / 5 : QWIDGETSIZE_MAX);
}

QCoro::Task<bool> ContactEditPage::mayLeave() {
    // While a save runs, the page cannot be left at all. Otherwise the user must confirm losing
    // changes, whether or not anything was edited.
    if (m_saving)
        co_return false;
    ConfirmOptions options;
    options.title = pageTitle();
    co_return co_await AppDialog::confirm(this, tr("Your changes will be lost."), options);
}

void ContactEditPage::setSaving(bool saving) {
    m_saving = saving;
    // Disabling m_form disables every field at once, while the save button shows itself busy.
    m_form->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    m_save->setBusy(saving);
}

QString ContactEditPage::inputProblem() const {
    // Organisations need a company name and persons need a last name. The message is the field
    // label with a question mark, such as "Last name?".
    if (m_contact.isOrganization()) {
        if (m_companyName->text().trimmed().isEmpty())
            return tr("Company name") + u'?';
    } else if (m_lastName->text().trimmed().isEmpty()) {
        return tr("Last name") + u'?';
    }
    // Only non-empty addresses are checked; the first invalid one names its field in the message.
    for (const auto &[label, field] : {std::pair{QStringLiteral("E-Mail"), m_email1}, std::pair{QStringLiteral("E-Mail 2"), m_email2}}) {
        const QString address = field->text().trimmed();
        if (!address.isEmpty() && !isValidEmailAddress(address))
            return label + QStringLiteral(": ") + tr("Not a valid e-mail address");
    }
    // An empty string means the input may be saved.
    return QString();
}

QCoro::Task<> ContactEditPage::save() {
    // This repeats the check made by the shortcut and Return handlers, because the save button
    // calls save without one.
    if (m_saving)
        co_return;
    if (const QString problem = inputProblem(); !problem.isEmpty()) {
        AppSnackbar::show(this, problem);
        co_return;
    }
    setSaving(true);
    // A field that does not exist for this kind of contact keeps the stored value instead of
    // becoming empty.
    const auto typed = [](AppFormTextField *field, const QString &kept) {
        return field ? field->text().trimmed() : kept;
    };
    const Contact changed = m_contact.copyWith({.companyName = typed(m_companyName, m_contact.companyName),
                                                .email1 = typed(m_email1, m_contact.email1),
                                                .email2 = typed(m_email2, m_contact.email2),
                                                .firstName = typed(m_firstName, m_contact.firstName),
                                                .jobTitle = typed(m_jobTitle, m_contact.jobTitle),
                                                .lastName = typed(m_lastName, m_contact.lastName),
                                                .phoneBusiness1 = typed(m_phone1, m_contact.phoneBusiness1),
                                                .phoneBusiness2 = typed(m_phone2, m_contact.phoneBusiness2),
                                                .phoneFax = typed(m_fax, m_contact.phoneFax),
                                                .phoneMobile = typed(m_mobile, m_contact.phoneMobile)});
    const ObjectGuard guard(this);
    ProviderContainer &container = m_container;
    // The exception is stored rather than handled inside the catch, so the invalidation and guard
    // checks below run in one fixed order for both outcomes.
    std::exception_ptr failure;
    try {
        const std::shared_ptr<ContactService> service = container.read(contactServiceProvider);
        co_await service->setContact(changed);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // The lists showing the contact go stale whether or not this page is still there.
        container.invalidate(contactContactsProvider);
        container.invalidate(contactsProvider);
    }
    // If the page is gone, only the invalidation above has an effect.
    if (!guard)
        co_return;
    if (!failure) {
        // Closing hands the changed contact back to the page that pushed this one, as
        // ContactDetailPage::edit expects.
        close(changed);
        co_return;
    }
    // On failure the form is unlocked so the user can change the input and retry.
    setSaving(false);
    AppSnackbar::show(this, tr("Save failed.") + QStringLiteral(": ") + failureText(failure), AppSnackbar::longDuration);
}
