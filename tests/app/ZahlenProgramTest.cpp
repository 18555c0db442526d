// "kalidora-cli zahlen" as a script runs it: the whole output for each documented option,
// alone and combined, and the refusals of bad input.

#include "CliProgramFixture.h"

namespace {

using Zahlen = CliProgramFixture;

const std::vector<std::string> AnnaMueller = {"zahlen", "--vorname", "Anna",      "--nachname",
                                              "Müller", "--geburt",  "29.11.1965"};

std::vector<std::string> AnnaMuellerWith(const std::vector<std::string>& more) {
    std::vector<std::string> args = AnnaMueller;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Anna Müller, born 29.11.1965, European method, health number from the day.
const std::string EightNumbers = "Lebenszahl: 34/7\n"
                                 "Seelenzahl: 10/1\n"
                                 "Persoenlichkeitszahl: 29/11\n"
                                 "Schicksalszahl: 39/3\n"
                                 "Machtzahl: 1\n"
                                 "Berufszahl: 7\n"
                                 "FarbMusikzahl: 2\n"
                                 "Gesundheitszahl: 2\n";

// The personal year 2026 is 11 + 2 + 10 = 23/5; its months add the month number, from the
// birth month (November) on one more: October 33, November 35.
const std::string Year2026 = "PersoenlichesJahr: 23/5\n"
                             "PersoenlicheMonate: 24/6 25/7 26/8 27/9 28/1 29/11 30/3 31/4 32/5 "
                             "33/6 35/8 36/9\n";

// The registered texts of the main analysis in the given text form.
std::string MainTexts(const std::string& form) {
    const std::pair<int, std::string> texts[] = {
        {0, "lebensau/#/laze.txt"},  {1, "lebensau/#/laz7.txt"},  {2, "persoenl/#/pz347.txt"},
        {4, "seelenza/#/sze.txt"},   {5, "seelenza/#/sz1.txt"},   {6, "persoenl/#/pz101.txt"},
        {7, "auesperz/#/ape.txt"},   {8, "auesperz/#/ap11.txt"},  {9, "persoenl/#/pz2911.txt"},
        {10, "schicksa/#/shze.txt"}, {11, "schicksa/#/shz3.txt"}, {12, "persoenl/#/pz393.txt"},
        {13, "machtzah/#/mze.txt"},  {14, "machtzah/#/mz1.txt"},  {15, "farmusi/#/fme.txt"},
        {16, "farmusi/#/fm2.txt"},   {17, "berufsza/#/bze.txt"},  {18, "berufsza/#/bz7.txt"},
        {19, "astrolog/#/a347.txt"}, {20, "tarot/#/t347.txt"},    {21, "gesheil/#/ghe.txt"},
        {22, "gesheil/#/gh2.txt"},
    };
    std::string lines;
    for (const auto& [key, path] : texts) {
        std::string p = path;
        p.replace(p.find('#'), 1, form);
        lines += std::to_string(key) + "\tdat/" + p + "\n";
    }
    return lines;
}

} // namespace

TEST_F(Zahlen, PrintsEachOptionsLinesAfterTheEightNumbers) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {AnnaMueller, EightNumbers},
        {AnnaMuellerWith({"--jahr", "2026"}), EightNumbers + Year2026},
        // Day base 39 + 34 = 73; 15 + 73 = 88 -> 16 -> 7. Month and year do not count.
        {AnnaMuellerWith({"--tag", "15.06.2026"}), EightNumbers + "Tageszahl: 7\n"},
        {AnnaMuellerWith({"--tag", "15.01.1990"}), EightNumbers + "Tageszahl: 7\n"},
        // The partner's date number 10 + 9 + 28 = 47 -> 11 gives the digit 2.
        {AnnaMuellerWith({"--partner-geburt", "19.09.1999"}), EightNumbers + "Partnerpaar: 7_2\n"},
        {AnnaMuellerWith({"--buchstaben"}),
         EightNumbers + "Buchstaben: 2 0 0 0 1 0 0 0 0 0 0 2 1 2 0 0 0 1 0 0 1 0 0 0 0 0\n"
                        "ErsterVokal: A\n"},
        {AnnaMuellerWith({"--texte", "du"}), EightNumbers + MainTexts("du")},
        {AnnaMuellerWith({"--texte", "sie"}), EightNumbers + MainTexts("sie")},
        // Without a settings file the formal texts.
        {AnnaMuellerWith({"--texte"}), EightNumbers + MainTexts("sie")},
        // Every option at once, in any order: the lines keep their fixed order.
        {AnnaMuellerWith({"--texte", "du", "--buchstaben", "--partner-geburt", "19.09.1999",
                          "--tag", "15.06.2026", "--jahr", "2026"}),
         EightNumbers + Year2026 + "Tageszahl: 7\nPartnerpaar: 7_2\n" +
             "Buchstaben: 2 0 0 0 1 0 0 0 0 0 0 2 1 2 0 0 0 1 0 0 1 0 0 0 0 0\n"
             "ErsterVokal: A\n" +
             MainTexts("du")},
    };
    for (const auto& c : cases) {
        const ProgramRun r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "") << c.args.back();
    }
}

