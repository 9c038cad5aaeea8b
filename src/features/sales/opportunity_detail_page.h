#pragma once

// The read-only page of one opportunity: number, subject, state, client and description in one
// card, and an edit action. After a save on the edit page this page closes too, back to a list
// that reloads.

#include "models/opportunity.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

class AppContainerWithTitle;
class AppScaffold;
class QToolButton;

class OpportunityDetailPage : public Page {
    Q_OBJECT
public:
    OpportunityDetailPage(ProviderContainer &container, Opportunity opportunity, QWidget *parent = nullptr);

    const Opportunity &opportunity() const { return m_opportunity; }
    AppScaffold *scaffold() const { return m_scaffold; }
    QToolButton *editButton() const { return m_edit; }
    // Opens the edit page and resumes once it closed.
    QCoro::Task<> edit();

private:
    void retranslate();

    ProviderContainer &m_container;
    Opportunity m_opportunity;
    AppScaffold *m_scaffold;
    QToolButton *m_edit;
    AppContainerWithTitle *m_card;
};
