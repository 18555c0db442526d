/*
 * Tests the numerology arithmetic: cross sums and reduction, letter values and vowels, capitals
 * and accent folding, and the date, name and single numbers built from them under the American and
 * European methods. Each value is a pair of compound and reduced number. The worked examples show
 * that the compound is the raw sum passed through ClampCompound, while the reduced value is Reduce
 * applied to the cross sum of the raw sum, so 92 gives 11/11 and 11 gives 11/2. A date may be
 * given as day, month and year or as a stored day number, and both forms must give the same pair.
 */
#include "numerology/Numbers.h"

#include "core/Settings.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace numerology;

namespace {

// Short aliases keep the case tables narrow.
constexpr Method Am = Method::Amerikanisch;
constexpr Method Eu = Method::Europaeisch;

// Takes day, month and year in that order and passes them to encodeDate as year, month and day.
double date(int day, int month, int year) {
    return platform::datetime::encodeDate(year, month, day);
}

} // namespace

// CrossSum adds the digits once (99 gives 18, not 9); Reduce keeps 11, 22, 33 and 44 and otherwise
// takes one cross sum (55 gives 10); ClampCompound keeps values up to 78 and reduces larger ones
// (79 gives 16, 1965 gives 21).
TEST(Digits, CrossSumIsOnePassAndReduceKeepsOnlyTheFourMasterNumbers) {
    const struct {
        unsigned n, crossSum, reduced, clamped;
    } cases[] = {
        {0, 0, 0, 0},     {7, 7, 7, 7},      {10, 1, 1, 10},     {11, 2, 11, 11},
        {18, 9, 9, 18},   {19, 10, 10, 19},  {22, 4, 22, 22},    {29, 11, 11, 29},
        {33, 6, 33, 33},  {44, 8, 44, 44},   {55, 10, 10, 55},   {66, 12, 12, 66},
        {78, 15, 15, 78}, {79, 16, 16, 16},  {80, 8, 8, 8},      {92, 11, 11, 11},
        {99, 18, 18, 18}, {156, 12, 12, 12}, {1965, 21, 21, 21}, {2295, 18, 18, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CrossSum(c.n), c.crossSum);
        EXPECT_EQ(Reduce(c.n), c.reduced);
        EXPECT_EQ(ClampCompound(c.n), c.clamped);
        // 55 and 66 are not master numbers; the table checks that only these four are.
        EXPECT_EQ(IsMasterNumber(c.n), c.n == 11 || c.n == 22 || c.n == 33 || c.n == 44);
    }
}

TEST(Letters, ValuesRunInRowsOfNine) {
    const char* rows[] = {"AJS", "BKT", "CLU", "DMV", "ENW", "FOX", "GPY", "HQZ", "IR"};
    for (unsigned value = 1; value <= 9; ++value)
        for (const char* c = rows[value - 1]; *c; ++c)
            EXPECT_EQ(LetterValue(*c), value) << *c;
    // Small letters, digits, space, hyphen and ß have the value 0 and add nothing to any sum.
    for (char c : std::string("a0 -ß"))
        EXPECT_EQ(LetterValue(c), 0u) << c;
}

TEST(Letters, YIsAVowelOnlyUnderTheAmericanMethod) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        const bool plainVowel = std::string("AEIOU").find(c) != std::string::npos;
        EXPECT_EQ(IsVowel(c, Eu), plainVowel) << c;
        EXPECT_EQ(IsVowel(c, Am), plainVowel || c == 'Y') << c;
        // Each capital from A to Z is either a vowel or a consonant under each method, never both.
        EXPECT_NE(IsVowel(c, Eu), IsConsonant(c, Eu)) << c;
        EXPECT_NE(IsVowel(c, Am), IsConsonant(c, Am)) << c;
    }
    // A small a is not a vowel and a hyphen is not a consonant: only capitals are classified.
    EXPECT_FALSE(IsVowel('a', Am));
    EXPECT_FALSE(IsConsonant('-', Eu));
}