TEST_F(Zahlen, LettersCountUmlautsAsTheirVowelAndSkipTheSharpS) {
    const struct {
        std::string first, last, counts, vowel;
    } cases[] = {
        // J Ö R G W E I ß: Ö counts as O, ß is no letter A-Z.
        {"Jörg", "Weiß", "0 0 0 0 1 0 1 0 1 1 0 0 0 0 1 0 0 1 0 0 0 0 1 0 0 0", "O"},
        // Y opens the name as a vowel.
        {"Yvonne", "Äbi", "1 1 0 0 1 0 0 0 1 0 0 0 0 2 1 0 0 0 0 0 0 1 0 0 1 0", "Y"},
        {"Brr", "Pfft", "0 1 0 0 0 2 0 0 0 0 0 0 0 0 0 1 0 2 0 1 0 0 0 0 0 0", "-"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = Run({"zahlen", "--vorname", c.first, "--nachname", c.last, "--geburt",
                                  "01.01.2000", "--buchstaben"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::size_t letters = r.out.find("Buchstaben: ");
        ASSERT_NE(letters, std::string::npos) << r.out;
        EXPECT_EQ(r.out.substr(letters),
                  "Buchstaben: " + c.counts + "\nErsterVokal: " + c.vowel + "\n")
            << c.first;
    }
}

TEST_F(Zahlen, TheTextFormComesFromTheSettingsFileBesideTheProgram) {
    WriteSettings("[Einstellungen]\r\ntextform=0\r\n");
    ProgramRun r = Run(AnnaMuellerWith({"--texte"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, EightNumbers + MainTexts("du"));

    // An explicit form wins; the method stays European whatever the settings say.
    WriteSettings("[Einstellungen]\r\ntextform=0\r\n[General]\r\nlebenszahl=0\r\n");
    r = Run(AnnaMuellerWith({"--texte", "sie"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, EightNumbers + MainTexts("sie"));
}

TEST_F(Zahlen, RefusesBadOptionsInGermanBeforePrintingAnything) {
    const struct {
        std::vector<std::string> more;
        std::string message;
    } cases[] = {
        {{"--jahr"}, "Zur Option --jahr fehlt der Wert."},
        {{"--jahr", "26"}, "Ungültiges Jahr: 26 (erwartet JJJJ)"},
        {{"--jahr", "2026x"}, "Ungültiges Jahr: 2026x (erwartet JJJJ)"},
        {{"--jahr", "0999"}, "Ungültiges Jahr: 0999 (erwartet JJJJ)"},
        {{"--tag", "31.04.2026"}, "Ungültiges Datum: 31.04.2026 (erwartet TT.MM.JJJJ)"},
        {{"--partner-geburt", "gestern"},
         "Ungültiges Geburtsdatum des Partners: gestern (erwartet TT.MM.JJJJ)"},
        {{"--buchstaben", "ja"}, "Unerwartete Angabe: ja"},
        {{"--buchstaben", "--buchstaben"}, "Die Option --buchstaben ist doppelt angegeben."},
        {{"--texte", "ihr"}, "Unbekannte Textform: ihr (erwartet sie oder du)"},
        {{"--texte", "du", "sie"}, "Unerwartete Angabe: sie"},
        {{"--monat", "5"}, "Unbekannte Option: --monat"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = Run(AnnaMuellerWith(c.more));
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.err, c.message + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Zahlen, TheHelpListsEveryOption) {
    const ProgramRun r = Run({"--hilfe"});
    ASSERT_EQ(r.exitCode, 0);
    for (const char* part :
         {"[--jahr JJJJ] [--tag TT.MM.JJJJ] [--partner-geburt TT.MM.JJJJ]",
          "[--buchstaben] [--texte [sie|du]]", "PersoenlichesJahr", "PersoenlicheMonate",
          "Tageszahl", "Partnerpaar", "ErsterVokal", "Schlüssel<TAB>Pfad"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}
