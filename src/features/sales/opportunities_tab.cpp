/*
 * Drives the opportunities tab: a search frame with a workflow-state filter above a grid, fed from
 * the shared opportunities provider. Applying a non-empty term starts watching the provider, and
 * follow() turns each loading, error or data state into the spinner, the failure message or rows.
 * showRows() filters the cached list by term and state into m_shown; the grid's cells and row taps
 * both read it. Clearing the term drops the subscription and the cache, and reload() only
 * invalidates the provider while it is being watched.
 */
#include "features/sales/opportunities_tab.h"

#include "data/sales_providers.h"
#include "features/records/sales_texts.h"
#include "features/sales/opportunity_detail_page.h"
#include "features/sales/opportunity_filter.h"
#include "features/sales/sales_filter_header.h"
#include "features/sales/sales_search_frame.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

namespace {

// Passed by pointer, not called, to the custom icon cell in showRows.
QWidget *opportunitiesTabIcon() { return new IconLabel(MaterialIcons::shopping_bag, 22, BrantelColors::accent); }

} // namespace

OpportunitiesTab::OpportunitiesTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_selectedState(WorkflowStates::noFilter) {
    setObjectName(QStringLiteral("OpportunitiesTab"));
    // The three column specs match the three cells that showRows builds for each row; their labels
    // are set in retranslate.
    m_frame = new SalesSearchFrame(QString(), opportunityWorkflowStates(), m_selectedState,
                                   {{QString(), 1, 28}, {QString(), 1}, {QString(), 1}});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // A state change only re-filters the cached list and never loads; before data and a term
    // exist, showRows returns without doing anything.
    filter()->setOnStateChanged([this](qint64 state) {
        m_selectedState = state;
        showRows();
    });
    m_frame->setOnTerm([this](const QString &term) { apply(term); });
    // The bounds check drops taps on an index outside m_shown; open() runs detached, so the
    // handler returns at once.
    grid()->setOnRowTap([this](int row) {
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("OpportunitiesTab"));
    });
    // retranslate ends with showRows, so the description placeholder in the rows follows the
    // language as well.
    retranslateWith(this, [this] { retranslate(); });
}

SalesFilterHeader *OpportunitiesTab::filter() const { return m_frame->filter(); }
AppDataGrid *OpportunitiesTab::grid() const { return m_frame->grid(); }

void OpportunitiesTab::retranslate() {
    m_frame->setTexts({.title = tr("Sales Opportunities"),
                       .hint = tr("Search Sales Opportunities"),
                       .blankTerm = tr("Enter a search term to look for sales opportunities"),
                       .failure = tr("Sales opportunities could not be loaded."),
                       .empty = tr("No sales opportunities.")},
                      opportunityWorkflowStates());
    grid()->setLabels({QString(), tr("Number"), tr("Workflow-Status / Client")});
    showRows();
}

void OpportunitiesTab::reload() {
    // With no subscription there is nothing to refresh, and the next search loads the list anew
    // anyway.
    if (m_watching)
        m_container.invalidate(opportunitiesProvider);
}

bool OpportunitiesTab::showsLoading() const { return m_frame->showsLoading(); }
bool OpportunitiesTab::showsRows() const { return m_frame->showsRows(); }
QString OpportunitiesTab::messageText() const { return m_frame->messageText(); }

void OpportunitiesTab::apply(const QString &search) {
    // Because of the trim, a term of only spaces counts as cleared: it shows the hint and lets go
    // of the list.
    m_applied = search.trimmed();
    if (m_applied.isEmpty()) {
        // Letting go of the list drops it, so that the next search loads it anew.
        m_subscription = ProviderSubscription();
        m_watching = false;
        m_loaded.reset();
        m_shown.clear();
        m_frame->showHint();
        return;
    }
    if (m_watching) {
        // A list that failed to load is asked for again; a loaded one is only filtered anew.
        if (!m_loaded && !m_frame->showsLoading())
            m_container.invalidate(opportunitiesProvider);
        showRows();
        return;
    }
    m_watching = true;
    // The subscription lives in m_subscription; replacing it, as apply does for an empty term, is
    // how watching stops.
    m_subscription = m_container.watch(
        opportunitiesProvider, [this](const AsyncValue<QList<Opportunity>> &value) { follow(value); });
}

void OpportunitiesTab::follow(const AsyncValue<QList<Opportunity>> &value) {
    // While loading, m_loaded and m_shown are left as they are; only the spinner shows.
    if (value.isLoading()) {
        m_frame->showLoading();
        return;
    }
    if (value.hasError()) {
        // Dropping the cache on an error is what makes the next apply() invalidate and ask again,
        // through its !m_loaded check.
        m_loaded.reset();
        m_frame->showFailure();
        return;
    }
    m_loaded = value.value();
    showRows();
}

void OpportunitiesTab::showRows() {
    // Before the first data, or with no term, there is nothing to filter, and the frame keeps its
    // spinner, failure or hint.
    if (!m_loaded || m_applied.isEmpty())
        return;
    // m_shown must be replaced before the frame is told the row count, because its cell callback
    // and the row taps index it.
    m_shown = filterOpportunities(*m_loaded, m_applied, opportunityWorkflowStates(), m_selectedState);
    m_frame->showRows(int(m_shown.size()), [this](int row) -> AppGridRow::Cells {
        const Opportunity &opportunity = m_shown.at(row);
        // A blank or whitespace-only description is replaced by a translated placeholder.
        const QString description = opportunity.description.trimmed().isEmpty()
                                        ? tr("No description specified")
                                        : opportunity.description;
        return {AppGridCell::Content::custom(opportunitiesTabIcon),
                AppGridCell::Content(opportunity.number, description).setBold(),
                AppGridCell::Content(opportunity.workflowStateName, opportunity.clientName)};
    });
}

QCoro::Task<> OpportunitiesTab::open(Opportunity opportunity) {
    // The opportunity arrives by value, so the detail page gets its own copy, unaffected when
    // m_shown is filtered anew.
    co_await pushFrom<bool>(this, new OpportunityDetailPage(m_container, std::move(opportunity)));
}
