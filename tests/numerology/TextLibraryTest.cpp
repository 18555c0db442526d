/*
 * Tests the text library of the numerology reports. It covers how file names are built from plain
 * numbers, number pairs, partners and letters, and how a TextPlace joins them into paths. It
 * checks which keys each Register function fills in a TNumTexts and in what order the collected
 * values of the year and month printouts are registered. It also checks how SectionRanges and
 * MainReportRanges turn the legend, vibration, astrology and tarot switches into key ranges, and
 * how TUniqueEntries keeps, walks and sorts its values.
 */
#include "numerology/TextLibrary.h"

#include "Fakes.h"
#include "core/Settings.h"
#include "numerology/TUniqueEntries.h"
#include "texts/TNumTexts.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace numerology;

// A plain name is prefix, number and ".txt", and the number 0 is written like any other.
TEST(TextFileNames, EveryRuleWithItsExamples) {
    EXPECT_EQ(PlainFileName("laz", 7), "laz7.txt");
    EXPECT_EQ(PlainFileName("sz", 0), "sz0.txt");
    EXPECT_EQ(PlainFileName("shz", 11), "shz11.txt");

    // Each pair has two names. The pair name drops the reduced value when it equals the compound
    // ({7, 7} gives pz7). The temporary name keeps both for {11, 11} (ts1111) and ends in 1 for
    // {19, 10}.
    const struct {
        NumberPair pair;
        const char* pairName;
        const char* temporaryName;
    } pairs[] = {
        {{34, 7}, "pz347.txt", "ts347.txt"},   {{7, 7}, "pz7.txt", "ts7.txt"},
        {{6, 6}, "pz6.txt", "ts6.txt"},        {{0, 0}, "pz0.txt", "ts0.txt"},
        {{10, 1}, "pz101.txt", "ts101.txt"},   {{11, 2}, "pz112.txt", "ts112.txt"},
        {{11, 11}, "pz11.txt", "ts1111.txt"},  {{29, 11}, "pz2911.txt", "ts2911.txt"},
        {{19, 10}, "pz1910.txt", "ts191.txt"}, // a month's reduced value is its cross sum
        {{78, 6}, "pz786.txt", "ts786.txt"},
    };
    // PairText labels each case, so a failure shows which pair broke.
    for (const auto& p : pairs) {
        SCOPED_TRACE(PairText(p.pair));
        EXPECT_EQ(PairFileName("pz", p.pair), p.pairName);
        EXPECT_EQ(TemporaryFileName(p.pair), p.temporaryName);
    }
    // Prefixes other than "pz" follow the same pair rule: {3, 3} collapses and {71, 8} keeps both.
    EXPECT_EQ(PairFileName("a", {3, 3}), "a3.txt");
    EXPECT_EQ(PairFileName("t", {71, 8}), "t718.txt");

    // Partner names join the two numbers with an underscore. First-vowel names put "v" before the
    // letter, and 'Y' is taken like 'A'.
    EXPECT_EQ(PartnerFileName(2, 7), "2_7.txt");
    EXPECT_EQ(LetterFileName('M'), "M.txt");
    EXPECT_EQ(FirstVowelFileName('A'), "vA.txt");
    EXPECT_EQ(FirstVowelFileName('Y'), "vY.txt");
}

// A path is the program folder, "dat/", the data folder, the text form and then "/" and the file.
// The program folder ends with a slash and the form begins with one, so "/opt/kalidora/" and "/du"
// give ".../dat/persoenl/du/pz347.txt". The TemporaryTarot folder is nested two levels deep.
TEST(TextFileNames, PathsJoinProgramFolderDataFolderAndTextForm) {
    const TextPlace du("/opt/kalidora/", "/du");
    EXPECT_EQ(du.Path(folders::Vibration, "pz347.txt"), "/opt/kalidora/dat/persoenl/du/pz347.txt");
    const TextPlace sie("/opt/kalidora/", "/sie");
    EXPECT_EQ(sie.Path(folders::TemporaryTarot, "x.txt"),
              "/opt/kalidora/dat/temporae/temtarot/sie/x.txt");
}

namespace {

// Every registration test writes into an empty TNumTexts. Its place uses the form "/sie", so each
// expected path starts with "/prog/dat/".
struct Registration : ::testing::Test {
    fakes::Services services{"/prog"};
    texts::TNumTexts texts{services.files, services.dialogs, "9586"};
    TextPlace place{"/prog/", "/sie"};

