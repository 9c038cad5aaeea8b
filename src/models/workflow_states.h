#pragma once

// The workflow states the sales lists and the contacts list filter by. The lists of options, with
// their labels in the user's language, are in features/records/sales_texts.h.

#include <QList>
#include <QString>

struct WorkflowStatusOption {
    qint64 value = 0;
    QString label;

    bool operator==(const WorkflowStatusOption &) const = default;
};

struct WorkflowStates {
    // The option every list starts with: no filter.
    static constexpr qint64 noFilter = -1;
};

// Whether a row in state `stateValue` named `stateName` passes the filter `selectedValue`: -1 and
// the same number pass; so does a row whose name is the selected option's label (trimmed, without
// case), since the server may name a state it numbers differently.
bool matchesWorkflowState(const QList<WorkflowStatusOption> &options, qint64 selectedValue,
                          const QString &stateName, qint64 stateValue);
