/*
 * Tests the sales records: opportunities read from and written back to XML, creating and copying
 * an opportunity, and offer templates with their job positions. It also covers the flat offer
 * request written for sending and the rule that decides whether a workflow state passes the
 * selected filter. Reading uses readXml on a data root and writing uses writtenXml, so each test
 * checks one direction or a round trip.
 */
#include "models/offer_request.h"
#include "models/offer_template_list.h"
#include "models/opportunity_list.h"
#include "models/workflow_states.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

TEST(OpportunityTest, ReadsEveryFieldAndWritesThemBackInOrder) {
    const auto list = readXml<OpportunityList>(R"(<data><opportunitylist><opportunity>
        <guid>o-1</guid><contactguid>c-1</contactguid><id> 9 </id><number>VC-1</number><subject> Dach </subject>
        <description>Neu &lt;eindecken&gt;</description><basetype>b</basetype><type>t</type>
        <clientname>Rheintal</clientname><workflowstatename>Gewonnene VK Chance</workflowstatename>
        <workflowstate>20</workflowstate></opportunity><opportunity/></opportunitylist></data>)");
    // The padded id parses to 9, while the subject keeps its blanks and the description is
    // unescaped; an empty opportunity element reads as all defaults.
    ASSERT_EQ(list.opportunities.size(), 2);
    const Opportunity &opportunity = list.opportunities[0];
    EXPECT_EQ(opportunity, (Opportunity{"o-1", "c-1", 9, "VC-1", " Dach ", "Neu <eindecken>", "b", "t", "Rheintal",
                                        "Gewonnene VK Chance", 20}));
    EXPECT_EQ(list.opportunities[1], Opportunity{});
    // Opportunities are found only inside opportunitylist, so one placed directly under data is
    // not read.
    EXPECT_TRUE(readXml<OpportunityList>("<data><opportunity/></data>").opportunities.isEmpty());

    // Writing repeats the read order element for element and escapes the angle brackets again.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { opportunity.buildInto(xml); }),
              "<opportunity><guid>o-1</guid><contactguid>c-1</contactguid><id>9</id><number>VC-1</number>"
              "<subject> Dach </subject><description>Neu &lt;eindecken&gt;</description><basetype>b</basetype>"
              "<type>t</type><clientname>Rheintal</clientname><workflowstatename>Gewonnene VK Chance"
              "</workflowstatename><workflowstate>20</workflowstate></opportunity>");
}

TEST(OpportunityTest, ANewOpportunityIsActiveAndCopiesKeepTheRest) {
    // The arguments are contact guid, new guid and workflow state name, in that order; every other
    // field keeps its default.
    const Opportunity created = Opportunity::newFor("c-1", "o-new", "Aktive Verkaufschance");
    EXPECT_EQ(
        created,
        (Opportunity{.guid = "o-new", .contactGuid = "c-1", .workflowStateName = "Aktive Verkaufschance"}));
    const Opportunity original{"o-1", "c-1", 9, "VC-1", "s", "d", "b", "t", "R", "n", 20};
    EXPECT_EQ(original.copyWith({}), original);
    // Each field given to copyWith replaces the original, an empty string included, and an empty
    // argument returns an equal copy. Designated initializers must follow the declaration order of
    // the argument type, so description comes before subject there.
    EXPECT_EQ(original.copyWith({.description = "neu", .subject = ""}),
              (Opportunity{"o-1", "c-1", 9, "VC-1", "", "neu", "b", "t", "R", "n", 20}));
}