    // An unregistered key yields "(keiner)" rather than a null pointer, so the failure message
    // shows the gap as text.
    std::string at(int key) const {
        const std::string* name = texts.FileName(key);
        return name ? *name : std::string("(keiner)");
    }
    // Builds the expected path the same way TextPlace::Path does for the form "/sie".
    std::string in(const char* folder, const std::string& file) const {
        return "/prog/dat/" + std::string(folder) + "/sie/" + file;
    }
};

} // namespace

// Each number registers a legend (the file ending in "e") and its number text. The four pair
// numbers also register a vibration text from persoenl. Keys 17 and 18 (bz7) and the Lebenszahl's
// astrology and tarot texts (19, 20) are filled although no call of their own is made above.
TEST_F(Registration, TheMainNumbersRegisterUnderTheirKeys) {
    RegisterLebenszahlTexts(texts, place, {34, 7});
    RegisterSeelenzahlTexts(texts, place, {7, 7});
    RegisterPersoenlichkeitszahlTexts(texts, place, {0, 0});
    RegisterSchicksalszahlTexts(texts, place, {29, 11});
    RegisterMachtzahlTexts(texts, place, 4);
    RegisterFarbMusikzahlTexts(texts, place, 2);
    RegisterGesundheitszahlTexts(texts, place, 9);

    const std::pair<int, std::string> expected[] = {
        {0, in("lebensau", "laze.txt")},   {1, in("lebensau", "laz7.txt")},
        {2, in("persoenl", "pz347.txt")},  {4, in("seelenza", "sze.txt")},
        {5, in("seelenza", "sz7.txt")},    {6, in("persoenl", "pz7.txt")},
        {7, in("auesperz", "ape.txt")},    {8, in("auesperz", "ap0.txt")},
        {9, in("persoenl", "pz0.txt")},    {10, in("schicksa", "shze.txt")},
        {11, in("schicksa", "shz11.txt")}, {12, in("persoenl", "pz2911.txt")},
        {13, in("machtzah", "mze.txt")},   {14, in("machtzah", "mz4.txt")},
        {15, in("farmusi", "fme.txt")},    {16, in("farmusi", "fm2.txt")},
        {17, in("berufsza", "bze.txt")},   {18, in("berufsza", "bz7.txt")},
        {19, in("astrolog", "a347.txt")},  {20, in("tarot", "t347.txt")},
        {21, in("gesheil", "ghe.txt")},    {22, in("gesheil", "gh9.txt")},
    };
    for (const auto& [key, path] : expected)
        EXPECT_EQ(at(key), path) << "key " << key;
    // The count equals the 22 table rows, so no key beyond them was filled.
    EXPECT_EQ(texts.Count(), 22);
    for (int unused : {3, 25, 28})
        EXPECT_EQ(texts.FileName(unused), nullptr);
}

// The year sits at 23 and 24 and the month at 26 and 27, leaving 25 free. The month pair {19, 10}
// gives ts191.
TEST_F(Registration, PersonalYearMonthPartnerAndLetters) {
    RegisterPersonalYearTexts(texts, place, {29, 11});
    RegisterPersonalMonthTexts(texts, place, {19, 10});
    EXPECT_EQ(at(23), in("jahrmon", "pje.txt"));
    EXPECT_EQ(at(24), in("temporae", "ts2911.txt"));
    EXPECT_EQ(at(26), in("jahrmon", "pme.txt"));
    EXPECT_EQ(at(27), in("temporae", "ts191.txt"));

    RegisterPartnerTexts(texts, place, 2, 7);
    EXPECT_EQ(at(299), in("partner", "2_7.txt"));
    EXPECT_EQ(at(300), in("partner", "lpa.txt"));

    // Counts are indexed by letter minus 'A', so a letter's text key is 261 plus that index: A
    // gives 261 and N gives 274.
    LetterCounts counts{};
    counts['A' - 'A'] = 3;
    counts['N' - 'A'] = 1;
    RegisterLetterTexts(texts, place, counts, 'A');
    // The letter legend is at 260 and the first vowel at 287. Letters with a zero count get no
    // key.
    EXPECT_EQ(at(260), in("buchstab", "lbu.txt"));
    EXPECT_EQ(at(261), in("buchstab", "A.txt"));
    EXPECT_EQ(at(274), in("buchstab", "N.txt"));
    EXPECT_EQ(at(287), in("buchstab", "vA.txt"));
    for (int key = 262; key <= 286; ++key) {
        if (key != 274) {
            EXPECT_EQ(texts.FileName(key), nullptr) << key;
        }
    }
}

