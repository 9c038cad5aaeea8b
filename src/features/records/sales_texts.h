#pragma once

// The workflow states the sales lists and the contacts list filter by, with their labels in the
// user's language. Each list starts with WorkflowStates::noFilter, "All".

#include "models/workflow_states.h"

#include <QList>

QList<WorkflowStatusOption> jobWorkflowStates();
QList<WorkflowStatusOption> offerWorkflowStates();
QList<WorkflowStatusOption> opportunityWorkflowStates();
QList<WorkflowStatusOption> contactWorkflowStates();
