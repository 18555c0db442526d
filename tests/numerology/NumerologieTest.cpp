#include "Fakes.h"
#include "TempDir.h"
#include "core/AppState.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>
#include <map>

using namespace numerology;

namespace {

persons::TPerson person(const char* first, const char* last, int day, int month, int year,
                        std::uint8_t sex = persons::SexFemale) {
    return persons::TPerson(first, last, platform::datetime::encodeDate(year, month, day) + 0.5, "",
                            sex);
}

struct Numerologie : ::testing::Test {
    fakes::Services services{"/prog"};
    core::AppState app{services};
    TNumerologie num{app.settings, app.services};

    void american() { app.settings.general.lebenszahl = core::NumerologyMethod::American; }
    std::string file(int key) {
        const std::string* name = num.Texts().FileName(key);
        return name ? *name : std::string("(keiner)");
    }
    std::string path(const char* folder, const std::string& name, const char* form = "sie") {
        return "/prog/dat/" + std::string(folder) + "/" + form + "/" + name;
    }
};

} // namespace

TEST_F(Numerologie, DisplayTextsOfAnnaMuellerUnderBothMethods) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    const struct {
        MainNumber kind;
        const char* european; // health from the day
        const char* american; // health from the whole date
    } cases[] = {
        {MainNumber::Lebenszahl, "34/7", "61/7"},
        {MainNumber::Seelenzahl, "10/1", "10/1"},
        {MainNumber::Persoenlichkeitszahl, "29/11", "29/11"},
        {MainNumber::Schicksalszahl, "39/3", "39/3"},
        {MainNumber::Machtzahl, "1", "1"},
        {MainNumber::Berufszahl, "7", "7"},
        {MainNumber::FarbMusikzahl, "2", "2"},
        {MainNumber::Gesundheitszahl, "2", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num.DisplayText(c.kind), c.european) << static_cast<int>(c.kind);
    american();
    app.settings.general.gesundheitszahl = core::HealthNumberBasis::WholeDate;
    for (const auto& c : cases)
        EXPECT_EQ(num.DisplayText(c.kind), c.american) << static_cast<int>(c.kind);
}

TEST_F(Numerologie, AccessorsReturnCompoundsAndCacheBothParts) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    EXPECT_EQ(num.Lebenszahl(), 34u);
    EXPECT_EQ(num.Seelenzahl(), 10u);
    EXPECT_EQ(num.Persoenlichkeitszahl(), 29u);
    EXPECT_EQ(num.Schicksalszahl(), 39u);
    EXPECT_EQ(num.Machtzahl(), 1u);
    EXPECT_EQ(num.FarbMusikzahl(), 2u);
    EXPECT_EQ(num.Gesundheitszahl(), 2u);
    EXPECT_EQ(num.Berufszahl(), 7u);
    const NumberCache& cache = num.Cache();
    EXPECT_EQ(cache.lebenszahl, (NumberPair{34, 7}));
    EXPECT_EQ(cache.seelenzahl, (NumberPair{10, 1}));
    EXPECT_EQ(cache.persoenlichkeitszahl, (NumberPair{29, 11}));
    EXPECT_EQ(cache.schicksalszahl, (NumberPair{39, 3}));
    EXPECT_EQ(num.LebenszahlReduziert(), 7u);
    EXPECT_EQ(num.SeelenzahlReduziert(), 1u);
    EXPECT_EQ(num.PersoenlichkeitszahlReduziert(), 11u);
    EXPECT_EQ(num.SchicksalszahlReduziert(), 3u);
}

TEST_F(Numerologie, ReducedAccessorsComputeOnlyWhenNothingIsCached) {
    // 10.01.1980: American 29/11, European 20/2.
    num.SetPerson(person("Karl", "Rot", 10, 1, 1980));
    EXPECT_EQ(num.LebenszahlReduziert(), 2u); // computes
    EXPECT_EQ(file(1), path("lebensau", "laz2.txt"));
    american();
    EXPECT_EQ(num.LebenszahlReduziert(), 2u); // cached, not recomputed
    EXPECT_EQ(num.Lebenszahl(), 29u);         // every accessor call recomputes
    EXPECT_EQ(num.LebenszahlReduziert(), 11u);
    EXPECT_EQ(file(1), path("lebensau", "laz11.txt"));
}