TEST(OfferTemplateTest, ReadsTitlesAndPositions) {
    const auto list = readXml<OfferTemplateList>(R"(<data><offertemplatelist>
        <offertemplate><id>1</id><offertemplatetitle>Wartung</offertemplatetitle><objectbasetype>o</objectbasetype>
          <jobpositions><jobposition><guid>p-1</guid><name>Prüfung</name><count/></jobposition>
            <jobposition><guid>p-2</guid></jobposition></jobpositions></offertemplate>
        <offertemplate/></offertemplatelist></data>)");
    ASSERT_EQ(list.templates.size(), 2);
    EXPECT_EQ(list.templates[0].title, "Wartung");
    ASSERT_EQ(list.templates[0].jobPositions.size(), 2);
    EXPECT_EQ(list.templates[0].jobPositions[0].name, "Prüfung");
    // An empty count element reads as 1.
    EXPECT_EQ(list.templates[0].jobPositions[0].count, "1");
    EXPECT_EQ(list.templates[0].jobPositions[1].guid, "p-2");
    // A template without jobpositions has an empty list.
    EXPECT_TRUE(list.templates[1].jobPositions.isEmpty());
    EXPECT_TRUE(readXml<OfferTemplateList>("<data/>").templates.isEmpty());
}

TEST(OfferRequestTest, WritesItsElementsInOrder) {
    JobPosition position;
    position.guid = "p-1";
    position.name = "Prüfung";
    position.value1 = "12,50";
    const OfferRequest request{.guid = "r-1", .clientGuid = "c-1", .title = "Rahmen & mehr",
                               .jobPositions = {position}};
    // A job position writes its full element set, with defaults for what was not set: object id 0,
    // the minimal change date, and count and factor 1. value1 keeps its comma as text. The target
    // type is OFFER_GENERAL, and the ampersand in the title is escaped.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { request.buildInto(xml); }),
              "<offerrequest><guid>r-1</guid><clientguid>c-1</clientguid><clientpersonguid/>"
              "<offerrequesttitle>Rahmen &amp; mehr</offerrequesttitle><targettype>OFFER_GENERAL</targettype>"
              "<jobpositions><jobposition><guid>p-1</guid><positiontype/><positionsubtype/><objecttype/>"
              "<objectid>0</objectid><name>Prüfung</name><name2/><changedate>0001-01-01T00:00:00</changedate>"
              "<description/><articlenr/><count>1</count><factor>1</factor><value1>12,50</value1></jobposition>"
              "</jobpositions></offerrequest>");
    // A default request still writes every element, the empty ones self-closing.
    EXPECT_EQ(writtenXml([](XmlBuilder &xml) { OfferRequest{}.buildInto(xml); }),
              "<offerrequest><guid/><clientguid/><clientpersonguid/><offerrequesttitle/>"
              "<targettype>OFFER_GENERAL</targettype><jobpositions/></offerrequest>");
}

TEST(WorkflowStatesTest, FilterMatches) {
    const QList<WorkflowStatusOption> options{{WorkflowStates::noFilter, "Alle"},
                                              {20, "Gewonnene VK Chance"},
                                              {21, "Gewonnene VK Chance (keine Fortführung)"}};
    struct Case {
        qint64 selected;
        QString name;
        qint64 state;
        bool matches;
    };
    // The no-filter selection, -1 here, matches anything. Otherwise a state matches by its number,
    // or by a name equal to the selected option's label after trimming and ignoring case. A longer
    // label that merely starts the same way does not match, and neither does a translation.
    const Case cases[] = {
        {-1, "", 0, true},
        {-1, "irgendwas", 99, true},
        {20, "", 20, true},
        {20, "Gewonnene VK Chance (keine Fortführung)", 21, false},
        {20, " gewonnene vk CHANCE ", 99, true},
        {20, "Won sales opportunity", 99, false},
        // An option that does not exist has no label, so only the number can match.
        {77, "", 99, false},
        {77, "", 77, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesWorkflowState(options, c.selected, c.name, c.state), c.matches)
            << c.selected << " " << c.name.toStdString() << " " << c.state;

    const QList<WorkflowStatusOption> blankLabel{{-1, "Alle"}, {5, "  "}};
    // A blank label is never compared against the name, so an empty name with a different number
    // fails.
    EXPECT_FALSE(matchesWorkflowState(blankLabel, 5, "", 6));
}
