/*
 * Checks the numerology group rating. It covers the business and private value tables for digit
 * pairs 1–9, the text forms of pair values and averages (rounding and the decimal comma), and the
 * rating bands. RateGroup is checked over every pair of members. Test persons get a wanted life
 * digit by searching birthdays, and the cases include a capped 8–8 pair, a member without a digit
 * and groups with no pair at all.
 */
#include "numerology/GroupRating.h"

#include "persons/TPerson.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace numerology;

namespace {

// A person whose Lebenszahl (European method) gives `digit`: the first birthday from
// 1.1.1970 on that does.
persons::TPerson WithLifeDigit(unsigned digit, const char* sign) {
    // Steps one day at a time from 1.1.1970 until kind 1 of PersonDigit gives the wanted digit.
    // The sign is used as both the surname and the third field.
    for (double date = platform::datetime::encodeDate(1970, 1, 1);; date += 1) {
        persons::TPerson p("Eva", sign, date, sign, persons::SexFemale);
        if (PersonDigit(1, p, Method::Europaeisch) == digit)
            return p;
    }
}

// Passes pointers into people, which stays alive for the whole RateGroup call.
GroupRating Rate(const std::vector<persons::TPerson>& people, int kind = 1) {
    std::vector<const persons::TPerson*> members;
    for (const persons::TPerson& p : people)
        members.push_back(&p);
    return RateGroup(members, kind, Method::Europaeisch);
}

} // namespace

// Both tables must be symmetric for every pair of digits from 1 to 9. A digit outside that range,
// such as 0 or 10, gives 0.
TEST(GroupRating, TablesAreSymmetricAndGiveTheKnownValues) {
    for (unsigned a = 1; a <= 9; ++a)
        for (unsigned b = 1; b <= 9; ++b) {
            EXPECT_EQ(BusinessValue(a, b), BusinessValue(b, a)) << a << b;
            EXPECT_EQ(PrivateValue(a, b), PrivateValue(b, a)) << a << b;
        }
    EXPECT_EQ(BusinessValue(1, 4), 75);
    EXPECT_EQ(PrivateValue(1, 4), 25);
    EXPECT_EQ(BusinessValue(3, 9), 25);
    EXPECT_EQ(PrivateValue(9, 9), 100);
    EXPECT_EQ(PrivateValue(1, 8), 125);
    EXPECT_EQ(BusinessValue(0, 4), 0);
    EXPECT_EQ(PrivateValue(4, 10), 0);
}

// Halves round away from zero: 62.5 becomes 63%. Any value above 100, whether 125 or 112.5, is
// shown as "100/25%*". Averages have one decimal with a comma and fill a nine-character field:
// 56.25 becomes "    56,3%".
TEST(GroupRating, ShowsValuesWithHalvesAwayFromZeroAndTheDecimalComma) {
    // A pair in the grids and in the tool's table.
    const struct {
        double value;
        const char* shown;
    } pairs[] = {{62.5, "63%"}, {12.5, "13%"}, {37.5, "38%"},     {87.5, "88%"},
                 {50, "50%"},   {100, "100%"}, {125, "100/25%*"}, {112.5, "100/25%*"}};
    for (const auto& p : pairs)
        EXPECT_EQ(PairValueText(p.value), p.shown) << p.value;
    // An average in its field and on paper.
    const struct {
        double value;
        const char* field;
        const char* printed;
    } averages[] = {{56.25, "    56,3%", "56,3 % = gut"},
                    {200.0 / 3, "    66,7%", "66,7 % = gut"},
                    {25.95, "    26,0%", "26,0 % = schlecht"},
                    {100, "   100,0%", "100,0 % = hervorragend"}};
    for (const auto& a : averages) {
        EXPECT_EQ(AverageFieldText(a.value), a.field) << a.value;
        EXPECT_EQ(AveragePrintText(a.value), a.printed) << a.value;
    }
}

// The bands begin at 76, 51 and 26, so 75.9 still falls into the lower band "gut".
TEST(GroupRating, RatesAveragesByTheirBands) {
    const std::pair<double, const char*> cases[] = {
        {100, "hervorragend"},      {76, "hervorragend"},     {75.9, "gut"},      {51, "gut"},
        {50.9, "durchschnittlich"}, {26, "durchschnittlich"}, {25.9, "schlecht"}, {0, "schlecht"}};
    for (const auto& [value, rating] : cases)
        EXPECT_EQ(RatingOf(value), rating) << value;
}