TEST_F(Numerologie, ComputationsRegisterTheKeyTableInTheChosenTextForm) {
    app.settings.einstellungen.textform = false;
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    num.ComputeAll();
    EXPECT_EQ(file(2), path("persoenl", "pz347.txt", "du"));
    EXPECT_EQ(file(0), path("lebensau", "laze.txt", "du"));
    EXPECT_EQ(file(1), path("lebensau", "laz7.txt", "du"));
    EXPECT_EQ(file(6), path("persoenl", "pz101.txt", "du"));
    EXPECT_EQ(file(8), path("auesperz", "ap11.txt", "du"));
    EXPECT_EQ(file(9), path("persoenl", "pz2911.txt", "du"));
    EXPECT_EQ(file(11), path("schicksa", "shz3.txt", "du"));
    EXPECT_EQ(file(12), path("persoenl", "pz393.txt", "du"));
    EXPECT_EQ(file(14), path("machtzah", "mz1.txt", "du"));
    EXPECT_EQ(file(16), path("farmusi", "fm2.txt", "du"));
    EXPECT_EQ(file(18), path("berufsza", "bz7.txt", "du"));
    EXPECT_EQ(file(19), path("astrolog", "a347.txt", "du"));
    EXPECT_EQ(file(20), path("tarot", "t347.txt", "du"));
    // The Gesundheitszahl only by its own accessor.
    EXPECT_EQ(num.Texts().FileName(22), nullptr);
    EXPECT_EQ(num.Texts().Count(), 20);
    num.Gesundheitszahl();
    EXPECT_EQ(file(22), path("gesheil", "gh2.txt", "du"));

    // A later computation takes the text form and method of that moment.
    app.settings.einstellungen.textform = true;
    american();
    num.Lebenszahl();
    EXPECT_EQ(file(2), path("persoenl", "pz617.txt"));
    EXPECT_EQ(file(19), path("astrolog", "a617.txt"));
}

TEST_F(Numerologie, SeelenzahlSevenRegistersThePlainVibrationFile) {
    // Under the European method Y is a consonant: the vowels are O and A.
    num.SetPerson(person("Olaf", "Lynch", 10, 5, 1970));
    EXPECT_EQ(num.DisplayText(MainNumber::Seelenzahl), "7/7");
    EXPECT_EQ(file(6), path("persoenl", "pz7.txt"));
    EXPECT_EQ(file(5), path("seelenza", "sz7.txt"));
}

TEST_F(Numerologie, ANameWithoutLettersGivesZeroTexts) {
    num.SetPerson(person("123", "-", 29, 11, 1965));
    EXPECT_EQ(num.DisplayText(MainNumber::Seelenzahl), "0/0");
    EXPECT_EQ(num.DisplayText(MainNumber::Persoenlichkeitszahl), "0/0");
    EXPECT_EQ(num.DisplayText(MainNumber::Schicksalszahl), "0/0");
    EXPECT_EQ(num.SeelenzahlReduziert(), 0u);
    EXPECT_EQ(file(5), path("seelenza", "sz0.txt"));
    EXPECT_EQ(file(8), path("auesperz", "ap0.txt"));
    EXPECT_EQ(file(11), path("schicksa", "shz0.txt"));
    EXPECT_EQ(file(12), path("persoenl", "pz0.txt"));
    // The Machtzahl then comes from the date alone: 0 + 7.
    EXPECT_EQ(num.Machtzahl(), 7u);
}

TEST_F(Numerologie, WithoutAPersonNothingIsComputedOrRegistered) {
    EXPECT_EQ(num.Person(), nullptr);
    num.ComputeAll();
    EXPECT_EQ(num.Lebenszahl(), 0u);
    EXPECT_EQ(num.Gesundheitszahl(), 0u);
    EXPECT_EQ(num.DisplayText(MainNumber::Lebenszahl), "0/0");
    EXPECT_EQ(num.LetterCount('A'), 0u);
    EXPECT_EQ(num.FirstVowel(), "");
    EXPECT_EQ(num.CycleYears(1), (YearRange{}));
    EXPECT_EQ(num.Texts().Count(), 0);
}

