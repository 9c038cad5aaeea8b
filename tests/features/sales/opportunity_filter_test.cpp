/*
 * Checks filterOpportunities with a search text and a workflow state, against the German labels of
 * the opportunity states.
 */
#include "features/records/sales_texts.h"
#include "features/sales/opportunity_filter.h"
#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

QStringList opportunityFilterNumbers(const QList<Opportunity> &opportunities) {
    QStringList numbers;
    for (const Opportunity &opportunity : opportunities)
        numbers << opportunity.number;
    return numbers;
}

TEST(OpportunityFilter, SearchesNumberDescriptionAndClientButNeverTheSubjectAndFiltersByState) {
    // German is set because a state filter also matches an entry whose state name equals the
    // state's label in the active language.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    const QList<Opportunity> all{
        {.number = "VC-1", .subject = "Dach", .description = "Wartung", .clientName = "Kessler", .workflowState = 0},
        {.number = "VC-2", .subject = "Wartung", .description = "", .clientName = "Vogt", .workflowState = 20},
        {.number = "VC-3", .subject = "", .description = "Prüfung", .clientName = "Wartungs GmbH", .workflowState = 21},
        {.number = "VC-4", .workflowStateName = " gewonnene vk chance ", .workflowState = 99},
    };
    // The search is trimmed, ignores case, and looks in the number, description and client name
    // ("Wartungs GmbH" matches "wartung"), never the subject. State 20 also shows VC-4, whose
    // state is 99, through its name. Both conditions must hold.
    const struct {
        const char *search;
        qint64 state;
        QStringList shown;
    } cases[] = {
        {"", WorkflowStates::noFilter, {"VC-1", "VC-2", "VC-3", "VC-4"}},
        {"  WARTUNG ", WorkflowStates::noFilter, {"VC-1", "VC-3"}},
        {"vc-2", WorkflowStates::noFilter, {"VC-2"}},
        {"vogt", WorkflowStates::noFilter, {"VC-2"}},
        {"dach", WorkflowStates::noFilter, {}},
        {"", 20, {"VC-2", "VC-4"}},
        {"", 21, {"VC-3"}},
        {"wartung", 20, {}},
        {"", 30, {}},
    };
    for (const auto &c : cases) {
        const QList<Opportunity> shown =
            filterOpportunities(all, QString::fromUtf8(c.search), opportunityWorkflowStates(), c.state);
        EXPECT_EQ(opportunityFilterNumbers(shown), c.shown) << c.search << " " << c.state;
    }
}

} // namespace