// A first vowel of 0 means there is none, so key 287 stays empty while the counted B still lands
// at 262.
TEST_F(Registration, NoFirstVowelNoFirstVowelText) {
    LetterCounts counts{};
    counts['B' - 'A'] = 1;
    RegisterLetterTexts(texts, place, counts, 0);
    EXPECT_EQ(at(262), in("buchstab", "B.txt"));
    EXPECT_EQ(texts.FileName(287), nullptr);
}

// Collected keys start at 150 with the year legend. The year printout leaves 151, the month
// legend, empty. The sorted values 24, 25 and 26 fill 152 to 154, and the return value is the last
// key, 152 + 3 − 1 = 154.
TEST_F(Registration, CollectedValuesOfTheYearPrintoutInAscendingOrder) {
    TUniqueEntries values;
    for (unsigned v : {25u, 26u, 25u, 24u})
        values.AddUnique(v);
    values.SortAscending();
    EXPECT_EQ(RegisterCollectedValueTexts(texts, place, values, true, false), 154);
    EXPECT_EQ(at(150), in("jahrmon", "pje.txt"));
    EXPECT_EQ(texts.FileName(151), nullptr);
    EXPECT_EQ(at(152), in("temporae", "ts246.txt"));
    EXPECT_EQ(at(153), in("temporae", "ts257.txt"));
    EXPECT_EQ(at(154), in("temporae", "ts268.txt"));
}

// Unsorted entries keep their first-met order 25, 26, 24, 29. With the month legend at 151, the
// four values end at key 155, and 29 gives ts2911.
TEST_F(Registration, CollectedValuesOfTheMonthPrintoutInTheOrderFirstMet) {
    TUniqueEntries values;
    for (unsigned v : {25u, 26u, 25u, 24u, 29u})
        values.AddUnique(v);
    EXPECT_EQ(RegisterCollectedValueTexts(texts, place, values, true, true), 155);
    EXPECT_EQ(at(150), in("jahrmon", "pje.txt"));
    EXPECT_EQ(at(151), in("jahrmon", "pme.txt"));
    EXPECT_EQ(at(152), in("temporae", "ts257.txt"));
    EXPECT_EQ(at(153), in("temporae", "ts268.txt"));
    EXPECT_EQ(at(154), in("temporae", "ts246.txt"));
    EXPECT_EQ(at(155), in("temporae", "ts2911.txt"));
}

// With no legends and no values the return is 152 + 0 − 1 = 151, and nothing is registered.
TEST_F(Registration, WithoutIntroductionNoLegendsAndNothingCollectedNoValueTexts) {
    TUniqueEntries values;
    EXPECT_EQ(RegisterCollectedValueTexts(texts, place, values, false, true), 151);
    EXPECT_EQ(texts.Count(), 0);
}

