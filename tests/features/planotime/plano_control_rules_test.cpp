#include "features/planotime/plano_control_rules.h"

#include <gtest/gtest.h>

namespace {

// Table tests for planoControls, planoRowButton and planoDayKind: the actions each day kind and
// set of running recordings allow, the single button a row shows, and how a date is sorted into
// today, yesterday or older.
TEST(PlanoControlRulesTest, OffersWhatTheDayAndTheRunningRecordingsAllow) {
    using Day = PlanoDayKind;
    struct Case {
        const char *name;
        PlanoControlSituation situation;
        PlanoRowActions presence;
        PlanoRowActions work;
    };
    const Case cases[] = {
        {"today, nothing runs", {Day::today, false, false, true}, {true, false, true}, {true, false, true}},
        {"today, both run", {Day::today, true, true, false}, {false, true, false}, {false, true, false}},
        {"yesterday, attendance runs", {Day::yesterday, true, false, true}, {false, true, true}, {false, false, true}},
        {"yesterday, job time runs", {Day::yesterday, false, true, false}, {false, false, false}, {false, false, false}},
        {"older day, both run", {Day::older, true, true, false}, {false, false, false}, {false, false, false}},
        {"older day, nothing runs", {Day::older, false, false, true}, {false, false, true}, {false, false, true}},
    };
    // On an older day no case allows start or stop; only the third action is left, and only when
    // nothing runs.
    for (const Case &c : cases) {
        const PlanoControls controls = planoControls(c.situation);
        EXPECT_EQ(controls.presence, c.presence) << c.name;
        EXPECT_EQ(controls.work, c.work) << c.name;
    }
}

TEST(PlanoControlRulesTest, ARowShowsAtMostOneOfStartAndStop) {
    struct Case {
        bool running;
        PlanoRowActions actions;
        PlanoRowButton shown;
    };
    const Case cases[] = {
        {true, {true, true, false}, PlanoRowButton::stop},   {true, {true, false, false}, PlanoRowButton::none},
        {false, {true, true, false}, PlanoRowButton::start}, {false, {false, true, true}, PlanoRowButton::none},
    };
    // A running row shows stop only if stop is allowed, an idle row shows start only if start is
    // allowed, and otherwise it shows none.
    for (const Case &c : cases)
        EXPECT_EQ(planoRowButton(c.running, c.actions), c.shown) << c.running << c.actions.start << c.actions.stop;
}

TEST(PlanoControlRulesTest, DayKindCountsCalendarDays) {
    const QDate today(2026, 3, 30);
    EXPECT_EQ(planoDayKind(today, today), PlanoDayKind::today);
    EXPECT_EQ(planoDayKind(QDate(2026, 3, 29), today), PlanoDayKind::yesterday);
    // Three days back is already older; only exactly one day back is yesterday.
    EXPECT_EQ(planoDayKind(QDate(2026, 3, 27), today), PlanoDayKind::older);
    // A date after today also counts as older, since there is no kind for future days.
    EXPECT_EQ(planoDayKind(QDate(2026, 3, 31), today), PlanoDayKind::older);
}

} // namespace