TEST(Letters, CapitalsFollowTheCodePage) {
    EXPECT_EQ(ToCapitals("anna müller"), "ANNA MÜLLER");
    // Accented small letters map to accented capitals; removing the accents is the separate step
    // FoldAccents.
    EXPECT_EQ(ToCapitals("àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ"), "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    EXPECT_EQ(ToCapitals("ÿšœž"), "ŸŠŒŽ");
    // No capital in the code page: ß and µ stay; ÷ is no letter.
    EXPECT_EQ(ToCapitals("ßµ÷"), "ßµ÷");
    // Characters outside the code page and digits are left alone.
    EXPECT_EQ(ToCapitals("ł1€"), "ł1€");
}

TEST(Letters, OnlyTheListedAccentedCapitalsFold) {
    std::string folded = "ÀÁÂÃÄ Ç ÈÉÊ ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÛÜ";
    // FoldAccents changes the string in place and folds only the capitals listed here.
    FoldAccents(folded);
    EXPECT_EQ(folded, "AAAAA C EEE IIII N OOOOO UUU");
    // Small letters are not folded, nor are these capitals.
    std::string kept = "äÅÆËÚÐØÝÞßŸ";
    FoldAccents(kept);
    EXPECT_EQ(kept, "äÅÆËÚÐØÝÞßŸ");
}

TEST(Letters, ValuedLettersDropEverythingButAToZ) {
    // ValuedLetters capitalises, folds the listed accents and keeps only A to Z: ü becomes U,
    // while ë stays Ë and is dropped, as is ß.
    EXPECT_EQ(ValuedLetters("Anna Müller"), "ANNAMULLER");
    EXPECT_EQ(ValuedLetters("Jean-Luc O'Brien 3"), "JEANLUCOBRIEN");
    EXPECT_EQ(ValuedLetters("Zoë Úrsula Groß"), "ZORSULAGRO");
    EXPECT_EQ(ValuedLetters("ñandú"), "NAND");
    EXPECT_EQ(ValuedLetters("123 - ß"), "");
}

TEST(DateNumber, WorkedExamplesOfBothMethods) {
    const struct {
        int day, month, year;
        NumberPair american, european;
    } cases[] = {
        {29, 11, 1965, {61, 7}, {34, 7}},  {1, 1, 1000, {3, 3}, {3, 3}}, // the smallest compound
        {31, 12, 1999, {71, 8}, {35, 8}}, // the largest American compound
        {29, 9, 1999, {66, 3}, {48, 3}},  // the largest European compound
        {10, 1, 1980, {29, 11}, {20, 2}}, // cross sum 11 stays
        {19, 9, 1999, {56, 11}, {47, 11}}, {10, 1, 1899, {38, 11}, {29, 11}},
        {1, 1, 1800, {11, 2}, {11, 2}},  // a compound 11 is no master number
        {29, 2, 1964, {51, 6}, {33, 6}}, // neither is a compound 33
        {15, 3, 1850, {32, 5}, {23, 5}}, // before 1900: negative days
    };
    // American adds day, month and the cross sum of the year: 29 + 11 + 21 = 61, reduced 7.
    // European adds every digit: 2+9+1+1+1+9+6+5 = 34, reduced 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                     std::to_string(c.year));
        EXPECT_EQ(DateNumber(c.day, c.month, c.year, Am), c.american);
        EXPECT_EQ(DateNumber(c.day, c.month, c.year, Eu), c.european);
        // The stored day number must give the same pair as the three separate parts.
        const double stored = date(c.day, c.month, c.year);
        EXPECT_EQ(DateNumber(stored, Am), c.american);
        EXPECT_EQ(DateNumber(stored, Eu), c.european);
    }
}

