/*
 * Filters opportunities in their given order, first by workflow state, then by a search term
 * compared without case against number, description and client name.
 */
#include "features/sales/opportunity_filter.h"

QList<Opportunity> filterOpportunities(const QList<Opportunity> &opportunities, const QString &search,
                                       const QList<WorkflowStatusOption> &options, qint64 selectedState) {
    // Trimmed and lowered once, so each field only needs lowering; a search of only spaces becomes
    // empty and skips the text test, keeping every state match.
    const QString term = search.trimmed().toLower();
    QList<Opportunity> shown;
    for (const Opportunity &opportunity : opportunities) {
        if (!matchesWorkflowState(options, selectedState, opportunity.workflowStateName, opportunity.workflowState))
            continue;
        if (!term.isEmpty() && !opportunity.number.toLower().contains(term) &&
            !opportunity.description.toLower().contains(term) && !opportunity.clientName.toLower().contains(term))
            continue;
        shown.append(opportunity);
    }
    return shown;
}
