/*
 * Checks how a session loads catalogue tests and combines their states: several tests are
 * NotStarted only when all are untouched, Complete only when all are done, and InProgress
 * otherwise. Reloading keeps completed tests and starts the others afresh, a held RunClaim makes
 * loading throw, and a group load that hits a missing file keeps the tests loaded before it.
 */
#include "psychology/TestSession.h"

#include "PsychoFixture.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace psychology;

namespace {

// The fixture tests test6 (three questions) and test7 (two) of "Selbstbewusstsein".
struct TestSessionTest : PsychoFixture {
    // session is declared first because the members below take references into its test set; the
    // same objects are then used after every LoadTests.
    TestSession session;
    const CatalogueGroup& group = *FindCatalogueTest("eq1/eq1_6/test6")->group;
    std::vector<CataloguePlace> places{*FindCatalogueTest("eq1/eq1_6/test6"),
                                       *FindCatalogueTest("eq1/eq1_7/test7")};
    TQATest& test6 = session.Tests().Of(places[0]);
    TQATest& test7 = session.Tests().Of(places[1]);

    void answer(TQATest& test, int count) {
        for (int i = 0; i < count; ++i)
            test.SetAnswer(test.Question(i), 0);
    }
};

} // namespace

TEST_F(TestSessionTest, CombinesTheStatesOfSeveralTests) {
    session.LoadTests(context, places, services.progress);
    struct Case {
        int answered6, answered7;
        TestState expected;
    };
    const Case cases[] = {
        {0, 0, TestState::NotStarted}, {1, 0, TestState::InProgress},
        {3, 0, TestState::InProgress}, // done beside untouched
        {3, 1, TestState::InProgress}, {3, 2, TestState::Complete},
    };
    for (const Case& c : cases) {
        test6.Reset();
        test7.Reset();
        answer(test6, c.answered6);
        answer(test7, c.answered7);
        EXPECT_EQ(CombinedState(std::vector<TQATest*>{&test6, &test7}), c.expected)
            << c.answered6 << "/" << c.answered7;
    }
    EXPECT_EQ(CombinedState(std::vector<TQATest*>{&test6}), TestState::Complete);
    // An empty list counts as Complete.
    EXPECT_EQ(CombinedState(std::vector<TQATest*>{}), TestState::Complete);
}

TEST_F(TestSessionTest, LoadingKeepsDoneTestsAndStartsUnfinishedOnesAfresh) {
    session.LoadTests(context, places, services.progress);
    answer(test6, 3);
    answer(test7, 1);
    session.LoadTests(context, places, services.progress);
    EXPECT_EQ(test6.State(), TestState::Complete);
    EXPECT_EQ(test7.State(), TestState::NotStarted);
    EXPECT_EQ(services.progress.fractions, (std::vector<double>{1.0, 1.0}));

    session.ResetAllTests();
    EXPECT_EQ(test6.State(), TestState::NotStarted);
}

TEST_F(TestSessionTest, RefusesToLoadTestsThatARunStillUses) {
    session.LoadTests(context, places, services.progress);
    answer(test7, 1);
    {
        TestSession::RunClaim claim(session, {&test7});
        // The claim can be moved; the test stays in use until the scope holding the moved claim
        // ends, and meanwhile the refused load leaves test7's answer in place.
        TestSession::RunClaim moved = std::move(claim);
        EXPECT_TRUE(session.InUse(test7));
        EXPECT_THROW(session.LoadTests(context, places, services.progress), platform::Error);
        EXPECT_EQ(test7.AnsweredCount(), 1);
    }
    EXPECT_FALSE(session.InUse(test7));
    session.LoadTests(context, places, services.progress);
    // Once released, test7 is unfinished, so loading starts it afresh.
    EXPECT_EQ(test7.AnsweredCount(), 0);
}

TEST_F(TestSessionTest, AMissingTestFileStopsLoadingTheGroupAfterTheTestsBefore) {
    // Only the first two tests of the group have fixture files.
    EXPECT_THROW(session.LoadGroup(context, group, services.progress), platform::Error);
    EXPECT_EQ(test6.State(), TestState::NotStarted);
    EXPECT_EQ(test7.State(), TestState::NotStarted);
    // The session still has one place per catalogue test of the group, in catalogue order.
    EXPECT_EQ(session.TestsOf(group).size(), group.tests.size());
    EXPECT_EQ(session.TestsOf(group)[1], &test7);
}
