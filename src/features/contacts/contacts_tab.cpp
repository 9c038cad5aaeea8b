#include "features/contacts/contacts_tab.h"

#include "data/contact_providers.h"
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_session_reset.h"
#include "features/records/sales_texts.h"
#include "features/sales/sales_filter_header.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/panels/app_search_list_panel.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QStackedWidget>
#include <QVBoxLayout>

ContactsTab::ContactsTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_filter(nullptr), m_state(new QStackedWidget),
      m_hint(new AppMessage), m_loading(new AppLoading), m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid({{QString(), 1, 28}, {QString(), 3}, {QString(), 1}, {QString(), 2}, {QString(), 2}})),
      m_selectedState(WorkflowStates::noFilter) {
    setObjectName(QStringLiteral("ContactsTab"));
    container.read(contactSessionResetProvider);
    m_filter = new SalesFilterHeader(QString(), contactWorkflowStates(), m_selectedState);
    m_state->addWidget(m_hint);
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_empty);
    m_state->addWidget(m_grid);
    m_panel = new AppSearchListPanel(m_filter->searchRow(), m_state, tr("CRM Contacts"));
    m_panel->setHeader(m_filter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_panel);
    m_filter->searchRow()->setText(applied());

    m_filter->setOnStateChanged([this](qint64 state) { chooseState(state); });
    m_filter->setOnSearch([this] { search(); });
    m_filter->setOnClear([this] { m_container.read(contactQueryProvider.notifier())->set(QString()); });
    m_grid->setOnRowTap([this](int row) {
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("ContactsTab"));
    });
    retranslateWith(this, [this] { retranslate(); });
    m_container.watch(this, contactsProvider, [this](const AsyncValue<ContactList> &value) { follow(value); });
    setFocusProxy(m_filter->searchRow()->lineEdit());
}

void ContactsTab::retranslate() {
    m_panel->setTitle(tr("CRM Contacts"));
    m_filter->setHint(tr("Search contacts"));
    m_filter->setOptions(contactWorkflowStates());
    m_hint->setText(tr("Enter a search term to find contacts."));
    m_failure->setText(tr("Search failed."));
    m_empty->setText(tr("No contacts found."));
    m_grid->setLabels({QString(), QStringLiteral("Name"), tr("Code"), tr("Parent company"),
                       QStringLiteral("Workflow-Status")});
}

QString ContactsTab::applied() const { return m_container.read(contactQueryProvider).trimmed(); }

void ContactsTab::reload() {
    if (!applied().isEmpty())
        m_container.invalidate(contactsProvider);
}

bool ContactsTab::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool ContactsTab::showsRows() const { return m_state->currentWidget() == m_grid; }

QString ContactsTab::messageText() const {
    if (auto *message = qobject_cast<AppMessage *>(m_state->currentWidget()))
        return message->text();
    return QString();
}

void ContactsTab::chooseState(qint64 state) {
    m_selectedState = state;
    showRows();
}

void ContactsTab::search() {
    const QString typed = m_filter->text();
    const bool repeated = typed.trimmed() == applied();
    m_container.read(contactQueryProvider.notifier())->set(typed);
    // The same term again asks anew: after a failure that is the retry.
    if (repeated && !applied().isEmpty())
        m_container.invalidate(contactsProvider);
}

void ContactsTab::follow(const AsyncValue<ContactList> &value) {
    if (applied().isEmpty()) {
        m_loaded.reset();
        m_shown.clear();
        m_grid->reloadRows(0);
        m_state->setCurrentWidget(m_hint);
        return;
    }
    if (value.isLoading()) {
        m_state->setCurrentWidget(m_loading);
        return;
    }
    if (value.hasError()) {
        m_loaded.reset();
        m_state->setCurrentWidget(m_failure);
        return;
    }
    m_loaded = value.value();
    showRows();
}

void ContactsTab::showRows() {
    if (!m_loaded || applied().isEmpty())
        return;
    const QList<WorkflowStatusOption> options = contactWorkflowStates();
    m_shown.clear();
    for (const Contact &contact : m_loaded->contacts) {
        if (matchesWorkflowState(options, m_selectedState, contact.workflowStateName, contact.workflowState))
            m_shown.append(contact);
    }
    // The grid learns the new count before it can ask for a row.
    m_grid->setRows(int(m_shown.size()), [this](int row) -> AppGridRow::Cells {
        const Contact &contact = m_shown.at(row);
        const MaterialIcon icon = contact.isOrganization() ? MaterialIcons::domain : MaterialIcons::person_outline;
        const QString lines = contact.addressLines();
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
    m_state->setCurrentWidget(m_shown.isEmpty() ? static_cast<QWidget *>(m_empty) : m_grid);
}

QCoro::Task<> ContactsTab::open(Contact contact) {
    co_await pushFrom<bool>(this, new ContactDetailPage(m_container, std::move(contact)));
}