TEST(DateNumber, TheTimeOfDayDoesNotMatterBeforeOrAfter1900) {
    // Adding 0.99 of a day still gives 34/7.
    EXPECT_EQ(DateNumber(date(29, 11, 1965) + 0.99, Eu), (NumberPair{34, 7}));
    // 29.12.1899 06:00 is stored as -1.25.
    EXPECT_EQ(DateNumber(-1.25, Am), DateNumber(29, 12, 1899, Am));
    // 29 + 12 + 27 = 68, whose cross sum 14 gives 5.
    EXPECT_EQ(DateNumber(-1.25, Am), (NumberPair{68, 5}));
}

TEST(NameNumbers, WorkedExamplesOfBothMethods) {
    const struct {
        const char* name;
        Method method;
        NumberPair vowels, consonants, all;
    } cases[] = {
        {"Anna Müller", Eu, {10, 1}, {29, 11}, {39, 3}},
        {"Anna Müller", Am, {10, 1}, {29, 11}, {39, 3}},
        {"Yves", Am, {12, 3}, {5, 5}, {17, 8}},
        {"Yves", Eu, {5, 5}, {12, 3}, {17, 8}},
        {"Émile Zoë", Eu, {25, 7}, {15, 6}, {40, 4}}, // ë stays Ë and counts nothing
        {"Ursúla", Eu, {4, 4}, {13, 4}, {17, 8}},     // Ú is not folded
        {"ñandú", Am, {1, 1}, {14, 5}, {15, 6}},
        {"IIIIIIIIEU", Eu, {8, 8}, {0, 0}, {8, 8}},       // vowel sum 80 is clamped to 8
        {"IIIIIIIIO", Eu, {78, 6}, {0, 0}, {78, 6}},      // 78 stays
        {"IIIIIIIIO RN", Eu, {78, 6}, {14, 5}, {11, 11}}, // sum 92: reduced from the sum
        {"KI", Eu, {9, 9}, {2, 2}, {11, 2}},              // sum 11: reduced from its cross sum
        {"RRIB", Am, {9, 9}, {20, 2}, {29, 11}},
        {"123 - ß", Eu, {0, 0}, {0, 0}, {0, 0}}, // no letters at all
        {"", Am, {0, 0}, {0, 0}, {0, 0}},
    };
    // For "Anna Müller" the vowels A, A, U, E add to 1+1+3+5 = 10, the consonants N, N, M, L, L, R
    // to 5+5+4+3+3+9 = 29, and the whole name to 39, which gives 3. For "Yves" the Y moves from
    // the consonants to the vowels under the American method.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.method == Am ? " amerikanisch" : " europäisch"));
        EXPECT_EQ(VowelNumber(c.name, c.method), c.vowels);
        EXPECT_EQ(ConsonantNumber(c.name, c.method), c.consonants);
        EXPECT_EQ(NameNumber(c.name, c.method), c.all);
    }
}

TEST(NameNumbers, ALongNameStaysWithinItsValues) {
    // 255 × 9 = 2295 is clamped to its cross sum 18, which reduces to 9.
    const std::string name(255, 'R'); // 255 × 9, the largest sum
    EXPECT_EQ(ConsonantNumber(name, Eu), (NumberPair{18, 9}));
    EXPECT_EQ(NameNumber(name, Eu), (NumberPair{18, 9}));
}

