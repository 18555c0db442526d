// The numbers of a person as pure functions, and the registration steps of the reports.

#include "numerology/PersonNumbers.h"

#include "Fakes.h"
#include "NumerologyPersons.h"
#include "core/Settings.h"
#include "texts/TNumTexts.h"

#include <gtest/gtest.h>
#include <map>

using namespace numerology;
using kdtest::AnnaMueller;
using kdtest::BornOn;
using kdtest::KarlRot;
using kdtest::OlafLynch;

namespace {

// The default settings: European method, health number from the day, formal texts.
const core::GeneralSettings DefaultGeneral{};

// Text registry rooted at "/prog", with texts placed under the "/sie" subfolder of each text
// directory.
struct PersonRegistration : ::testing::Test {
    fakes::Services services{"/prog"};
    texts::TNumTexts texts{services.files, services.dialogs, "9586"};
    const TextPlace place{"/prog/", "/sie"};

    // Strips the "/prog/dat/" prefix so the expectations stay short. An unregistered key yields
    // "(keiner)", so a missing file shows up as a readable mismatch.
    std::string file(int key) const {
        const std::string* name = texts.FileName(key);
        return name ? name->substr(std::string("/prog/dat/").size()) : std::string("(keiner)");
    }
};

} // namespace

// Pairs display as "total/digit" and single values as the value alone. The sixth shown entry "7"
// is the Berufszahl, which is derived and not one of the seven stored fields. An all-zero pair
// still shows as "0/0".
TEST(PersonNumbers, TheMainNumbersOfAPersonAndWhatFollowsFromThem) {
    const MainNumbers anna = MainNumbersOf(AnnaMueller, DefaultGeneral);
    EXPECT_EQ(anna, (MainNumbers{{34, 7}, {10, 1}, {29, 11}, {39, 3}, 1, 2, 2}));
    EXPECT_EQ(anna.Berufszahl(), 7u);
    const char* const shown[] = {"34/7", "10/1", "29/11", "39/3", "1", "7", "2", "2"};
    for (int i = 0; i < MainNumberCount; ++i)
        EXPECT_EQ(DisplayText(anna, MainNumberAt(i)), shown[i]) << i;
    EXPECT_EQ(DisplayText(MainNumbers{}, MainNumber::Lebenszahl), "0/0");

    EXPECT_EQ(DayBase(anna), 73u); // 39 + 34
    const struct {
        int day;
        unsigned number;
    } days[] = {{5, 6}, {17, 9}, {27, 1}};
    // The expected values match adding day and base, then summing digits down to one digit. For
    // day 5: 73+5=78, 7+8=15, 1+5=6. For day 17: 90 gives 9. For day 27: 100 gives 1.
    for (const auto& d : days)
        EXPECT_EQ(DayNumberOf(DayBase(anna), d.day), d.number) << d.day;
    // 0+29=29, 2+9=11, 1+1=2: no master number is kept here.
    EXPECT_EQ(DayNumberOf(0, 29), 2u); // a person without numbers: the day alone

    // The digits follow the argument order, so swapping the persons swaps the pair.
    EXPECT_EQ(PartnerDigitsOf(KarlRot, AnnaMueller, DefaultGeneral), (PartnerDigits{2, 7}));
    EXPECT_EQ(PartnerDigitsOf(AnnaMueller, KarlRot, DefaultGeneral), (PartnerDigits{7, 2}));
}

TEST(PersonNumbers, PersonalYearsMonthsAndCycles) {
    const NumberPair year2024 = PersonalYearOf(OlafLynch, 2024, DefaultGeneral);
    EXPECT_EQ(year2024, (NumberPair{14, 5}));
    EXPECT_EQ(PersonalValueText(year2024), "14/5");
    const struct {
        int birthMonth;
        int month;
        NumberPair value;
        const char* text;
    } months[] = {
        {5, 4, {18, 9}, "18/9"},   // before the birth month
        {5, 5, {20, 2}, "20/2"},   // from the birth month on, one more
        {12, 5, {19, 10}, "19/1"}, // no master rule for the month, the text reduces
    };
    for (const auto& m : months) {
        SCOPED_TRACE(std::to_string(m.birthMonth) + "/" + std::to_string(m.month));
        EXPECT_EQ(PersonalMonthOf(year2024, m.birthMonth, m.month), m.value);
        EXPECT_EQ(PersonalValueText(m.value), m.text);
    }
    EXPECT_EQ(PersonalValueText({29, 11}), "29/11");
    // Each cycle spans nine years. Cycle 18 starts 17×9=153 years after 1970, at 2123. Cycle 0
    // gives an empty range.
    EXPECT_EQ(CycleYearsOf(OlafLynch, 1), (YearRange{1970, 1978}));
    EXPECT_EQ(CycleYearsOf(OlafLynch, 18), (YearRange{2123, 2131}));
    EXPECT_EQ(CycleYearsOf(OlafLynch, 0), YearRange{});
}

