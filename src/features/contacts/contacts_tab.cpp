/*
 * Runs the contacts search tab. A searched term goes into contactQueryProvider, contactsProvider
 * loads for it, and follow() keeps the last list in m_loaded. showRows() narrows that list by the
 * chosen workflow state into m_shown, which the grid's row builder and the tap handler both read
 * by index. Choosing a state only filters again on the client, while searching or reload() asks
 * the server anew. retranslate() resets the frame texts and column labels on each language change.
 */
#include "features/contacts/contacts_tab.h"

#include "data/contact_providers.h"
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_session_reset.h"
#include "features/records/sales_texts.h"
#include "features/sales/sales_filter_header.h"
#include "features/sales/sales_search_frame.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

ContactsTab::ContactsTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_selectedState(WorkflowStates::noFilter) {
    setObjectName(QStringLiteral("ContactsTab"));
    // The value is thrown away; only the read itself matters here.
    container.read(contactSessionResetProvider);
    m_frame = new SalesSearchFrame(QString(), contactWorkflowStates(), m_selectedState,
                                   {{QString(), 1, 28}, {QString(), 3}, {QString(), 1}, {QString(), 2}, {QString(), 2}},
                                   tr("CRM Contacts"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // The field starts with the applied term, so a rebuilt tab shows the term its results belong
    // to.
    filter()->searchRow()->setText(applied());

    filter()->setOnStateChanged([this](qint64 state) { chooseState(state); });
    m_frame->setOnTerm([this](const QString &term) { search(term); });
    // The bounds check drops a tap on an index that a later filter or reload has removed from
    // m_shown.
    grid()->setOnRowTap([this](int row) {
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("ContactsTab"));
    });
    retranslateWith(this, [this] { retranslate(); });
    // Each value of the list provider, current or later, goes through follow(), which decides
    // between hint, spinner, failure and rows.
    m_container.watch(this, contactsProvider, [this](const AsyncValue<ContactList> &value) { follow(value); });
    // Giving focus to the tab puts it in the search field.
    setFocusProxy(filter()->searchRow()->lineEdit());
}

SalesFilterHeader *ContactsTab::filter() const { return m_frame->filter(); }
AppDataGrid *ContactsTab::grid() const { return m_frame->grid(); }

void ContactsTab::retranslate() {
    m_frame->setTexts({tr("CRM Contacts"), tr("Search contacts"), tr("Enter a search term to find contacts."),
                       tr("Search failed."), tr("No contacts found.")},
                      contactWorkflowStates());
    grid()->setLabels({QString(), QStringLiteral("Name"), tr("Code"), tr("Parent company"),
                       QStringLiteral("Workflow-Status")});
}

// The trimmed stored term; empty means no search has been applied.
QString ContactsTab::applied() const { return m_container.read(contactQueryProvider).trimmed(); }

// Without a term there is nothing to ask for: follow() would show only the hint.
void ContactsTab::reload() {
    if (!applied().isEmpty())
        m_container.invalidate(contactsProvider);
}

bool ContactsTab::showsLoading() const { return m_frame->showsLoading(); }
bool ContactsTab::showsRows() const { return m_frame->showsRows(); }
QString ContactsTab::messageText() const { return m_frame->messageText(); }

void ContactsTab::chooseState(qint64 state) {
    m_selectedState = state;
    showRows();
}

void ContactsTab::search(const QString &typed) {
    // Compared before the set below, because afterwards applied() would always match the typed
    // term. Example: applied "smith" and typed " smith " gives repeated = true.
    const bool repeated = typed.trimmed() == applied();
    m_container.read(contactQueryProvider.notifier())->set(typed);
    // The same term again asks anew: after a failure that is the retry.
    if (repeated && !applied().isEmpty())
        m_container.invalidate(contactsProvider);
}

void ContactsTab::follow(const AsyncValue<ContactList> &value) {
    // An empty term wins over any value, so the tab goes back to the hint and drops the old rows.
    if (applied().isEmpty()) {
        m_loaded.reset();
        m_shown.clear();
        m_frame->showHint();
        return;
    }
    if (value.isLoading()) {
        m_frame->showLoading();
        return;
    }
    // The loaded list is dropped so that a later state choice cannot put old rows over the failure
    // message.
    if (value.hasError()) {
        m_loaded.reset();
        m_frame->showFailure();
        return;
    }
    m_loaded = value.value();
    showRows();
}

void ContactsTab::showRows() {
    // With no list or no term there is nothing to filter, and whatever message is shown stays.
    if (!m_loaded || applied().isEmpty())
        return;
    const QList<WorkflowStatusOption> options = contactWorkflowStates();
    m_shown.clear();
    for (const Contact &contact : m_loaded->contacts) {
        if (matchesWorkflowState(options, m_selectedState, contact.workflowStateName, contact.workflowState))
            m_shown.append(contact);
    }
    m_frame->showRows(int(m_shown.size()), [this](int row) -> AppGridRow::Cells {
        const Contact &contact = m_shown.at(row);
        const MaterialIcon icon = contact.isOrganization() ? MaterialIcons::domain : MaterialIcons::person_outline;
        const QString lines = contact.addressLines();
        // The placeholder depends on the kind: organizations lack a code, persons a position.
        QString code = contact.codeOrJobTitle();
        if (code.trimmed().isEmpty())
            code = contact.isOrganization() ? tr("No code") : tr("No position specified");
        const QString parent =
            contact.parentFullName.trimmed().isEmpty() ? tr("No parent company") : contact.parentFullName;
        return {AppGridCell::Content::custom([icon] { return new IconLabel(icon, 20, BrantelColors::accent); }),
                AppGridCell::Content(contact.fullNameWithoutCity(),
                                     lines.trimmed().isEmpty() ? tr("No address specified") : lines)
                    .setBold()
                    .setSubtitleMaxLines(3),
                AppGridCell::Content(code), AppGridCell::Content(parent).setBold(),
                AppGridCell::Content(contact.workflowStateName)};
    });
}

// The contact is taken by value, so the coroutine keeps its own copy while the page is pushed.
QCoro::Task<> ContactsTab::open(Contact contact) {
    co_await pushFrom<bool>(this, new ContactDetailPage(m_container, std::move(contact)));
}
