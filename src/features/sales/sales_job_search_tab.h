#pragma once

// What the offers and jobs tabs share: a filter header over the server's search result for a
// term, filtered on the client by workflow state. The term lives in a query provider that
// outlasts the tab, so a reopened tab shows the last result with an empty field; submitting the
// same term again searches again. A row opens the job's page.

#include "data/search_query.h"
#include "models/job.h"
#include "models/workflow_states.h"
#include "navigation/reloadable.h"
#include "platform/providers/async_value.h"
#include "platform/providers/providers.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/theme/material_icon.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class AppDataGrid;
class SalesFilterHeader;
class SalesSearchFrame;

// The texts a tab shows, in the active language; the failure and empty texts are the same for
// both tabs.
struct SalesJobSearchTexts {
    QString title;
    QString hint;
    QString blankTerm;
};

struct SalesJobSearchSetup {
    const StateNotifierProvider<SearchQuery, QString> *query = nullptr;
    const FutureProvider<QList<Job>> *results = nullptr;
    std::function<QList<WorkflowStatusOption>()> options;
    std::function<SalesJobSearchTexts()> texts;
    MaterialIcon icon;
    // Keep only rows whose number, title or client name contain the term.
    bool matchTermOnClient = false;
};

class SalesJobSearchTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    void reload() override;

    SalesFilterHeader *filter() const;
    AppDataGrid *grid() const;
    const QList<Job> &shownJobs() const { return m_shown; }
    bool showsLoading() const;
    bool showsRows() const;
    // The message in place of the rows, empty while rows or the spinner show.
    QString messageText() const;

protected:
    SalesJobSearchTab(ProviderContainer &container, SalesJobSearchSetup setup, QWidget *parent);

private:
    void retranslate();
    void search(const QString &term);
    QString term() const;
    void follow(const AsyncValue<QList<Job>> &value);
    void showRows();
    AppGridRow::Cells cellsFor(const Job &job) const;
    QCoro::Task<> open(Job job);

    ProviderContainer &m_container;
    SalesJobSearchSetup m_setup;
    SalesSearchFrame *m_frame;
    qint64 m_selectedState = WorkflowStates::noFilter;
    std::optional<QList<Job>> m_loaded;
    QList<Job> m_shown;
};
