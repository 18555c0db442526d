/*
 * Tests searching the database by a pattern of first name, last name, short sign and birth date.
 * Search returns the index of the first match or -1, and SearchNext goes on after the last match
 * and stays at -1 once past the end. The fixture holds three persons, two of them born on
 * 31.12.1960 at different times.
 */
#include "Fakes.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

struct Searching : ::testing::Test {
    fakes::Services fake{"/tmp"};
    TDatenbank db{fake};
    double birth1960 = platform::datetime::encodeDate(1960, 12, 31) + 0.5;
    void SetUp() override {
        db.AddPerson(TPerson("Anna", "Meier", birth1960, "AME", 2));
        db.AddPerson(TPerson("Bernd", "Andreas", 100.5, "BAN", 1));
        db.AddPerson(TPerson("Andreas", "Meyer", birth1960 + 0.25, "AMY", 1));
    }
    SearchPattern pattern(const char* first, const char* last, const char* sign, double birth) {
        return SearchPattern{first, last, sign, birth};
    }
};

} // namespace

TEST_F(Searching, NamesMatchByTheirBeginningWithoutRegardToCase) {
    const double today = fake.clock.today();
    // Today's date as birth date puts no limit on birth. "an" matches Anna and Andreas by the
    // start of the first name, but not Bernd, whose last name is the one starting with An.
    EXPECT_EQ(db.Search(pattern("an", "", "", today)), 0);
    EXPECT_EQ(db.SearchNext(), 2);
    EXPECT_EQ(db.SearchNext(), -1);
    EXPECT_EQ(db.SearchNext(), -1);
    // A short sign of only spaces counts as empty, and MEY matches Meyer regardless of case.
    EXPECT_EQ(db.Search(pattern("", "MEY", "   ", today)), 2);
    EXPECT_EQ(db.Search(pattern("", "", "b", today)), 1);
    // Every given field must match: Anna is a Meier, not a Meyer.
    EXPECT_EQ(db.Search(pattern("Anna", "Meyer", "", today)), -1);
    // A failed search sets LastFound back to -1.
    EXPECT_EQ(db.LastFound(), -1);
}

TEST_F(Searching, ABirthDateOfTodayMatchesEveryone) {
    const double todayAtNoon = fake.clock.today() + 0.5;
    EXPECT_EQ(db.Search(pattern("", "", "", todayAtNoon)), 0);
    EXPECT_EQ(db.SearchNext(), 1);
    // Any other date matches the whole day, whatever the time of birth.
    EXPECT_EQ(db.Search(pattern("", "", "", platform::datetime::encodeDate(1960, 12, 31))), 0);
    EXPECT_EQ(db.SearchNext(), 2);
    EXPECT_EQ(db.SearchNext(), -1);
}
