#pragma once

// The filter above the opportunities, offers and jobs lists: the "Workflow-Status" dropdown with
// the list's options beside the fixed "Visibility" dropdown, and the search row. The search row
// belongs to the list panel, the dropdowns to its header:
//
//     auto *filter = new SalesFilterHeader(tr("Search offer …"), offerWorkflowStates(), selected);
//     auto *panel = new AppSearchListPanel(filter->searchRow(), grid, tr("Offers"));
//     panel->setHeader(filter);

#include "models/workflow_states.h"

#include <QList>
#include <QWidget>

#include <functional>

class AppDropdown;
class AppSearchRow;

class SalesFilterHeader : public QWidget {
    Q_OBJECT
public:
    SalesFilterHeader(const QString &hint, const QList<WorkflowStatusOption> &options, qint64 selectedState,
                      QWidget *parent = nullptr);

    AppSearchRow *searchRow() const { return m_search; }
    AppDropdown *stateDropdown() const { return m_state; }
    AppDropdown *visibilityDropdown() const { return m_visibility; }
    QString text() const;

    // For the owner's retranslate function; the chosen state stays.
    void setHint(const QString &hint);
    void setOptions(const QList<WorkflowStatusOption> &options);

    // The chosen state's value, -1 when nothing is chosen.
    void setOnStateChanged(std::function<void(qint64)> action) { m_onState = std::move(action); }
    // Enter or the search button: apply the field's text.
    void setOnSearch(std::function<void()> action);
    // The cross: the field is empty already.
    void setOnClear(std::function<void()> action);

private:
    AppDropdown *m_state;
    AppDropdown *m_visibility;
    AppSearchRow *m_search;
    std::function<void(qint64)> m_onState;
};