TEST_F(Numerologie, DayNumberDependsOnTheDayAlone) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    EXPECT_EQ(num.DayBase(), 73u); // 39 + 34
    EXPECT_EQ(num.Cache().dayBase, 73u);
    EXPECT_EQ(num.DayNumber(5, 1, 2000), 6u); // 78, 15, 6
    EXPECT_EQ(num.DayNumber(5, 12, 1990), 6u);
    EXPECT_EQ(num.DayNumber(27, 6, 2024), 1u); // 100, 1, 1
    EXPECT_EQ(num.DayNumber(17, 6, 2024), 9u); // 90, 9, 9
}

TEST_F(Numerologie, PersonalYearAndMonth) {
    num.SetPerson(person("Olaf", "Lynch", 10, 5, 1970));
    EXPECT_EQ(num.PersonalYear(10, 5, 2024), (NumberPair{14, 5}));
    EXPECT_EQ(num.PersonalYearText(), "14/5");
    EXPECT_EQ(file(23), path("jahrmon", "pje.txt"));
    EXPECT_EQ(file(24), path("temporae", "ts145.txt"));

    // Birth month 5: before it the year compound plus the month, from it on one more.
    EXPECT_EQ(num.PersonalMonth(5, 4), (NumberPair{18, 9}));
    EXPECT_EQ(num.PersonalMonth(5, 5), (NumberPair{20, 2}));
    EXPECT_EQ(num.PersonalMonthValue(), (NumberPair{20, 2}));
    EXPECT_EQ(file(26), path("jahrmon", "pme.txt"));
    EXPECT_EQ(file(27), path("temporae", "ts202.txt"));

    // The month's reduced value is a plain cross sum; the text reduces it for showing.
    EXPECT_EQ(num.PersonalMonth(12, 5), (NumberPair{19, 10}));
    EXPECT_EQ(num.PersonalMonthText(), "19/1");
    EXPECT_EQ(file(27), path("temporae", "ts191.txt"));

    american();
    EXPECT_EQ(num.PersonalYear(29, 11, 2027), (NumberPair{51, 6}));
    EXPECT_EQ(num.PersonalYear(10, 1, 1980), (NumberPair{29, 11}));
    EXPECT_EQ(num.PersonalYearText(), "29/11");
    EXPECT_EQ(file(24), path("temporae", "ts2911.txt"));
    EXPECT_EQ(num.PersonalMonth(10, 9), (NumberPair{38, 11}));
    EXPECT_EQ(num.PersonalMonthText(), "38/11");

    // A large compound is clamped: 71 + 12 + 1 = 84 gives 12.
    num.PersonalYear(31, 12, 1999);
    EXPECT_EQ(num.PersonalMonth(1, 12), (NumberPair{12, 3}));
    // A 29 February in a year without it is taken by its numbers.
    EXPECT_EQ(num.PersonalYear(29, 2, 2023), (NumberPair{38, 11}));
}

TEST_F(Numerologie, CycleYearsCountNineYearsFromTheBirthYear) {
    num.SetPerson(person("Olaf", "Lynch", 10, 5, 1960));
    EXPECT_EQ(num.CycleYears(3), (YearRange{1978, 1986}));
    EXPECT_EQ(num.CycleYears(0), (YearRange{0, 0}));
    num.SetPerson(person("Olaf", "Lynch", 10, 5, 1970));
    EXPECT_EQ(num.CycleYears(1), (YearRange{1970, 1978}));
    EXPECT_EQ(num.CycleYears(10), (YearRange{2051, 2059}));
    EXPECT_EQ(num.CycleYears(18), (YearRange{2123, 2131}));
}

