#pragma once

// Requests a framework offer for a contact: the user picks an offer template, adjusts the title,
// may choose a contact person, edits or removes the template's positions and confirms with OK
// (Ctrl+Enter). Closes with true once the server took the request, with false when the user
// cancelled. A request keeps its GUID until the entries change, so a retry after a lost answer is
// recognised by the server instead of creating a second offer.

#include "models/contact.h"
#include "models/job_position.h"
#include "models/offer_template.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class AppBottomActionBar;
class AppFormTextField;
class AppLoading;
class AppMessage;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppText;
class OfferPickerField;
class OfferPositionRow;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

class OfferWizardPage : public Page {
    Q_OBJECT
public:
    OfferWizardPage(ProviderContainer &container, Contact contact, QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    bool isLoading() const { return m_loading; }
    bool isSubmitting() const { return m_submitting; }
    // The failure's text when loading failed, else empty.
    QString loadError() const { return m_loadError; }
    const QList<OfferTemplate> &templates() const { return m_templates; }
    const QList<Contact> &persons() const { return m_persons; }
    std::optional<int> selectedTemplate() const { return m_selectedTemplate; }
    std::optional<int> selectedPerson() const { return m_selectedPerson; }
    const QList<JobPosition> &positions() const { return m_positions; }
    // The GUID the next send carries, empty before the first.
    QString requestGuid() const { return m_requestGuid; }

    AppScaffold *scaffold() const { return m_scaffold; }
    OfferPickerField *templatePicker() const { return m_templatePicker; }
    AppFormTextField *titleField() const { return m_title; }
    AppFormTextField *salesContactField() const { return m_salesContact; }
    OfferPickerField *personPicker() const { return m_personPicker; }
    QToolButton *clearPersonButton() const { return m_clearPerson; }
    const QList<OfferPositionRow *> &positionRows() const { return m_rows; }
    AppText *positionsHeading() const { return m_positionsHeading; }
    AppMessage *noPositionsMessage() const { return m_noPositions; }
    QScrollArea *formScroll() const { return m_scroll; }
    AppPrimaryButton *okButton() const { return m_ok; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }

    void selectTemplate(int index);
    void selectPerson(std::optional<int> index);
    void removePosition(int index);
    // Opens the sheet of templates, or of persons when there are any, and resumes once it closed.
    QCoro::Task<> chooseTemplate();
    QCoro::Task<> choosePerson();
    QCoro::Task<> submit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> load();
    void showLoaded();
    void retranslate();
    void rebuildRows();
    void reformatPrices();
    void updatePositionsHeading();
    void updateTabOrder();
    void setSubmitting(bool submitting);
    void editPrice(OfferPositionRow *row, const QString &text);

    ProviderContainer &m_container;
    Contact m_contact;
    bool m_loading = true;
    QString m_loadError;
    bool m_submitting = false;
    QList<OfferTemplate> m_templates;
    QList<Contact> m_persons;
    std::optional<int> m_selectedTemplate;
    std::optional<int> m_selectedPerson;
    QList<JobPosition> m_positions;
    QString m_requestGuid;
    QString m_lastSent;

    AppScaffold *m_scaffold;
    QStackedWidget *m_state;
    AppLoading *m_spinner;
    AppMessage *m_failure;
    QScrollArea *m_scroll;
    QWidget *m_form;
    AppText *m_templateHeading;
    OfferPickerField *m_templatePicker;
    AppText *m_basicHeading;
    AppFormTextField *m_title;
    AppFormTextField *m_salesContact;
    OfferPickerField *m_personPicker;
    QToolButton *m_clearPerson;
    AppText *m_positionsHeading;
    AppMessage *m_noPositions;
    QVBoxLayout *m_rowsLayout;
    QList<OfferPositionRow *> m_rows;
    AppPrimaryButton *m_ok;
    AppSecondaryButton *m_cancel;
    AppBottomActionBar *m_bottomBar;
};