// Letters are counted as uppercase only, so 'a' counts 0. The first vowel may be 'Y', and it is 0
// when the name has no vowel.
TEST(PersonNumbers, LettersOfTheName) {
    const NameLetters anna = NameLettersOf(AnnaMueller);
    const std::map<char, unsigned> expected = {{'A', 2}, {'E', 1}, {'L', 2}, {'M', 1},
                                               {'N', 2}, {'R', 1}, {'U', 1}};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto it = expected.find(c);
        EXPECT_EQ(anna.Count(c), it == expected.end() ? 0u : it->second) << c;
    }
    EXPECT_EQ(anna.Count('a'), 0u);
    EXPECT_EQ(anna.firstVowel, 'A');
    EXPECT_EQ(NameLettersOf(BornOn("Lynn", "Abel", 1, 1, 1990)).firstVowel, 'Y');
    EXPECT_EQ(NameLettersOf(BornOn("Brr", "Pst", 1, 1, 1990)).firstVowel, 0);
}

// The table covers keys 0 to 22 without key 3, 22 entries in all. A count of 22 therefore proves
// nothing else was registered. File names carry the values, e.g. "pz347" for 34/7 and "laz7" for
// digit 7.
TEST_F(PersonRegistration, TheMainNumbersRegisterTheWholeKeyTableAndNothingElse) {
    RegisterMainNumberTexts(texts, place, MainNumbersOf(AnnaMueller, DefaultGeneral));
    const std::pair<int, const char*> table[] = {
        {0, "lebensau/sie/laze.txt"},   {1, "lebensau/sie/laz7.txt"},
        {2, "persoenl/sie/pz347.txt"},  {4, "seelenza/sie/sze.txt"},
        {5, "seelenza/sie/sz1.txt"},    {6, "persoenl/sie/pz101.txt"},
        {7, "auesperz/sie/ape.txt"},    {8, "auesperz/sie/ap11.txt"},
        {9, "persoenl/sie/pz2911.txt"}, {10, "schicksa/sie/shze.txt"},
        {11, "schicksa/sie/shz3.txt"},  {12, "persoenl/sie/pz393.txt"},
        {13, "machtzah/sie/mze.txt"},   {14, "machtzah/sie/mz1.txt"},
        {15, "farmusi/sie/fme.txt"},    {16, "farmusi/sie/fm2.txt"},
        {17, "berufsza/sie/bze.txt"},   {18, "berufsza/sie/bz7.txt"},
        {19, "astrolog/sie/a347.txt"},  {20, "tarot/sie/t347.txt"},
        {21, "gesheil/sie/ghe.txt"},    {22, "gesheil/sie/gh2.txt"},
    };
    for (const auto& [key, name] : table)
        EXPECT_EQ(file(key), name) << key;
    EXPECT_EQ(texts.Count(), 22);
}

// One legend, plus 7 distinct letters, plus the first-vowel text gives 9. A letter not in the
// name, like 'B', gets no file.
TEST_F(PersonRegistration, TheLettersRegisterThoseThatOccurAndTheFirstVowel) {
    RegisterLetterTexts(texts, place, NameLettersOf(AnnaMueller));
    EXPECT_EQ(file(keys::LettersLegend), "buchstab/sie/lbu.txt");
    EXPECT_EQ(file(keys::Letter('N')), "buchstab/sie/N.txt");
    EXPECT_EQ(file(keys::Letter('B')), "(keiner)");
    EXPECT_EQ(file(keys::FirstVowel), "buchstab/sie/vA.txt");
    EXPECT_EQ(texts.Count(), 1 + 7 + 1);
}
