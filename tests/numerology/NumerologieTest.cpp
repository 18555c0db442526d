// The state of an analysis (person and partner copies, texts, ticked sections, collected
// values) and the numbers and texts the reports take from it. The values that depend on the
// person alone are checked in PersonNumbersTest.cpp.

#include "Fakes.h"
#include "NumerologyPersons.h"
#include "TempDir.h"
#include "core/AppState.h"
#include "numerology/LetterAnalysisReport.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/PartnerCombination.h"
#include "numerology/TNumerologie.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>

using namespace numerology;
using kdtest::AnnaMueller;
using kdtest::BornOn;
using kdtest::KarlRot;
using kdtest::OlafLynch;

namespace {

// Fake services are rooted at "/prog", so every registered file name starts with /prog/dat. The
// analysis holds app.settings, so changing the settings reaches it without further calls.
struct Numerologie : ::testing::Test {
    fakes::Services services{"/prog"};
    core::AppState app{services};
    TNumerologie num{app.settings, app.services};

    // Switches the life-number method to American in the shared settings.
    void american() { app.settings.general.lebenszahl = core::NumerologyMethod::American; }
    const core::GeneralSettings& general() const { return app.settings.general; }
    std::string file(int key) const { return fileIn(num, key); }
    // Gives the registered file name for a key, or "(keiner)" when the key has none.
    static std::string fileIn(const TNumerologie& n, int key) {
        const std::string* name = n.Texts().FileName(key);
        return name ? *name : std::string("(keiner)");
    }
    // Builds /prog/dat/<folder>/<form>/<name>; the form defaults to "sie", and the other form used
    // here is "du".
    static std::string path(const char* folder, const std::string& name, const char* form = "sie") {
        return "/prog/dat/" + std::string(folder) + "/" + form + "/" + name;
    }
};

} // namespace

TEST_F(Numerologie, NumbersFollowTheMethodsAsTheyStandAtEachCall) {
    num.SetPerson(AnnaMueller);
    // With default settings the numbers equal those computed for the person with a default
    // GeneralSettings.
    EXPECT_EQ(num.Numbers(), MainNumbersOf(AnnaMueller, core::GeneralSettings{}));

    american();
    app.settings.general.gesundheitszahl = core::HealthNumberBasis::WholeDate;
    // The method change takes effect at the next call, without setting the person again.
    const MainNumbers numbers = num.Numbers();
    const struct {
        MainNumber kind;
        const char* shown;
    } cases[] = {
        {MainNumber::Lebenszahl, "61/7"},
        {MainNumber::Seelenzahl, "10/1"},
        {MainNumber::Persoenlichkeitszahl, "29/11"},
        {MainNumber::Schicksalszahl, "39/3"},
        {MainNumber::Machtzahl, "1"},
        {MainNumber::Berufszahl, "7"},
        {MainNumber::FarbMusikzahl, "2"},
        {MainNumber::Gesundheitszahl, "7"},
    };
    // Lebenszahl 61/7 and the whole-date Gesundheitszahl 7 share the reduced date value; the
    // Machtzahl 1 comes from the reduced name 3 (of 39/3) plus 7 = 10.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayText(numbers, c.kind), c.shown) << static_cast<int>(c.kind);
}

TEST_F(Numerologie, WithoutAPersonEveryNumberIsZeroAndNothingIsRegistered) {
    EXPECT_EQ(num.Person(), nullptr);
    EXPECT_EQ(num.Numbers(), MainNumbers{});
    // Without a person each register function returns its empty value and registers nothing.
    EXPECT_EQ(RegisterMainAnalysisTexts(num), MainNumbers{});
    EXPECT_EQ(RegisterLetterAnalysisTexts(num), NameLetters{});
    EXPECT_EQ(RegisterPartnerCombinationTexts(num), PartnerDigits{});
    // Numbers() only computes, also with a person.
    num.SetPerson(AnnaMueller);
    EXPECT_NE(num.Numbers(), MainNumbers{});
    // Computing the numbers registers no texts: the count stays 0.
    EXPECT_EQ(num.Texts().Count(), 0);
}

