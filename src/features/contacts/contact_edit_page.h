#pragma once

// Edits the names, position, phone numbers and e-mail addresses of a contact, or fills in a new
// contact person of a company. Closes with the stored contact; leaving otherwise always asks
// first and closes without a result. Enter in a field and Ctrl+S save; while the save runs the
// form takes no input.

#include "models/contact.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

class AppContainerWithTitle;
class AppFormTextField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppText;

class ContactEditPage : public Page {
    Q_OBJECT
public:
    ContactEditPage(ProviderContainer &container, Contact contact, QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    const Contact &contact() const { return m_contact; }
    AppScaffold *scaffold() const { return m_scaffold; }
    // Null where the contact's kind has no such field (a company has no first name).
    AppFormTextField *firstNameField() const { return m_firstName; }
    AppFormTextField *lastNameField() const { return m_lastName; }
    AppFormTextField *companyNameField() const { return m_companyName; }
    AppFormTextField *jobTitleField() const { return m_jobTitle; }
    AppFormTextField *phone1Field() const { return m_phone1; }
    AppFormTextField *phone2Field() const { return m_phone2; }
    AppFormTextField *mobileField() const { return m_mobile; }
    AppFormTextField *faxField() const { return m_fax; }
    AppFormTextField *email1Field() const { return m_email1; }
    AppFormTextField *email2Field() const { return m_email2; }
    AppPrimaryButton *saveButton() const { return m_save; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    bool isSaving() const { return m_saving; }

    QCoro::Task<> save();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void setSaving(bool saving);
    QString pageTitle() const;
    // The first refusal of the input, or empty when it may be sent.
    QString inputProblem() const;
    AppFormTextField *addField(const char *objectName, const QString &text);

    ProviderContainer &m_container;
    Contact m_contact;
    bool m_isNew;
    AppScaffold *m_scaffold;
    QWidget *m_form;
    AppContainerWithTitle *m_namesBox;
    AppContainerWithTitle *m_phoneBox;
    AppContainerWithTitle *m_mailBox;
    AppText *m_parentLine = nullptr;
    AppFormTextField *m_firstName = nullptr;
    AppFormTextField *m_lastName = nullptr;
    AppFormTextField *m_companyName = nullptr;
    AppFormTextField *m_jobTitle = nullptr;
    AppFormTextField *m_phone1;
    AppFormTextField *m_phone2;
    AppFormTextField *m_mobile;
    AppFormTextField *m_fax;
    AppFormTextField *m_email1;
    AppFormTextField *m_email2;
    QList<AppFormTextField *> m_fields;
    AppPrimaryButton *m_save;
    AppSecondaryButton *m_cancel;
    bool m_saving = false;
};
