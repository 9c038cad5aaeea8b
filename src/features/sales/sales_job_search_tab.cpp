#include "features/sales/sales_job_search_tab.h"

#include "features/jobs/job_detail_page.h"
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

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

bool salesJobSearchContains(const Job &job, const QString &term) {
    return job.number().toLower().contains(term) || job.jobTitle.toLower().contains(term) ||
           job.clientName.toLower().contains(term);
}

} // namespace

SalesJobSearchTab::SalesJobSearchTab(ProviderContainer &container, SalesJobSearchSetup setup, QWidget *parent)
    : QWidget(parent), m_container(container), m_setup(std::move(setup)), m_state(new QStackedWidget),
      m_hint(new AppMessage), m_loading(new AppLoading), m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid({{QString(), 1, 28}, {QString(), 1}, {QString(), 1}, {QString(), 1}})) {
    const SalesJobSearchTexts texts = m_setup.texts();
    m_filter = new SalesFilterHeader(texts.hint, m_setup.options(), m_selectedState);
    m_state->addWidget(m_hint);
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_empty);
    m_state->addWidget(m_grid);
    m_panel = new AppSearchListPanel(m_filter->searchRow(), m_state, texts.title);
    m_panel->setHeader(m_filter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_panel);

    m_filter->setOnStateChanged([this](qint64 state) {
        m_selectedState = state;
        showRows();
    });
    m_filter->setOnSearch([this] { search(m_filter->text()); });
    m_filter->setOnClear([this] { search(QString()); });
    m_grid->setOnRowTap([this](int row) {
        if (row >= 0 && row < m_shown.size())
            startDetached(open(m_shown.at(row)), QStringLiteral("SalesJobSearchTab"));
    });
    retranslateWith(this, [this] { retranslate(); });
    container.watch(this, *m_setup.results, [this](const AsyncValue<QList<Job>> &value) { follow(value); });
}

void SalesJobSearchTab::retranslate() {
    const SalesJobSearchTexts texts = m_setup.texts();
    m_panel->setTitle(texts.title);
    m_filter->setHint(texts.hint);
    m_filter->setOptions(m_setup.options());
    m_hint->setText(texts.blankTerm);
    m_failure->setText(tr("Search failed."));
    m_empty->setText(tr("No results."));
    m_grid->setLabels({QString(), tr("Number"), tr("Start / End"), tr("Workflow-Status / Client")});
}

void SalesJobSearchTab::reload() {
    if (!term().isEmpty())
        m_container.invalidate(*m_setup.results);
}

bool SalesJobSearchTab::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool SalesJobSearchTab::showsRows() const { return m_state->currentWidget() == m_grid; }

QString SalesJobSearchTab::messageText() const {
    if (auto *message = qobject_cast<AppMessage *>(m_state->currentWidget()))
        return message->text();
    return QString();
}

QString SalesJobSearchTab::term() const { return m_container.read(*m_setup.query).trimmed(); }

void SalesJobSearchTab::search(const QString &typed) {
    const QString next = typed.trimmed();
    if (!next.isEmpty() && next == term()) {
        m_container.invalidate(*m_setup.results);
        return;
    }
    m_container.read(m_setup.query->notifier())->set(typed);
}

void SalesJobSearchTab::follow(const AsyncValue<QList<Job>> &value) {
    if (term().isEmpty()) {
        m_loaded.reset();
        m_shown.clear();
        m_grid->reloadRows(0);
        m_state->setCurrentWidget(m_hint);
        return;
    }
    // A new term shows the spinner rather than the rows of the last one.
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

void SalesJobSearchTab::showRows() {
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
    // The grid learns the new count before it can ask for a row.
    m_grid->setRows(int(m_shown.size()), [this](int row) { return cellsFor(m_shown.at(row)); });
    m_state->setCurrentWidget(m_shown.isEmpty() ? static_cast<QWidget *>(m_empty) : m_grid);
}

AppGridRow::Cells SalesJobSearchTab::cellsFor(const Job &job) const {
    const MaterialIcon icon = m_setup.icon;
    const QString title = job.hasJobTitle() ? job.jobTitle : tr("No title specified");
    return {AppGridCell::Content::custom([icon] { return new IconLabel(icon, 22, BrantelColors::accent); }),
            AppGridCell::Content(job.number(), title).setBold(),
            AppGridCell::Content(job.start, job.end).setLabels(tr("Start"), tr("End")),
            AppGridCell::Content(job.workflowStateName, job.clientName)};
}

QCoro::Task<> SalesJobSearchTab::open(Job job) {
    co_await pushFrom<bool>(this, new JobDetailPage(m_container, std::move(job)));
}
