#include "features/sales/opportunity_detail_page.h"

#include "features/sales/opportunity_edit_page.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QScrollArea>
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

AppText *opportunityDetailBold(const QString &text) {
    auto *label = new AppText(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

OpportunityDetailPage::OpportunityDetailPage(ProviderContainer &container, Opportunity opportunity, QWidget *parent)
    : Page(parent), m_container(container), m_opportunity(std::move(opportunity)) {
    setObjectName(QStringLiteral("OpportunityDetailPage"));
    const Opportunity &o = m_opportunity;
    auto *cardBody = new QWidget;
    auto *lines = new QVBoxLayout(cardBody);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new IconLabel(MaterialIcons::business, 32, BrantelColors::accent), 0, Qt::AlignTop);
    auto *headTexts = new QVBoxLayout;
    headTexts->setSpacing(2);
    if (!o.number.trimmed().isEmpty())
        headTexts->addWidget(opportunityDetailBold(o.number));
    headTexts->addWidget(opportunityDetailText(this, [o] {
        return o.subject.trimmed().isEmpty() ? tr("No title") : o.subject;
    }));
    if (!o.workflowStateName.trimmed().isEmpty())
        headTexts->addWidget(new AppText(o.workflowStateName, AppTextVariant::light));
    head->addLayout(headTexts, 1);
    lines->addLayout(head);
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
    m_card = new AppContainerWithTitle(QString(), cardBody);
    m_card->setMaximumWidth(900);
    m_card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(12, 12, 12, 12);
    // Up to its maximum width on the left; the rest of the row stays empty.
    auto *limited = new QHBoxLayout;
    limited->addWidget(m_card, 1);
    limited->addStretch(0);
    contentLayout->addLayout(limited);
    contentLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    const SalesPageFrame frame = buildSalesPageFrame(this, scroll);
    m_scaffold = frame.scaffold;
    m_edit = m_scaffold->titleBar()->addActionButton(MaterialIcons::edit, QString());
    connect(m_edit, &QToolButton::clicked, this,
            [this] { startDetached(edit(), QStringLiteral("OpportunityDetailPage")); });
    followPlanoTimeRight(this, container, m_scaffold);
    setFocusProxy(m_edit);
    retranslateWith(this, [this] { retranslate(); });
}

void OpportunityDetailPage::retranslate() {
    m_scaffold->titleBar()->setTitle(m_opportunity.number.trimmed().isEmpty() ? tr("Sales Opportunity")
                                                                              : m_opportunity.number);
    m_card->setTitle(tr("Sales Opportunity"));
    const QString edit = tr("Edit");
    m_edit->setAccessibleName(edit);
    m_edit->setToolTip(edit);
    DebugName::set(m_edit, debugLabel("IconButton", edit));
}

QCoro::Task<> OpportunityDetailPage::edit() {
    const ObjectGuard guard(this);
    const std::optional<bool> saved =
        co_await pushFrom<bool>(this, new OpportunityEditPage(m_container, m_opportunity));
    if (guard && saved.value_or(false))
        discard();
}