TEST_F(Numerologie, TextsTakeTheTextFormAndMethodOfTheMomentTheyAreRegistered) {
    app.settings.einstellungen.textform = false;
    num.SetPerson(AnnaMueller);
    RegisterMainAnalysisTexts(num);
    // With textform false every text comes from a "du" folder; the main analysis registers 22
    // modules.
    EXPECT_EQ(num.Texts().Count(), 22);
    for (int key = keys::LebenszahlLegend; key <= keys::Gesundheitszahl; ++key) {
        if (const std::string* name = num.Texts().FileName(key)) {
            // Keys without a file are skipped; each registered one must lie in a du folder.
            EXPECT_NE(name->find("/du/"), std::string::npos) << key << ": " << *name;
        }
    }
    // Vibration files carry compound and reduced value together: 34/7 gives pz347. The
    // Gesundheitszahl 2 gives gh2.
    EXPECT_EQ(file(keys::LebenszahlVibration), path("persoenl", "pz347.txt", "du"));
    EXPECT_EQ(file(keys::Gesundheitszahl), path("gesheil", "gh2.txt", "du"));

    app.settings.einstellungen.textform = true;
    american();
    // Only the Lebenszahl texts are registered again, replacing the earlier entries with the sie
    // form and the American value 61/7.
    RegisterLebenszahlTexts(num.Texts(), num.Place(), num.Numbers().lebenszahl);
    EXPECT_EQ(file(keys::LebenszahlVibration), path("persoenl", "pz617.txt"));
    EXPECT_EQ(file(keys::LebenszahlAstrology), path("astrolog", "a617.txt"));
}

TEST_F(Numerologie, ASeelenzahlSevenRegistersThePlainVibrationFile) {
    // Under the European method Y is a consonant: the vowels are O and A.
    num.SetPerson(OlafLynch);
    // The vowels O and A give 6 + 1 = 7.
    EXPECT_EQ(DisplayText(RegisterMainAnalysisTexts(num), MainNumber::Seelenzahl), "7/7");
    EXPECT_EQ(file(keys::Seelenzahl), path("seelenza", "sz7.txt"));
    // A 7/7 value gives pz7, not pz77: the compound is left out when it equals the reduced value.
    EXPECT_EQ(file(keys::SeelenzahlVibration), path("persoenl", "pz7.txt"));
}

TEST_F(Numerologie, ANameWithoutLettersGivesZeroTexts) {
    num.SetPerson(BornOn("123", "-", 29, 11, 1965));
    // Without letters the vowel, consonant and name sums stay 0, so each number is 0/0 and gets
    // its 0 file.
    const MainNumbers numbers = RegisterMainAnalysisTexts(num);
    for (MainNumber kind :
         {MainNumber::Seelenzahl, MainNumber::Persoenlichkeitszahl, MainNumber::Schicksalszahl})
        EXPECT_EQ(DisplayText(numbers, kind), "0/0") << static_cast<int>(kind);
    EXPECT_EQ(file(keys::Seelenzahl), path("seelenza", "sz0.txt"));
    EXPECT_EQ(file(keys::Persoenlichkeitszahl), path("auesperz", "ap0.txt"));
    EXPECT_EQ(file(keys::Schicksalszahl), path("schicksa", "shz0.txt"));
    EXPECT_EQ(file(keys::SchicksalszahlVibration), path("persoenl", "pz0.txt"));
    // The Machtzahl then comes from the date alone: 0 + 7.
    EXPECT_EQ(numbers.machtzahl, 7u);
}

