/*
 * Shared base of the sales search tabs. A typed term goes into the query provider, and the watched
 * results provider reports loading, error or jobs, which follow turns into a frame state. The
 * loaded jobs are kept, so a change of the workflow-state dropdown filters them again locally
 * without a new request. m_shown holds exactly the rows last given to the grid, so a tapped row
 * index maps straight to a job.
 */
#include "features/sales/sales_job_search_tab.h"

#include "features/jobs/job_detail_page.h"
#include "features/sales/sales_filter_header.h"
#include "features/sales/sales_search_frame.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QVBoxLayout>

namespace {

// Expects a term that is already lowered; each field is lowered here so the match ignores case.
bool salesJobSearchContains(const Job &job, const QString &term) {
    return job.number().toLower().contains(term) || job.jobTitle.toLower().contains(term) ||
           job.clientName.toLower().contains(term);
}

} // namespace

SalesJobSearchTab::SalesJobSearchTab(ProviderContainer &container, SalesJobSearchSetup setup, QWidget *parent)
    : QWidget(parent), m_container(container), m_setup(std::move(setup)) {
    m_frame = new SalesSearchFrame(m_setup.texts().hint, m_setup.options(), m_selectedState,
                                   {{QString(), 1, 28}, {QString(), 1}, {QString(), 1}, {QString(), 1}});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    filter()->setOnStateChanged([this](qint64 state) {
        m_selectedState = state;
        showRows();
    });
    m_frame->setOnTerm([this](const QString &term) { search(term); });
    grid()->setOnRowTap([this](int row) {
        // Ignores a row index outside m_shown, the list the grid was last given.
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("SalesJobSearchTab"));
    });
    retranslateWith(this, [this] { retranslate(); });
    container.watch(this, *m_setup.results, [this](const AsyncValue<QList<Job>> &value) { follow(value); });
}

SalesFilterHeader *SalesJobSearchTab::filter() const { return m_frame->filter(); }
AppDataGrid *SalesJobSearchTab::grid() const { return m_frame->grid(); }

void SalesJobSearchTab::retranslate() {
    const SalesJobSearchTexts texts = m_setup.texts();
    m_frame->setTexts({.title = texts.title,
                       .hint = texts.hint,
                       .blankTerm = texts.blankTerm,
                       .failure = tr("Search failed."),
                       .empty = tr("No results.")},
                      m_setup.options());
    grid()->setLabels({QString(), tr("Number"), tr("Start / End"), tr("Workflow-Status / Client")});
}

void SalesJobSearchTab::reload() {
    // With a blank term nothing is searched, so there is nothing to fetch again.
    if (!term().isEmpty())
        m_container.invalidate(*m_setup.results);
}

bool SalesJobSearchTab::showsLoading() const { return m_frame->showsLoading(); }
bool SalesJobSearchTab::showsRows() const { return m_frame->showsRows(); }
QString SalesJobSearchTab::messageText() const { return m_frame->messageText(); }

// Trimmed, so a term of only spaces counts as blank in every check that uses it.
QString SalesJobSearchTab::term() const { return m_container.read(*m_setup.query).trimmed(); }

void SalesJobSearchTab::search(const QString &typed) {
    const QString next = typed.trimmed();
    // The same non-blank term invalidates the results to run the search again instead of setting
    // the query. For example, typing " abc " while "abc" is stored searches again. Any other input
    // is stored as typed.
    if (!next.isEmpty() && next == term()) {
        m_container.invalidate(*m_setup.results);
        return;
    }
    m_container.read(m_setup.query->notifier())->set(typed);
}

void SalesJobSearchTab::follow(const AsyncValue<QList<Job>> &value) {
    // A blank term drops the loaded jobs and clears m_shown, so a later dropdown change or row tap
    // finds no rows from the old term.
    if (term().isEmpty()) {
        m_loaded.reset();
        m_shown.clear();
        m_frame->showHint();
        return;
    }
    // A new term shows the spinner rather than the rows of the last one.
    if (value.isLoading()) {
        m_frame->showLoading();
        return;
    }
    if (value.hasError()) {
        // Dropping the old jobs keeps a dropdown change after a failure from bringing back rows of
        // an earlier result.
        m_loaded.reset();
        m_frame->showFailure();
        return;
    }
    m_loaded = value.value();
    showRows();
}

void SalesJobSearchTab::showRows() {
    // Before any result arrives, a dropdown change only records the state; the next result is
    // filtered with it.
    if (!m_loaded)
        return;
    const QString searched = term().toLower();
    m_shown.clear();
    for (const Job &job : *m_loaded) {
        if (!matchesWorkflowState(m_setup.options(), m_selectedState, job.workflowStateName, job.workflowState))
            continue;
        if (m_setup.matchTermOnClient && !salesJobSearchContains(job, searched))
            continue;
        m_shown.append(job);
    }
    // The row source reads m_shown by index, so m_shown must stay as it is until the grid is given
    // a new count.
    m_frame->showRows(int(m_shown.size()), [this](int row) { return cellsFor(m_shown.at(row)); });
}

AppGridRow::Cells SalesJobSearchTab::cellsFor(const Job &job) const {
    const MaterialIcon icon = m_setup.icon;
    const QString title = job.hasJobTitle() ? job.jobTitle : tr("No title specified");
    // The cells follow the four columns in order: icon, number over title, start and end, then
    // state over client.
    return {AppGridCell::Content::custom([icon] { return new IconLabel(icon, 22, BrantelColors::accent); }),
            AppGridCell::Content(job.number(), title).setBold(),
            AppGridCell::Content(job.start, job.end).setLabels(tr("Start"), tr("End")),
            AppGridCell::Content(job.workflowStateName, job.clientName)};
}

// The job is taken by value, so the coroutine keeps its own copy across the await; the page's bool
// result is not used.
QCoro::Task<> SalesJobSearchTab::open(Job job) {
    co_await pushFrom<bool>(this, new JobDetailPage(m_container, std::move(job)));
}
