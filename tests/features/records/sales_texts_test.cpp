/*
 * Checks the workflow-state option lists for jobs, offers, opportunities and contacts, and the
 * state filter, in English and German. Labels are built when a list function is called, so each
 * list is fetched once per language.
 */
#include "features/records/sales_texts.h"

#include "record_texts_fixture.h"

namespace {

QString salesTextsLabelOf(const QList<WorkflowStatusOption> &options, qint64 value) {
    for (const WorkflowStatusOption &option : options) {
        if (option.value == value)
            return option.label;
    }
    return QStringLiteral("<none>");
}

class SalesTextsTest : public RecordTextsTest {};

TEST_F(SalesTextsTest, WorkflowStatesInBothLanguages) {
    struct Case {
        QList<WorkflowStatusOption> (*list)();
        QList<qint64> values;
        qint64 sample;
        const char *german, *english;
    };
    const Case cases[] = {
        {jobWorkflowStates, {-1, 0, 50, 70, 90, 100, 200}, 0, "In Vorbereitung", "In preperation"},
        {offerWorkflowStates,
         {-1, 0, 10, 20, 30, 31},
         31,
         "Angebot (angenommen, keine Fortführung)",
         "Offer (accepted, no follow-up)"},
        {opportunityWorkflowStates,
         {-1, 0, 10, 20, 21, 30},
         20,
         "Gewonnene VK Chance",
         "Won sales opportunity"},
        {contactWorkflowStates,
         {-1, 0, 10, 11, 12, 20, 21, 22, 30, 31},
         11,
         "Lead (disqualfiziert)",
         "Lead (disqualified)"},
    };
    for (const Case &c : cases) {
        use("en");
        const QList<WorkflowStatusOption> en = c.list();
        use("de");
        const QList<WorkflowStatusOption> de = c.list();
        QList<qint64> values;
        for (const WorkflowStatusOption &option : en)
            values.append(option.value);
        // The values are compared from the English list only. The noFilter option must read "All"
        // or "Alle".
        EXPECT_EQ(values, c.values) << c.english;
        EXPECT_EQ(salesTextsLabelOf(en, WorkflowStates::noFilter), "All");
        EXPECT_EQ(salesTextsLabelOf(en, c.sample), QString::fromUtf8(c.english));
        EXPECT_EQ(salesTextsLabelOf(de, WorkflowStates::noFilter), "Alle");
        EXPECT_EQ(salesTextsLabelOf(de, c.sample), QString::fromUtf8(c.german));
    }
}

TEST_F(SalesTextsTest, FilterByTheLabelOfTheActiveLanguage) {
    use("en");
    // An entry with state 99 matches filter 20 when its state name equals the label of 20 in the
    // active language, after trimming and ignoring case. The English label fails while German is
    // active.
    EXPECT_TRUE(matchesWorkflowState(opportunityWorkflowStates(), 20, " won SALES opportunity ", 99));
    use("de");
    EXPECT_TRUE(matchesWorkflowState(opportunityWorkflowStates(), 20, " gewonnene vk CHANCE ", 99));
    EXPECT_FALSE(matchesWorkflowState(opportunityWorkflowStates(), 20, "Won sales opportunity", 99));
}

} // namespace