// With every switch on, the four pair numbers give a legend-and-number range plus the vibration
// key, and the other four give one range. With every switch off, only the number key remains.
TEST(Sections, RangesFollowTheLegendAndVibrationSwitches) {
    core::NumerologieSettings on;
    core::NumerologieSettings off;
    off.lebenszahl_legende = off.lebenszahl_zahlenschwingung = false;
    off.seelenzahl_legende = off.seelenzahl_zahlenschwingung = false;
    off.persoenlichkeitszahl_legende = off.persoenlichkeitszahl_zahlenschwingung = false;
    off.schicksalszahl_legende = off.schicksalszahl_zahlenschwingung = false;
    off.machtzahl_legende = off.berufszahl_legende = false;
    off.musikzahl_legende = off.gesundheitszahl_legende = false;

    const struct {
        MainNumber number;
        std::vector<KeyRange> allOn, allOff;
    } cases[] = {
        {MainNumber::Lebenszahl, {{0, 1}, {2, 2}}, {{1, 1}}},
        {MainNumber::Seelenzahl, {{4, 5}, {6, 6}}, {{5, 5}}},
        {MainNumber::Persoenlichkeitszahl, {{7, 8}, {9, 9}}, {{8, 8}}},
        {MainNumber::Schicksalszahl, {{10, 11}, {12, 12}}, {{11, 11}}},
        {MainNumber::Machtzahl, {{13, 14}}, {{14, 14}}},
        {MainNumber::Berufszahl, {{17, 18}}, {{18, 18}}},
        {MainNumber::FarbMusikzahl, {{15, 16}}, {{16, 16}}},
        {MainNumber::Gesundheitszahl, {{21, 22}}, {{22, 22}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.number));
        EXPECT_EQ(SectionRanges(c.number, on), c.allOn);
        EXPECT_EQ(SectionRanges(c.number, off), c.allOff);
    }

    // Each switch on its own.
    core::NumerologieSettings legendOnly = off;
    // With the legend alone, the legend and number stay one range and the vibration key is left
    // out.
    legendOnly.seelenzahl_legende = true;
    EXPECT_EQ(SectionRanges(MainNumber::Seelenzahl, legendOnly), (std::vector<KeyRange>{{4, 5}}));
    // With the vibration alone, the number and vibration come as two separate single-key ranges.
    core::NumerologieSettings vibrationOnly = off;
    vibrationOnly.schicksalszahl_zahlenschwingung = true;
    EXPECT_EQ(SectionRanges(MainNumber::Schicksalszahl, vibrationOnly),
              (std::vector<KeyRange>{{11, 11}, {12, 12}}));
}

// Berufszahl (17, 18) comes before Farb- und Musikzahl (15, 16), then astrology, tarot and
// Gesundheitszahl follow. Key 3 never appears.
TEST(Sections, TheMainReportOrder) {
    core::NumerologieSettings s;
    // The tick array is indexed by IndexOf of each main number.
    std::array<bool, MainNumberCount> ticked{};
    ticked.fill(true);
    EXPECT_EQ(KeysIn(MainReportRanges(ticked, s)),
              (std::vector<int>{0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11,
                                12, 13, 14, 17, 18, 15, 16, 19, 20, 21, 22}));

    // Only the Lebenszahl, every switch off: its number text alone.
    std::array<bool, MainNumberCount> lebenszahlOnly{};
    lebenszahlOnly[IndexOf(MainNumber::Lebenszahl)] = true;
    core::NumerologieSettings off;
    off.lebenszahl_legende = off.lebenszahl_zahlenschwingung = false;
    off.lebenszahl_astrologisch = off.lebenszahl_tarot = false;
    EXPECT_EQ(MainReportRanges(lebenszahlOnly, off), (std::vector<KeyRange>{{1, 1}}));

    // Astrology and tarot only with the Lebenszahl ticked, each by its switch.
    off.lebenszahl_tarot = true;
    // Tarot alone adds key 20 without 19.
    EXPECT_EQ(KeysIn(MainReportRanges(lebenszahlOnly, off)), (std::vector<int>{1, 20}));
    std::array<bool, MainNumberCount> withoutLebenszahl = ticked;
    withoutLebenszahl[IndexOf(MainNumber::Lebenszahl)] = false;
    // Without the Lebenszahl ticked, keys 19 and 20 stay out even though their default switches
    // are on.
    const auto keys = KeysIn(MainReportRanges(withoutLebenszahl, s));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 19), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 20), 0);
    // An all-false tick array yields no ranges at all.
    EXPECT_TRUE(MainReportRanges({}, s).empty());
}

// First and Next return 0 when the set is empty or the walk is past the end. AddUnique drops
// repeats and keeps first appearance. SortAscending reorders the items, and First restarts the
// walk.
TEST(UniqueEntries, KeepsFirstAppearanceWalksAndSorts) {
    TUniqueEntries set;
    EXPECT_EQ(set.First(), 0u);
    EXPECT_EQ(set.Next(), 0u);
    for (unsigned v : {25u, 26u, 25u, 24u})
        set.AddUnique(v);
    EXPECT_EQ(set.Items(), (std::vector<unsigned>{25, 26, 24}));
    EXPECT_EQ(set.First(), 25u);
    EXPECT_EQ(set.Next(), 26u);
    EXPECT_EQ(set.Next(), 24u);
    EXPECT_EQ(set.Next(), 0u);
    EXPECT_EQ(set.Next(), 0u); // stays past the end
    set.SortAscending();
    EXPECT_EQ(set.First(), 24u);
    EXPECT_EQ(set.Next(), 25u);
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.First(), 0u);
}
