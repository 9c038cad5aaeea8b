/*
 * Edits an opportunity's subject and description in a form capped at 900 pixels wide, with Save
 * and Cancel in a bottom bar and Ctrl+S as a second way to save. save() sends a trimmed copy to
 * the sales service. On success it invalidates the opportunity lists and closes with true; on
 * failure it enables the form again and shows a snackbar. While saving, setSaving disables the
 * form and Cancel, and mayLeave refuses to leave; otherwise leaving asks for confirmation to
 * discard.
 */
#include "features/sales/opportunity_edit_page.h"

#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"

#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// One cap serves both the form and the bottom bar, so the buttons line up with the fields.
constexpr int kOpportunityEditWidth = 900;

} // namespace

OpportunityEditPage::OpportunityEditPage(ProviderContainer &container, Opportunity opportunity, QWidget *parent)
    : Page(parent), m_container(container), m_opportunity(std::move(opportunity)), m_form(new QWidget),
      m_subject(new AppFormTextField), m_description(new AppMultiLineField), m_save(new AppPrimaryButton),
      m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("OpportunityEditPage"));
    m_subject->setObjectName(QStringLiteral("opportunitySubject"));
    m_description->setObjectName(QStringLiteral("opportunityDescription"));
    m_subject->setText(m_opportunity.subject);
    m_description->setText(m_opportunity.description);
    m_description->setLineRange(5, 5);
    m_form->setMaximumWidth(kOpportunityEditWidth);
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);
    // The number box is created only for a non-blank number, and retranslate checks it before use.
    if (!m_opportunity.number.trimmed().isEmpty()) {
        m_numberBox = new AppContainerWithTitle(QString(), new AppText(m_opportunity.number));
        form->addWidget(m_numberBox);
    }
    form->addWidget(m_subject);
    form->addWidget(m_description);

    auto *scroll = new QScrollArea;
    placeInSalesPageScroll(scroll, m_form, 12);

    m_scaffold = buildSalesPageFrame(this, scroll).scaffold;
    m_scaffold->setBottomBar(new AppBottomActionBar({m_save, m_cancel}, 1.0, kOpportunityEditWidth));
    connect(m_save, &QPushButton::clicked, this, [this] { startDetached(save(), QStringLiteral("OpportunityEditPage")); });
    connect(m_cancel, &QPushButton::clicked, this, &Page::dismiss);
    auto *saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // With this context, Ctrl+S fires only while focus is inside this page.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        // The Save button relies on save()'s own check, but the shortcut does not even start a
        // task while a save runs.
        if (!m_saving)
            startDetached(save(), QStringLiteral("OpportunityEditPage"));
    });
    setFocusProxy(m_subject);
    retranslateWith(this, [this] { retranslate(); });
}

void OpportunityEditPage::retranslate() {
    m_scaffold->titleBar()->setTitle(tr("Edit sales opportunity"));
    if (m_numberBox)
        m_numberBox->setTitle(tr("Number"));
    m_subject->setDecoration(appFieldDecoration(tr("Subject")));
    m_description->setLabel(tr("Description"));
    m_save->setLabel(tr("Save"));
    m_cancel->setLabel(tr("Cancel"));
}

QCoro::Task<bool> OpportunityEditPage::mayLeave() {
    // Leaving is refused outright while a save runs, without a dialog.
    if (m_saving)
        co_return false;
    // Otherwise the confirmation is asked every time, since no comparison with the loaded values
    // is made.
    co_return co_await AppDialog::confirmDiscard(this, tr("Edit sales opportunity"));
}

void OpportunityEditPage::setSaving(bool saving) {
    m_saving = saving;
    m_form->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    m_save->setBusy(saving);
}

QCoro::Task<> OpportunityEditPage::save() {
    // A second call during a save returns at once, so a double click plus Ctrl+S sends one
    // request.
    if (m_saving)
        co_return;
    setSaving(true);
    const ObjectGuard guard(this);
    // A local reference keeps the container usable after the await, even if this page has been
    // destroyed by then.
    ProviderContainer &container = m_container;
    // Only the trimmed subject and description change; every other field is copied from the
    // opportunity as loaded.
    const Opportunity changed =
        m_opportunity.copyWith({.description = m_description->text().trimmed(), .subject = m_subject->text().trimmed()});
    bool saved = false;
    // Any exception, whether from reading the service or from the request, counts as a failed
    // save.
    try {
        const std::shared_ptr<SalesService> service = container.read(salesServiceProvider);
        saved = co_await service->setOpportunity(changed);
    } catch (...) {
        saved = false;
    }
    if (saved) {
        // The lists go stale whether or not this page is still there to close.
        container.invalidate(opportunitiesProvider);
        container.invalidate(contactOpportunitiesProvider(changed.contactGuid));
    }
    // Members are used below, so a destroyed page stops here, after the lists were already
    // invalidated.
    if (!guard)
        co_return;
    if (saved) {
        // Closing with true tells the detail page that a save happened, so it closes as well.
        close(true);
        co_return;
    }
    setSaving(false);
    AppSnackbar::show(this, tr("Save failed."));
}