TEST_F(Numerologie, PersonalYearsOfBothMethodsAndTheirTexts) {
    const persons::TPerson lastDayOfTheYear = BornOn("Olaf", "Lynch", 31, 12, 1970);
    const persons::TPerson leapDay = BornOn("Olaf", "Lynch", 29, 2, 1964);
    const struct {
        const persons::TPerson& who;
        int year;
        core::NumerologyMethod method;
        NumberPair value;
        const char* text;
        const char* file;
    } cases[] = {
        {OlafLynch, 2024, core::NumerologyMethod::European, {14, 5}, "14/5", "ts145.txt"},
        {AnnaMueller, 2027, core::NumerologyMethod::American, {51, 6}, "51/6", "ts516.txt"},
        {KarlRot, 1980, core::NumerologyMethod::American, {29, 11}, "29/11", "ts2911.txt"},
        {lastDayOfTheYear, 1999, core::NumerologyMethod::American, {71, 8}, "71/8", "ts718.txt"},
        // A 29 February in a year without it is taken by its numbers.
        {leapDay, 2023, core::NumerologyMethod::American, {38, 11}, "38/11", "ts3811.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who.FirstName() + " " + std::to_string(c.who.Day()) + "." +
                     std::to_string(c.who.Month()) + ". " + std::to_string(c.year));
        app.settings.general.lebenszahl = c.method;
        num.SetPerson(c.who);
        // The personal year uses the birth day and month with the given year: the American 31 + 12
        // + 28 (cross sum of 1999) = 71, reduced 8.
        const NumberPair year = PersonalYearOf(*num.Person(), c.year, general());
        EXPECT_EQ(year, c.value);
        EXPECT_EQ(PersonalValueText(year), c.text);
        // The file is ts followed by compound and reduced value: 14/5 gives ts145.
        RegisterPersonalYearTexts(num.Texts(), num.Place(), year);
        // Every year registers the same legend file.
        EXPECT_EQ(file(keys::PersonalYearLegend), path("jahrmon", "pje.txt"));
        EXPECT_EQ(file(keys::PersonalYear), path("temporae", c.file));
    }
}

TEST_F(Numerologie, PersonalMonthsAndTheirTexts) {
    const struct {
        NumberPair year;
        int birthMonth;
        int month;
        NumberPair value;
        const char* text;
        const char* file;
    } cases[] = {
        {{14, 5}, 5, 5, {20, 2}, "20/2", "ts202.txt"},
        {{29, 11}, 10, 9, {38, 11}, "38/11", "ts3811.txt"},
        {{71, 8}, 1, 12, {12, 3}, "12/3", "ts123.txt"}, // 71 + 12 + 1 = 84 is clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PairText(c.year) + ", " + std::to_string(c.birthMonth) + "/" +
                     std::to_string(c.month));
        // In the third case 71 + 12 + 1 = 84 lies above 78, so the compound becomes its cross sum
        // 12 and the reduced value 3.
        const NumberPair month = PersonalMonthOf(c.year, c.birthMonth, c.month);
        EXPECT_EQ(month, c.value);
        EXPECT_EQ(PersonalValueText(month), c.text);
        RegisterPersonalMonthTexts(num.Texts(), num.Place(), month);
        EXPECT_EQ(file(keys::PersonalMonthLegend), path("jahrmon", "pme.txt"));
        EXPECT_EQ(file(keys::PersonalMonth), path("temporae", c.file));
    }
}

TEST_F(Numerologie, CycleYearsCountNineYearsFromTheBirthYear) {
    num.SetPerson(BornOn("Olaf", "Lynch", 10, 5, 1960));
    // Cycle n starts 9 × (n − 1) years after the birth year and spans nine years: 1960 + 18 = 1978
    // to 1986.
    EXPECT_EQ(CycleYearsOf(*num.Person(), 3), (YearRange{1978, 1986}));
    num.SetPerson(OlafLynch);
    // For cycle 10 the start lies 81 years after the birth year.
    EXPECT_EQ(CycleYearsOf(*num.Person(), 10), (YearRange{2051, 2059}));
}

