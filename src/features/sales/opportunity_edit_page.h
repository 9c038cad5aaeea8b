#pragma once

// Edits the subject and description of an opportunity, or fills in a new one. Closes with true
// after the server took it; leaving without saving asks every time and closes with false.
// Ctrl+S saves; while the save runs the form takes no input and the page cannot be left.

#include "models/opportunity.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

class AppContainerWithTitle;
class AppFormTextField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;

class OpportunityEditPage : public Page {
    Q_OBJECT
public:
    OpportunityEditPage(ProviderContainer &container, Opportunity opportunity, QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    AppScaffold *scaffold() const { return m_scaffold; }
    AppFormTextField *subjectField() const { return m_subject; }
    AppMultiLineField *descriptionField() const { return m_description; }
    AppPrimaryButton *saveButton() const { return m_save; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    bool isSaving() const { return m_saving; }

    QCoro::Task<> save();

private:
    void retranslate();
    void setSaving(bool saving);

    ProviderContainer &m_container;
    Opportunity m_opportunity;
    AppScaffold *m_scaffold;
    QWidget *m_form;
    AppFormTextField *m_subject;
    AppMultiLineField *m_description;
    AppPrimaryButton *m_save;
    AppSecondaryButton *m_cancel;
    AppContainerWithTitle *m_numberBox = nullptr;
    bool m_saving = false;
};