TEST_F(Numerologie, PartnerPairFromTheReducedLebenszahlen) {
    american();
    num.SetPerson(person("Karl", "Rot", 10, 1, 1980)); // 29/11
    EXPECT_EQ(num.PartnerPair(), (PartnerDigits{2, 0}));
    EXPECT_EQ(num.Texts().FileName(299), nullptr);

    num.SetPartner(person("Anna", "Müller", 29, 11, 1965)); // 61/7
    ASSERT_NE(num.Partner(), nullptr);
    EXPECT_EQ(num.Partner()->FirstName(), "Anna");
    EXPECT_EQ(num.PartnerPair(), (PartnerDigits{2, 7}));
    EXPECT_EQ(num.Cache().partnerNumber, 7u);
    EXPECT_EQ(file(299), path("partner", "2_7.txt"));
    EXPECT_EQ(file(300), path("partner", "lpa.txt"));

    // Reduced 11 of the partner gives the digit 2 as well.
    num.SetPartner(person("Karl", "Rot", 10, 1, 1980));
    EXPECT_EQ(num.Cache().partnerNumber, 0u);
    EXPECT_EQ(num.PartnerPair(), (PartnerDigits{2, 2}));
    EXPECT_EQ(file(299), path("partner", "2_2.txt"));

    num.ClearPartner();
    EXPECT_EQ(num.Partner(), nullptr);
    EXPECT_EQ(num.Cache().partnerNumber, 0u);
}

TEST_F(Numerologie, SetPersonCopiesThePersonAndClearsEveryCachedValue) {
    persons::TPerson anna = person("Anna", "Müller", 29, 11, 1965);
    num.SetPerson(anna);
    num.SetPartner(person("Karl", "Rot", 10, 1, 1980));
    num.ComputeAll();
    num.Gesundheitszahl();
    num.DayBase();
    num.PartnerPair();
    num.PersonalYear(29, 11, 2024);
    num.PersonalMonth(11, 3);
    num.LetterFrequencies();
    anna.SetFirstName("Berta"); // the object keeps its own copy
    EXPECT_EQ(num.Person()->FirstName(), "Anna");

    num.SetPerson(anna);
    EXPECT_EQ(num.Person()->FirstName(), "Berta");
    const NumberCache& c = num.Cache();
    EXPECT_EQ(c.lebenszahl, NumberPair{});
    EXPECT_EQ(c.schicksalszahl, NumberPair{});
    EXPECT_EQ(c.machtzahl + c.farbMusikzahl + c.gesundheitszahl + c.dayBase + c.partnerNumber, 0u);
    EXPECT_EQ(num.PersonalYearValue(), NumberPair{});
    EXPECT_EQ(num.PersonalMonthValue(), NumberPair{});
    EXPECT_FALSE(num.LetterCountsValid());
    EXPECT_NE(num.Partner(), nullptr); // the partner stays
}

TEST_F(Numerologie, LetterCountsOfAnnaMueller) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    EXPECT_FALSE(num.LetterCountsValid());
    const std::map<char, unsigned> expected = {{'A', 2}, {'E', 1}, {'L', 2}, {'M', 1},
                                               {'N', 2}, {'R', 1}, {'U', 1}};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto it = expected.find(c);
        const unsigned count = it == expected.end() ? 0 : it->second;
        EXPECT_EQ(num.LetterCount(c), count) << c;
        EXPECT_EQ(num.Texts().FileName(keys::Letter(c)) != nullptr, count > 0) << c;
    }
    EXPECT_TRUE(num.LetterCountsValid());
    EXPECT_EQ(num.FirstVowel(), "A");
    EXPECT_EQ(file(260), path("buchstab", "lbu.txt"));
    EXPECT_EQ(file(274), path("buchstab", "N.txt"));
    EXPECT_EQ(file(281), path("buchstab", "U.txt"));
    EXPECT_EQ(file(287), path("buchstab", "vA.txt"));
}

TEST_F(Numerologie, FirstVowelIncludesYUnderBothMethodsAndMayBeMissing) {
    const struct {
        const char* first;
        const char* last;
        const char* vowel;
    } cases[] = {
        {"Anna", "Nan", "A"},   {"Brr", "Pst", ""}, {"Lynn", "Abel", "Y"},
        {"Śtefan", "Ölz", "E"}, // Ś is outside the code page and no letter here
        {"Øle", "Ærø", "E"},    // Ø and Æ are not folded
        {"123", "-", ""},
    };
    for (Method m : {Method::Europaeisch, Method::Amerikanisch}) {
        app.settings.general.lebenszahl = static_cast<core::NumerologyMethod>(m);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.first) + " " + c.last);
            TNumerologie fresh(app.settings, app.services);
            fresh.SetPerson(person(c.first, c.last, 1, 1, 1990));
            EXPECT_EQ(fresh.FirstVowel(), c.vowel);
            const std::string* vowelFile = fresh.Texts().FileName(287);
            if (*c.vowel) {
                ASSERT_NE(vowelFile, nullptr);
                EXPECT_EQ(*vowelFile, path("buchstab", std::string("v") + c.vowel + ".txt"));
            } else {
                EXPECT_EQ(vowelFile, nullptr);
            }
        }
    }
}

