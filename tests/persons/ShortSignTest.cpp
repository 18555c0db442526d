#include "Fakes.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

struct ShortSigns : ::testing::Test {
    fakes::Services fake{"/tmp"};
    TDatenbank db{fake};
    void take(const char* sign) { db.AddPerson(TPerson("X", sign, 1.0, sign, 1)); }
};

} // namespace

TEST_F(ShortSigns, FirstLetterOfTheFirstNameAndTwoOfTheLastName) {
    EXPECT_EQ(db.MakeShortSign("Anna", "Meier"), "AME");
    take("AME");
    EXPECT_EQ(db.MakeShortSign("Anna", "Meier"), "MEA");
    EXPECT_EQ(db.MakeShortSign("hans-peter", "o'neill"), "HON"); // only letters and digits
    EXPECT_EQ(fake.clock.randomizeCalls, 0);
}

TEST_F(ShortSigns, ThenRandomLettersButNeverTheLastOne) {
    take("AME");
    take("MEA");
    take("AMM");
    // Drawn from "Ann" (never the last a) and "Meie" (never the r): A M M is taken,
    // N E I is free.
    fake.clock.scriptedRandom = {0, 0, 0, 1, 1, 2};
    EXPECT_EQ(db.MakeShortSign("Anna", "Meier"), "NEI");
    EXPECT_EQ(fake.clock.randomizeCalls, 1);
}

TEST_F(ShortSigns, ThenALetterAndTwoDigits) {
    // "Al Bo": the random letters can only make ABB; the limit is 2*2*2 = 8 tries.
    take("ABO");
    take("BOA");
    take("ABB");
    fake.clock.scriptedRandom = std::deque<int>(24, 0); // 8 tries of three draws
    fake.clock.scriptedRandom.push_back(32);            // 10 + 32 = 42
    fake.clock.scriptedRandom.push_back(0);             // letter B
    EXPECT_EQ(db.MakeShortSign("Al", "Bo"), "B42");
}

TEST_F(ShortSigns, GivesUpWithTheLastCandidateForNamesTooShort) {
    // A missing letter counts as X. "A" and "B" allow one random try (ABB) and one
    // with digits; when that is taken too, the taken candidate is the result.
    take("ABX");
    take("BXA");
    take("ABB");
    take("B42");
    fake.clock.scriptedRandom = {32}; // one-letter names need no draw for the letters
    EXPECT_EQ(db.MakeShortSign("A", "B"), "B42");
    EXPECT_EQ(db.MakeShortSign("", ""), "XXX");
}
