/*
 * Decides whether a state passes a workflow filter: no filter and an equal value both pass.
 * Otherwise the state passes when its name matches the label of the selected option, ignoring case
 * and surrounding blanks.
 */
#include "models/workflow_states.h"

bool matchesWorkflowState(const QList<WorkflowStatusOption> &options, qint64 selectedValue,
                          const QString &stateName, qint64 stateValue) {
    if (selectedValue == WorkflowStates::noFilter || selectedValue == stateValue)
        return true;
    QString label;
    for (const WorkflowStatusOption &option : options) {
        if (option.value == selectedValue) {
            label = option.label;
            break;
        }
    }
    // A value with no matching option leaves the label empty, so it matches no state name.
    const QString wanted = label.trimmed().toLower();
    return !wanted.isEmpty() && stateName.trimmed().toLower() == wanted;
}