TEST_F(Numerologie, PartnerDigitsOfTheCopiesUnderTheAmericanMethod) {
    american();
    num.SetPerson(KarlRot); // 29/11: the reduced 11 gives the digit 2
    EXPECT_EQ(PartnerDigitOf(*num.Person(), general()), 2u);
    // Without a partner there is no combination.
    EXPECT_EQ(num.Partner(), nullptr);
    // Without a partner the result is an empty PartnerDigits and no text is registered.
    EXPECT_EQ(RegisterPartnerCombinationTexts(num), PartnerDigits{});
    EXPECT_EQ(num.Texts().Count(), 0);

    const struct {
        const persons::TPerson& partner;
        PartnerDigits digits;
        const char* file;
    } cases[] = {
        {AnnaMueller, {2, 7}, "2_7.txt"}, // 61/7
        {KarlRot, {2, 2}, "2_2.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner.FirstName());
        // Each new partner replaces the previous one; the file joins the person's digit and the
        // partner's digit with an underscore, 2 then 7.
        num.SetPartner(c.partner);
        ASSERT_NE(num.Partner(), nullptr);
        EXPECT_EQ(num.Partner()->FirstName(), c.partner.FirstName());
        EXPECT_EQ(RegisterPartnerCombinationTexts(num), c.digits);
        EXPECT_EQ(file(keys::PartnerCombination), path("partner", c.file));
        EXPECT_EQ(file(keys::PartnerLegend), path("partner", "lpa.txt"));
    }

    // After ClearPartner, Partner() returns null again.
    num.ClearPartner();
    EXPECT_EQ(num.Partner(), nullptr);
}

TEST_F(Numerologie, SetPersonTakesACopyAndTheNumbersFollowIt) {
    persons::TPerson anna = AnnaMueller;
    num.SetPerson(anna);
    num.SetPartner(KarlRot);
    const MainNumbers annas = num.Numbers();
    // Renaming the caller's object afterwards does not reach the analysis.
    anna.SetFirstName("Berta"); // the object keeps its own copy
    EXPECT_EQ(num.Person()->FirstName(), "Anna");
    EXPECT_EQ(num.Numbers(), annas);

    // Setting the person again takes the new copy, and the numbers are recomputed from it.
    num.SetPerson(anna);
    EXPECT_EQ(num.Person()->FirstName(), "Berta");
    EXPECT_EQ(num.Numbers(), MainNumbersOf(anna, general()));
    EXPECT_NE(num.Numbers(), annas);
    EXPECT_NE(num.Partner(), nullptr); // the partner stays
}

TEST_F(Numerologie, TheLetterFilesAreThoseOfTheLettersThatOccur) {
    const struct {
        persons::TPerson who;
        const char* letters;
    } cases[] = {
        {AnnaMueller, "AELMNRU"},
        {BornOn("Anna", "Nan", 1, 1, 1990), "AN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who.FullName());
        // Each case uses a fresh analysis so that no letter keys are left from the previous name.
        TNumerologie fresh(app.settings, app.services);
        fresh.SetPerson(c.who);
        RegisterLetterAnalysisTexts(fresh);
        EXPECT_EQ(fileIn(fresh, keys::LettersLegend), path("buchstab", "lbu.txt"));
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const bool occurs = std::string_view(c.letters).find(letter) != std::string::npos;
            // A letter from A to Z gets a file only when it occurs in the name.
            EXPECT_EQ(fileIn(fresh, keys::Letter(letter)),
                      occurs ? path("buchstab", std::string(1, letter) + ".txt") : "(keiner)")
                << letter;
        }
        // Both names start with A, so both register vA.
        EXPECT_EQ(fileIn(fresh, keys::FirstVowel), path("buchstab", "vA.txt"));
    }
}

TEST_F(Numerologie, TheFirstVowelIncludesYAndMayBeMissing) {
    const struct {
        const char* first;
        const char* last;
        char vowel;
    } cases[] = {
        {"Anna", "Nan", 'A'},   {"Brr", "Pst", 0}, {"Lynn", "Abel", 'Y'},
        {"Śtefan", "Ölz", 'E'}, // Ś is outside the code page and no letter here
        {"Øle", "Ærø", 'E'},    // Ø and Æ are not folded
        {"123", "-", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        TNumerologie fresh(app.settings, app.services);
        fresh.SetPerson(BornOn(c.first, c.last, 1, 1, 1990));
        // Y counts as first vowel (Lynn gives Y) with the default European setting, and letters
        // outside A to Z are skipped when looking for it.
        EXPECT_EQ(RegisterLetterAnalysisTexts(fresh).firstVowel, c.vowel);
        EXPECT_EQ(fileIn(fresh, keys::FirstVowel),
                  c.vowel ? path("buchstab", std::string("v") + c.vowel + ".txt") : "(keiner)");
    }
}

TEST_F(Numerologie, ReportRangesFollowTheTicksAndTheSwitches) {
    num.SetPerson(AnnaMueller);
    // Nothing is ticked at first, so there are no ranges.
    EXPECT_TRUE(num.ReportRanges().empty());
    num.SetSectionSwitch(MainNumber::Lebenszahl, true);
    EXPECT_TRUE(num.SectionSwitch(MainNumber::Lebenszahl));
    // Ticking the Lebenszahl gives the keys 0, 1, 2, 19 and 20.
    EXPECT_EQ(KeysIn(num.ReportRanges()), (std::vector<int>{0, 1, 2, 19, 20}));
    app.settings.numerologie.lebenszahl_legende = false;
    app.settings.numerologie.lebenszahl_zahlenschwingung = false;
    app.settings.numerologie.lebenszahl_astrologisch = false;
    app.settings.numerologie.lebenszahl_tarot = false;
    // With its four optional parts switched off in the settings, the Lebenszahl keeps only key 1.
    EXPECT_EQ(num.ReportRanges(), (std::vector<KeyRange>{{1, 1}}));

    std::array<bool, MainNumberCount> ticks{};
    ticks[IndexOf(MainNumber::Berufszahl)] = true;
    ticks[IndexOf(MainNumber::FarbMusikzahl)] = true;
    // SetSectionSwitches replaces every tick, so the Lebenszahl is unticked again.
    num.SetSectionSwitches(ticks);
    EXPECT_FALSE(num.SectionSwitch(MainNumber::Lebenszahl));
    // The keys come as 17–18 before 15–16, not in ascending order.
    EXPECT_EQ(KeysIn(num.ReportRanges()), (std::vector<int>{17, 18, 15, 16}));
}

TEST_F(Numerologie, CollectedValuesRegisterIntoTheTextsOfTheAnalysis) {
    // As a printout does: the introduction as the analysis' settings say.
    const auto registerCollected = [](TNumerologie& n, bool monthPrintout) {
        return RegisterCollectedValueTexts(n.Texts(), n.Place(), n.UniqueValues(),
                                           n.Settings().einstellungen.einleitung, monthPrintout);
    };
    num.SetPerson(AnnaMueller);
    num.UniqueValues().AddUnique(25);
    num.UniqueValues().AddUnique(24);
    // The values 25 and 24 take keys 152 and 153 in the order added, and the function returns the
    // last key used; 25 reduces to 7 (ts257) and 24 to 6 (ts246).
    EXPECT_EQ(registerCollected(num, true), 153);
    EXPECT_EQ(file(keys::CollectedYearLegend), path("jahrmon", "pje.txt"));
    EXPECT_EQ(file(keys::CollectedMonthLegend), path("jahrmon", "pme.txt"));
    EXPECT_EQ(file(152), path("temporae", "ts257.txt"));
    EXPECT_EQ(file(153), path("temporae", "ts246.txt"));

    TNumerologie other(app.settings, app.services);
    // other was built before this change but shares app.settings, so it sees the introduction
    // switched off.
    app.settings.einstellungen.einleitung = false;
    other.UniqueValues().AddUnique(7);
    EXPECT_EQ(registerCollected(other, false), 152);
    // Without introduction no year legend is registered, and the single value 7 takes key 152 as
    // ts7.
    EXPECT_EQ(other.Texts().FileName(keys::CollectedYearLegend), nullptr);
    EXPECT_EQ(fileIn(other, 152), path("temporae", "ts7.txt"));
}

TEST(NumerologieTexts, AreReadWithTheKeyOfTheSettings) {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    app.settings.general.textschluessel = "Anders";
    // The file is enciphered with "Anders", the key also set in the settings, so the analysis must
    // read it with that key.
    dir.write("dat/lebensau/sie/laz7.txt",
              texts::EncipherBytes("\\t1Die Sieben\r\nSuchend und still.\r\n", "Anders"));
    TNumerologie num{app.settings, app.services};
    num.SetPerson(AnnaMueller);
    const NumberPair lebenszahl = num.Numbers().lebenszahl;
    // The reduced Lebenszahl 7 selects laz7.txt.
    ASSERT_EQ(lebenszahl.reduced, 7u);
    RegisterLebenszahlTexts(num.Texts(), num.Place(), lebenszahl);
    const texts::TextModule* text = num.Texts().Get(keys::Lebenszahl);
    ASSERT_NE(text, nullptr);
    // The first line becomes the module's title and the rest its body.
    EXPECT_EQ(text->Title, "Die Sieben");
    EXPECT_EQ(text->Body, "Suchend und still.\r\n");
    // The file was read without any error dialog.
    EXPECT_TRUE(services.dialogs.shown.empty());
}
