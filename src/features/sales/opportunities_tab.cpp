#include "features/sales/opportunities_tab.h"

#include "data/sales_providers.h"
#include "features/records/sales_texts.h"
#include "features/sales/opportunity_detail_page.h"
#include "features/sales/opportunity_filter.h"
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

namespace {

QWidget *opportunitiesTabIcon() { return new IconLabel(MaterialIcons::shopping_bag, 22, BrantelColors::accent); }

} // namespace

OpportunitiesTab::OpportunitiesTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_filter(nullptr), m_state(new QStackedWidget),
      m_hint(new AppMessage), m_loading(new AppLoading), m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid({{QString(), 1, 28}, {QString(), 1}, {QString(), 1}})),
      m_selectedState(WorkflowStates::noFilter) {
    setObjectName(QStringLiteral("OpportunitiesTab"));
    m_filter = new SalesFilterHeader(QString(), opportunityWorkflowStates(), m_selectedState);
    m_state->addWidget(m_hint);
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_empty);
    m_state->addWidget(m_grid);
    m_panel = new AppSearchListPanel(m_filter->searchRow(), m_state, tr("Sales Opportunities"));
    m_panel->setHeader(m_filter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_panel);

    m_filter->setOnStateChanged([this](qint64 state) {
        m_selectedState = state;
        showRows();
    });
    m_filter->setOnSearch([this] { apply(m_filter->text()); });
    m_filter->setOnClear([this] { apply(QString()); });
    m_grid->setOnRowTap([this](int row) {
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("OpportunitiesTab"));
    });
    retranslateWith(this, [this] { retranslate(); });
    m_state->setCurrentWidget(m_hint);
}

void OpportunitiesTab::retranslate() {
    m_panel->setTitle(tr("Sales Opportunities"));
    m_filter->setHint(tr("Search Sales Opportunities"));
    m_filter->setOptions(opportunityWorkflowStates());
    m_hint->setText(tr("Enter a search term to look for sales opportunities"));
    m_failure->setText(tr("Sales opportunities could not be loaded."));
    m_empty->setText(tr("No sales opportunities."));
    m_grid->setLabels({QString(), tr("Number"), tr("Workflow-Status / Client")});
    showRows();
}

void OpportunitiesTab::reload() {
    if (m_watching)
        m_container.invalidate(opportunitiesProvider);
}

bool OpportunitiesTab::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool OpportunitiesTab::showsRows() const { return m_state->currentWidget() == m_grid; }

QString OpportunitiesTab::messageText() const {
    if (auto *message = qobject_cast<AppMessage *>(m_state->currentWidget()))
        return message->text();
    return QString();
}

void OpportunitiesTab::apply(const QString &search) {
    m_applied = search.trimmed();
    if (m_applied.isEmpty()) {
        // Letting go of the list drops it, so that the next search loads it anew.
        m_subscription = ProviderSubscription();
        m_watching = false;
        m_loaded.reset();
        m_shown.clear();
        m_grid->reloadRows(0);
        m_state->setCurrentWidget(m_hint);
        return;
    }
    if (m_watching) {
        showRows();
        return;
    }
    m_watching = true;
    m_subscription = m_container.watch(
        opportunitiesProvider, [this](const AsyncValue<QList<Opportunity>> &value) { follow(value); });
}

void OpportunitiesTab::follow(const AsyncValue<QList<Opportunity>> &value) {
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

void OpportunitiesTab::showRows() {
    if (!m_loaded || m_applied.isEmpty())
        return;
    m_shown = filterOpportunities(*m_loaded, m_applied, opportunityWorkflowStates(), m_selectedState);
    // The grid learns the new count before it can ask for a row.
    m_grid->setRows(int(m_shown.size()), [this](int row) -> AppGridRow::Cells {
        const Opportunity &opportunity = m_shown.at(row);
        const QString description = opportunity.description.trimmed().isEmpty()
                                        ? tr("No description specified")
                                        : opportunity.description;
        return {AppGridCell::Content::custom(opportunitiesTabIcon),
                AppGridCell::Content(opportunity.number, description).setBold(),
                AppGridCell::Content(opportunity.workflowStateName, opportunity.clientName)};
    });
    m_state->setCurrentWidget(m_shown.isEmpty() ? static_cast<QWidget *>(m_empty) : m_grid);
}

QCoro::Task<> OpportunitiesTab::open(Opportunity opportunity) {
    co_await pushFrom<bool>(this, new OpportunityDetailPage(m_container, std::move(opportunity)));
}
