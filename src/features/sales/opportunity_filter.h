#pragma once

// Which opportunities the opportunities tab shows for its search text and workflow state.

#include "models/opportunity.h"
#include "models/workflow_states.h"

#include <QList>
#include <QString>

// The opportunities in the server's order whose state passes `selectedState` among `options` and,
// for a search that is not blank, whose number, description or client name contains it (without
// case). The subject is not searched.
QList<Opportunity> filterOpportunities(const QList<Opportunity> &opportunities, const QString &search,
                                       const QList<WorkflowStatusOption> &options, qint64 selectedState);
