/*
 * Builds the read-only page of one opportunity. The card body holds a head with number, subject
 * and state, then the optional client, description and open-contact button. buildSalesDetailFrame
 * wraps it into the scaffold and card, and an edit action goes in the title bar. Texts that depend
 * on the language are registered with retranslateWith, while data fields are set once. edit()
 * pushes the edit page and discards this page when that page reports a save.
 */
#include "features/sales/opportunity_detail_page.h"

#include "features/jobs/contact_opener.h"
#include "features/sales/opportunity_edit_page.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text of the card, looked up again on every language change.
AppText *opportunityDetailText(QWidget *owner, std::function<QString()> text,
                               AppTextVariant variant = AppTextVariant::body) {
    auto *label = new AppText(QString(), variant);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    retranslateWith(owner, [label, text = std::move(text)] { label->setText(text()); });
    return label;
}

} // namespace

OpportunityDetailPage::OpportunityDetailPage(ProviderContainer &container, Opportunity opportunity, QWidget *parent)
    : Page(parent), m_container(container), m_opportunity(std::move(opportunity)) {
    setObjectName(QStringLiteral("OpportunityDetailPage"));
    // o refers to the member, because the parameter has already been moved from.
    const Opportunity &o = m_opportunity;
    auto *cardBody = new QWidget;
    auto *lines = new QVBoxLayout(cardBody);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    QVBoxLayout *headTexts = addSalesDetailHead(lines, MaterialIcons::business, o.number);
    // Capturing o by value copies the opportunity into the lambda, so the callback does not depend
    // on the constructor's reference.
    headTexts->addWidget(opportunityDetailText(this, [o] {
        return o.subject.trimmed().isEmpty() ? tr("No title") : o.subject;
    }));
    // Blank fields are left out rather than shown empty; the state name comes from the data and is
    // not translated.
    if (!o.workflowStateName.trimmed().isEmpty())
        headTexts->addWidget(new AppText(o.workflowStateName, AppTextVariant::light));
    if (!o.clientName.trimmed().isEmpty()) {
        lines->addWidget(opportunityDetailText(this, [] { return tr("Client"); }, AppTextVariant::light));
        lines->addWidget(new AppText(o.clientName));
    }
    if (!o.description.trimmed().isEmpty()) {
        lines->addWidget(opportunityDetailText(this, [] { return tr("Description"); }, AppTextVariant::light));
        auto *description = new AppText(o.description);
        description->setWordWrap(true);
        description->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lines->addWidget(description);
    }
    // The open-contact button appears only when there is a non-blank contact GUID to open.
    if (!o.contactGuid.trimmed().isEmpty()) {
        auto *openContact = new AppSecondaryButton;
        openContact->setObjectName(QStringLiteral("opportunityOpenContact"));
        connectContactOpener(openContact, container, o.contactGuid);
        retranslateWith(openContact, [openContact] { openContact->setLabel(tr("Open Contact")); });
        lines->addWidget(openContact, 0, Qt::AlignLeft);
    }
    // The frame takes the finished card body, so every line is added before this call.
    const SalesPageFrame frame = buildSalesDetailFrame(this, container, cardBody);
    m_scaffold = frame.scaffold;
    m_card = frame.card;
    // The action starts with an empty text; retranslate sets its accessible name and tooltip.
    m_edit = m_scaffold->titleBar()->addActionButton(MaterialIcons::edit, QString());
    connect(m_edit, &QToolButton::clicked, this,
            [this] { startDetached(edit(), QStringLiteral("OpportunityDetailPage")); });
    // Focus given to the page lands on the edit action.
    setFocusProxy(m_edit);
    retranslateWith(this, [this] { retranslate(); });
}

void OpportunityDetailPage::retranslate() {
    // A blank number falls back to the generic title; for example, a number of "  " shows "Sales
    // Opportunity".
    m_scaffold->titleBar()->setTitle(m_opportunity.number.trimmed().isEmpty() ? tr("Sales Opportunity")
                                                                              : m_opportunity.number);
    m_card->setTitle(tr("Sales Opportunity"));
    const QString edit = tr("Edit");
    m_edit->setAccessibleName(edit);
    m_edit->setToolTip(edit);
    DebugName::set(m_edit, debugLabel("IconButton", edit));
}

QCoro::Task<> OpportunityDetailPage::edit() {
    // The guard tells whether this page still exists after the await; members are touched only
    // when it does.
    const ObjectGuard guard(this);
    const std::optional<bool> saved =
        co_await pushFrom<bool>(this, new OpportunityEditPage(m_container, m_opportunity));
    // Only a reported save closes this page too; false, or no result at all, leaves it open.
    if (guard && saved.value_or(false))
        discard();
}