// Two eights are shown with the capped text and set the footnote. The averages use the capped
// value of 100.
TEST(GroupRating, EightAndEightIsShownCappedWithTheFootnote) {
    const GroupRating r = Rate({WithLifeDigit(8, "AAA"), WithLifeDigit(8, "BBB")});
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].businessText, "100/25%*");
    EXPECT_EQ(r.pairs[0].privatText, "100/25%*");
    EXPECT_EQ(r.pairs[0].bothText, "100/25%*");
    EXPECT_TRUE(r.footnote);
    EXPECT_DOUBLE_EQ(*r.business, 100);
    EXPECT_DOUBLE_EQ(*r.both, 100);
    EXPECT_EQ(AverageFieldText(r.business), "   100,0%");
}

// The combined value is the mean of the two: (75 + 25) / 2 = 50.
TEST(GroupRating, OneAndFourGiveTheAveragesOfTheirOnlyPair) {
    const GroupRating r = Rate({WithLifeDigit(1, "AAA"), WithLifeDigit(4, "BBB")});
    ASSERT_EQ(r.pairs.size(), 1u);
    EXPECT_EQ(r.pairs[0].businessText, "75%");
    EXPECT_EQ(r.pairs[0].privatText, "25%");
    EXPECT_EQ(r.pairs[0].bothText, "50%");
    EXPECT_FALSE(r.footnote);
    EXPECT_EQ(AveragePrintText(r.business), "75,0 % = gut");
    EXPECT_EQ(AveragePrintText(r.privat), "25,0 % = schlecht");
    EXPECT_EQ(AveragePrintText(r.both), "50,0 % = durchschnittlich");
    EXPECT_EQ(AverageFieldText(r.privat), "    25,0%");
}

// Pairs come in the order 0–1, 0–2, 1–2, so pairs[1] is the first and third member. The business
// average is (75 + 100 + 75) / 3 = 83.33, shown as 83,3, which is at least 76 and so rated
// hervorragend.
TEST(GroupRating, AverageUsesTheGermanDecimalComma) {
    // 1-4, 1-2, 4-2: business 75, 100, 75.
    const GroupRating r =
        Rate({WithLifeDigit(1, "AAA"), WithLifeDigit(4, "BBB"), WithLifeDigit(2, "CCC")});
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_EQ(r.pairs[1].first, 0);
    EXPECT_EQ(r.pairs[1].second, 2);
    EXPECT_EQ(AverageFieldText(r.business), "    83,3%");
    EXPECT_EQ(RatingOf(*r.business), "hervorragend");
}

// Kind 2 counts the vowels: a name without any has the number 0 and no digit. Its pairs
// show a dash and stay out of the averages.
TEST(GroupRating, AMemberWithoutADigitIsLeftOutOfTheSums) {
    persons::TPerson none("Xyz", "Brr", platform::datetime::encodeDate(1980, 1, 1), "XXX", 1);
    persons::TPerson anna("Anna", "Berg", platform::datetime::encodeDate(1980, 1, 1), "ANN", 2);
    persons::TPerson otto("Otto", "Lind", platform::datetime::encodeDate(1980, 1, 1), "OTT", 1);
    const GroupRating r = Rate({anna, none, otto}, 2);
    ASSERT_EQ(r.digits[1], 0u);
    ASSERT_NE(r.digits[0], 0u);
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_FALSE(r.pairs[0].rated);
    EXPECT_EQ(r.pairs[0].businessText, "–");
    EXPECT_EQ(r.pairs[2].bothText, "–");
    EXPECT_TRUE(r.pairs[1].rated);
    EXPECT_EQ(r.ratedPairs, 1);
    // With a single rated pair, the average is that pair's business value, capped at 100.
    EXPECT_DOUBLE_EQ(*r.business, std::min(100, BusinessValue(r.digits[0], r.digits[2])));
}

// With one member or with none there is no pair, the averages stay empty and they are shown as a
// dash.
TEST(GroupRating, AGroupOfOneHasNoPairsAndADash) {
    const GroupRating r = Rate({WithLifeDigit(5, "AAA")});
    EXPECT_TRUE(r.pairs.empty());
    EXPECT_FALSE(r.business.has_value());
    EXPECT_EQ(AverageFieldText(r.both), "–");
    EXPECT_EQ(AveragePrintText(r.privat), "–");
    EXPECT_TRUE(Rate({}).pairs.empty());
}