TEST(SingleNumbers, PowerProfessionColourMusicAndHealth) {
    const double annasBirth = date(29, 11, 1965);
    // Reduced name 3 and reduced date 7: 10 gives 1.
    EXPECT_EQ(PowerNumber("Anna Müller", annasBirth, Eu), 1u);
    // Reduced 11 and 11 give 22, which is cross-summed to 4: no master number survives.
    EXPECT_EQ(PowerNumber("RRIB", date(10, 1, 1980), Am), 4u);
    // A name without letters: only the date counts.
    EXPECT_EQ(PowerNumber("", date(19, 9, 1999), Eu), 2u);

    // The name plays no part: the result equals the reduced date number, 7 for 61/7, and for
    // 10.1.1980 it is 11 (American) or 2 (European).
    EXPECT_EQ(ProfessionNumber("egal", annasBirth, Am), 7u);
    EXPECT_EQ(ProfessionNumber("egal", date(10, 1, 1980), Am), 11u);
    EXPECT_EQ(ProfessionNumber("egal", date(10, 1, 1980), Eu), 2u);

    const struct {
        int day;
        unsigned colourMusic;
    } days[] = {{1, 1}, {9, 9}, {10, 1}, {19, 1}, {28, 1}, {29, 2}, {31, 4}};
    // Only the day counts: 10, 19 and 28 all end at 1; 29 gives 11 and then 2; 31 gives 4.
    for (const auto& d : days) {
        EXPECT_EQ(ColourMusicNumber(date(d.day, 3, 1977)), d.colourMusic) << d.day;
        EXPECT_EQ(HealthNumber(date(d.day, 3, 1977), HealthMethod::NurTag), d.colourMusic) << d.day;
    }

    // The whole date: 29 + 11 + 21 = 61, 7, 7.
    EXPECT_EQ(HealthNumber(annasBirth, HealthMethod::GanzesDatum), 7u);
    // 19 + 9 + 28 = 56, 11, 2: cross-summed twice.
    EXPECT_EQ(HealthNumber(date(19, 9, 1999), HealthMethod::GanzesDatum), 2u);
    // The day 19 alone gives 1 + 9 = 10, then 1.
    EXPECT_EQ(HealthNumber(date(19, 9, 1999), HealthMethod::NurTag), 1u);
}

TEST(SingleNumbers, NumberOfKindGivesPairsForOneToFourAndSingleValuesForFiveToSeven) {
    const double birth = date(29, 11, 1965);
    const std::string name = "Anna Müller";
    // Kinds 1 to 4 give the date, vowel, consonant and name pairs; kinds 5 to 7 give power,
    // profession and colour-music number with reduced 0; kinds outside 1 to 7 give an empty pair.
    EXPECT_EQ(NumberOfKind(1, name, birth, Am), (NumberPair{61, 7}));
    EXPECT_EQ(NumberOfKind(1, name, birth, Eu), (NumberPair{34, 7}));
    EXPECT_EQ(NumberOfKind(2, name, birth, Eu), (NumberPair{10, 1}));
    EXPECT_EQ(NumberOfKind(3, name, birth, Eu), (NumberPair{29, 11}));
    EXPECT_EQ(NumberOfKind(4, name, birth, Eu), (NumberPair{39, 3}));
    EXPECT_EQ(NumberOfKind(5, name, birth, Eu), (NumberPair{1, 0}));
    EXPECT_EQ(NumberOfKind(6, name, birth, Eu), (NumberPair{7, 0}));
    EXPECT_EQ(NumberOfKind(7, name, birth, Eu), (NumberPair{2, 0}));
    EXPECT_EQ(NumberOfKind(0, name, birth, Eu), (NumberPair{}));
    EXPECT_EQ(NumberOfKind(8, name, birth, Eu), (NumberPair{}));
}

TEST(Settings, MethodsComeFromTheGeneralSection) {
    // A default GeneralSettings selects the European method and the day-only health number.
    core::GeneralSettings general;
    EXPECT_EQ(CalculationMethod(general), Eu);
    EXPECT_EQ(HealthCalculation(general), HealthMethod::NurTag);
    general.lebenszahl = core::NumerologyMethod::American;
    general.gesundheitszahl = core::HealthNumberBasis::WholeDate;
    EXPECT_EQ(CalculationMethod(general), Am);
    EXPECT_EQ(HealthCalculation(general), HealthMethod::GanzesDatum);
}

TEST(Display, PairsAreShownAsCompoundSlashReduced) {
    // PairText writes compound, slash, reduced even when both are equal or zero.
    EXPECT_EQ(PairText({29, 11}), "29/11");
    EXPECT_EQ(PairText({7, 7}), "7/7");
    EXPECT_EQ(PairText({0, 0}), "0/0");
    EXPECT_TRUE(HasCompound(MainNumber::Schicksalszahl));
    EXPECT_FALSE(HasCompound(MainNumber::Berufszahl));
}