TEST_F(Numerologie, ANameOfAAndNRegistersOnlyTheirLetterFiles) {
    num.SetPerson(person("Anna", "Nan", 1, 1, 1990));
    num.LetterFrequencies();
    std::vector<int> letterKeys;
    for (int key = 261; key <= 287; ++key)
        if (num.Texts().FileName(key))
            letterKeys.push_back(key);
    EXPECT_EQ(letterKeys, (std::vector<int>{261, 274, 287}));
    EXPECT_EQ(file(287), path("buchstab", "vA.txt"));
}

TEST_F(Numerologie, ReportRangesFollowTheTicksAndTheSwitches) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    EXPECT_TRUE(num.ReportRanges().empty());
    num.SetSectionSwitch(MainNumber::Lebenszahl, true);
    EXPECT_TRUE(num.SectionSwitch(MainNumber::Lebenszahl));
    EXPECT_EQ(KeysIn(num.ReportRanges()), (std::vector<int>{0, 1, 2, 19, 20}));
    app.settings.numerologie.lebenszahl_legende = false;
    app.settings.numerologie.lebenszahl_zahlenschwingung = false;
    app.settings.numerologie.lebenszahl_astrologisch = false;
    app.settings.numerologie.lebenszahl_tarot = false;
    EXPECT_EQ(num.ReportRanges(), (std::vector<KeyRange>{{1, 1}}));

    std::array<bool, MainNumberCount> ticks{};
    ticks[IndexOf(MainNumber::Berufszahl)] = true;
    ticks[IndexOf(MainNumber::FarbMusikzahl)] = true;
    num.SetSectionSwitches(ticks);
    EXPECT_FALSE(num.SectionSwitch(MainNumber::Lebenszahl));
    EXPECT_EQ(KeysIn(num.ReportRanges()), (std::vector<int>{17, 18, 15, 16}));
}

TEST_F(Numerologie, CollectedValueTextsTakeTheIntroductionSetting) {
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    num.UniqueValues().AddUnique(25);
    num.UniqueValues().AddUnique(24);
    EXPECT_EQ(num.RegisterCollectedValueTexts(true), 153);
    EXPECT_EQ(file(150), path("jahrmon", "pje.txt"));
    EXPECT_EQ(file(151), path("jahrmon", "pme.txt"));
    EXPECT_EQ(file(152), path("temporae", "ts257.txt"));
    EXPECT_EQ(file(153), path("temporae", "ts246.txt"));

    TNumerologie other(app.settings, app.services);
    app.settings.einstellungen.einleitung = false;
    other.UniqueValues().AddUnique(7);
    EXPECT_EQ(other.RegisterCollectedValueTexts(false), 152);
    EXPECT_EQ(other.Texts().FileName(150), nullptr);
    EXPECT_EQ(*other.Texts().FileName(152), path("temporae", "ts7.txt"));
}

TEST(NumerologieTexts, AreReadWithTheKeyOfTheSettings) {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    app.settings.general.textschluessel = "Anders";
    dir.write("dat/lebensau/sie/laz7.txt",
              texts::EncipherBytes("\\t1Die Sieben\r\nSuchend und still.\r\n", "Anders"));
    TNumerologie num{app.settings, app.services};
    num.SetPerson(person("Anna", "Müller", 29, 11, 1965));
    ASSERT_EQ(num.LebenszahlReduziert(), 7u);
    const texts::TextModule* text = num.Texts().Get(keys::Lebenszahl);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Title, "Die Sieben");
    EXPECT_EQ(text->Body, "Suchend und still.\r\n");
    EXPECT_TRUE(services.dialogs.shown.empty());
}
