#pragma once

#include "models/report_person_detail.h"
#include "models/report_persons_detail_list.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QString>

class AppContainerWithTitle;
class AppFormTextField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppText;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class SignatureController;

// The proof of activity: the customer confirms the employee's job services of one day with
// their signatures. Lists the entries the proof covers, takes the signer's name, notes and two
// signatures and sends them; closes with true once the server took the proof.
class PlanoTimeConfirmPage : public Page {
    Q_OBJECT
public:
    PlanoTimeConfirmPage(ProviderContainer &container, ReportPersonDetail entry, ReportPersonsDetailList list,
                         QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    bool isLoading() const { return m_loading; }
    bool isSending() const { return m_sending; }
    const QList<ReportPersonDetail> &items() const { return m_items; }
    // The texts of the confirmed services, one block per entry, top to bottom.
    QStringList itemTexts() const;
    QWidget *content() const { return m_content; }
    AppFormTextField *signerField() const { return m_signer; }
    AppMultiLineField *notesField() const { return m_notes; }
    SignatureController *customerSignature() const { return m_customer; }
    SignatureController *employeeSignature() const { return m_employee; }
    QWidget *customerPad() const { return m_customerPad; }
    QWidget *employeePad() const { return m_employeePad; }
    QToolButton *clearCustomerButton() const { return m_clearCustomer; }
    QToolButton *clearEmployeeButton() const { return m_clearEmployee; }
    AppPrimaryButton *sendButton() const { return m_send; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    QWidget *bottomBar() const { return m_bar; }

    QCoro::Task<> send();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> load();
    QWidget *buildSignatureSection(QLabel *label, QToolButton *clear, QWidget *pad);
    void showItems();
    void setSending(bool sending);
    // The proof's GUID: the one the entry already belongs to, else one drawn once for this page,
    // so that sending again after a lost answer cannot leave two proofs.
    QString proofGuid();
    void retranslate();

    ProviderContainer &m_container;
    ReportPersonDetail m_entry;
    ReportPersonsDetailList m_list;
    QList<ReportPersonDetail> m_items;
    QString m_newGuid;
    bool m_loading = true;
    bool m_sending = false;

    AppScaffold *m_scaffold;
    QToolButton *m_back;
    QStackedWidget *m_modes;
    QWidget *m_content;
    QList<AppContainerWithTitle *> m_sections;
    AppText *m_client;
    AppText *m_heading;
    QVBoxLayout *m_itemRows;
    AppFormTextField *m_signer;
    AppMultiLineField *m_notes;
    SignatureController *m_customer;
    SignatureController *m_employee;
    QWidget *m_customerPad;
    QWidget *m_employeePad;
    QLabel *m_customerLabel;
    QLabel *m_employeeLabel;
    QToolButton *m_clearCustomer;
    QToolButton *m_clearEmployee;
    AppPrimaryButton *m_send;
    AppSecondaryButton *m_cancel;
    QWidget *m_bar;
};
