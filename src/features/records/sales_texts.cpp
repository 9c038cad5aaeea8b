/*
 * Supplies the filter options for the job, offer, opportunity and contact workflow states. Each
 * table pairs a state value with an untranslated label, marked by QT_TRANSLATE_NOOP so that it can
 * be extracted for translation. salesTextsOptions translates the labels on every call and puts the
 * noFilter "All" entry first.
 */
#include "features/records/sales_texts.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace {

// The labels stay untranslated in the tables, so that they are translated each time a list is
// made, in the language active then.
using SalesTextsLabels = std::initializer_list<std::pair<qint64, const char *>>;

// Options keep the order of the table after "All". jobWorkflowStates therefore gives seven
// options: "All", then the values 0 through 200 as listed.
QList<WorkflowStatusOption> salesTextsOptions(SalesTextsLabels labels) {
    QList<WorkflowStatusOption> result{
        {WorkflowStates::noFilter, QCoreApplication::translate("SalesTexts", "All")}};
    for (const auto &[value, label] : labels)
        result.append({value, QCoreApplication::translate("SalesTexts", label)});
    return result;
}

} // namespace

QList<WorkflowStatusOption> jobWorkflowStates() {
    // The values have gaps and are not sorted here; the list keeps exactly the order written.
    return salesTextsOptions({
        {0, QT_TRANSLATE_NOOP("SalesTexts", "In preperation")},
        {50, QT_TRANSLATE_NOOP("SalesTexts", "Under review by region")},
        {70, QT_TRANSLATE_NOOP("SalesTexts", "Requires confirmation by N.L.")},
        {90, QT_TRANSLATE_NOOP("SalesTexts", "Released by region")},
        {100, QT_TRANSLATE_NOOP("SalesTexts", "Released for start")},
        {200, QT_TRANSLATE_NOOP("SalesTexts", "Canceled")},
    });
}

QList<WorkflowStatusOption> offerWorkflowStates() {
    return salesTextsOptions({
        {0, QT_TRANSLATE_NOOP("SalesTexts", "Offer (open)")},
        {10, QT_TRANSLATE_NOOP("SalesTexts", "Offer (under review)")},
        {20, QT_TRANSLATE_NOOP("SalesTexts", "Offer (cancelled)")},
        {30, QT_TRANSLATE_NOOP("SalesTexts", "Offer (accepted)")},
        {31, QT_TRANSLATE_NOOP("SalesTexts", "Offer (accepted, no follow-up)")},
    });
}

QList<WorkflowStatusOption> opportunityWorkflowStates() {
    // The offer and opportunity tables also start at 0, so the same number means a different state
    // in each list. An option's value is only meaningful together with the list it came from.
    return salesTextsOptions({
        {0, QT_TRANSLATE_NOOP("SalesTexts", "Active Sales Opportunity")},
        {10, QT_TRANSLATE_NOOP("SalesTexts", "Sales opportunity rejected")},
        {20, QT_TRANSLATE_NOOP("SalesTexts", "Won sales opportunity")},
        {21, QT_TRANSLATE_NOOP("SalesTexts", "Won sales opportunity (no follow-up)")},
        {30, QT_TRANSLATE_NOOP("SalesTexts", "Lost sales opportunity")},
    });
}

QList<WorkflowStatusOption> contactWorkflowStates() {
    // Nine contact states plus "All" give ten options.
    return salesTextsOptions({
        {0, QT_TRANSLATE_NOOP("SalesTexts", "General contacts")},
        {10, QT_TRANSLATE_NOOP("SalesTexts", "Lead")},
        {11, QT_TRANSLATE_NOOP("SalesTexts", "Lead (disqualified)")},
        {12, QT_TRANSLATE_NOOP("SalesTexts", "Lead (pending)")},
        {20, QT_TRANSLATE_NOOP("SalesTexts", "Prospect")},
        {21, QT_TRANSLATE_NOOP("SalesTexts", "Prospect (pending)")},
        {22, QT_TRANSLATE_NOOP("SalesTexts", "Prospect (disqualified)")},
        {30, QT_TRANSLATE_NOOP("SalesTexts", "Client")},
        {31, QT_TRANSLATE_NOOP("SalesTexts", "Client (blocked)")},
    });
}
