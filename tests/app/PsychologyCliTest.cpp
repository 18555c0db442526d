// "kalidora-cli test liste|auswerten|index" on the fixture tests of tests/psychology, and
// "test auswerten" on a factor test of the build's dat/ folder with its balanced key.

#include "CliFixture.h"
#include "PsychoFixture.h"
#include "psychology/SavedTestState.h"
#include "texts/TFileCrypt.h"

#include <filesystem>
#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

struct TestCli : CliFixture {
    void SetUp() override {
        // The CLI reads the text key from here, so it deciphers the fixture tests, which are
        // enciphered with FixtureKey.
        dir.write("KALIDORA.INI",
                  std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey + "\r\n");
        kdtest::InstallPsychoFixtures(dir);
    }
};

// The program's own tests: the build's dat/ folder, read with the default text key.
struct BuiltTestCli : CliFixture {
    void SetUp() override {
        // Links the build's dat/ folder into the temporary folder instead of copying it. The tool
        // then finds the real tests, and no key is written, so the default one is used.
        std::filesystem::create_directory_symlink(std::filesystem::path(KD_PROGRAM_DIR) / "dat",
                                                  dir.path() / "dat");
    }
    // std::filesystem::remove on a symlink removes only the link, so the build's dat/ folder stays
    // as it is.
    void TearDown() override { std::filesystem::remove(dir.path() / "dat"); }
};

} // namespace

TEST_F(TestCli, ListeShowsEveryTestOfTheCatalogue) {
    ASSERT_EQ(run({"test", "liste"}), 0) << err;
    EXPECT_EQ(err, "");
    // One line per catalogue test.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 129);
    // Columns: group, path, test class, question count and title. The counts match the number of
    // answers that the scoring cases below give: 3 for rationa1 and test6, 2 for test7, 6 for
    // abhangig and 12 for test45.
    EXPECT_THAT(out,
                StartsWith("Persönlichkeitstest 1\tdat/psycho/rational/rationa1\tTQATestV\t3"
                           "\tBelastbarkeit\n"
                           "Persönlichkeitstest 1\tdat/psycho/personli/personli\tTQATestV\t\t\n"));
    EXPECT_THAT(out, HasSubstr("\nSicherheit und Angst\tdat/psycho/sichanst/abhangig/abhangig\t"
                               "TQATestVI\t6\tUmgang mit Neuem\n"
                               "Sicherheit und Angst\tdat/psycho/sichanst/angst/angst\tTQATestVI"
                               "\t\t\n"));
    EXPECT_THAT(out, HasSubstr("\nSelbstbewusstsein\tdat/psycho/eq1/eq1_6/test6\tTQATest\t3\t"
                               "Umgang mit Zeitdruck\n"
                               "Selbstbewusstsein\tdat/psycho/eq1/eq1_7/test7\tTQATestVII\t2\t"
                               "Gelassenheit im Alltag\n"));
    EXPECT_THAT(out, HasSubstr("\nEngagement mit anderen Menschen\tdat/psycho/eq1/eq1_45/test45\t"
                               "TQATestIV\t12\tOffen für andere?\n"));
    EXPECT_THAT(out, HasSubstr("\nPartnerschaft und Liebe\tdat/psycho/eq2/partner/eq2_71/test71\t"
                               "TQATest\t\t\n"));
}

TEST_F(TestCli, ListeReportsABrokenTestAndGoesOn) {
    // The third line of the file names answer type 9, which the loader refuses, so only this file
    // is broken.
    dir.write("dat/psycho/eq1/eq1_7/sie/test7.txt",
              texts::EncipherBytes("T\r\nFrage\r\na9 x\r\n", kdtest::FixtureKey));
    // Exit code 2, but the listing still runs to the end: the broken test keeps its line with
    // empty count and title, and the line total stays 129.
    EXPECT_EQ(run({"test", "liste"}), 2);
    EXPECT_THAT(out,
                HasSubstr("\nSelbstbewusstsein\tdat/psycho/eq1/eq1_7/test7\tTQATestVII\t\t\n"));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 129);
    EXPECT_THAT(err, HasSubstr("test7.txt, Zeile 3: Die Antwortart 9 ist nicht erlaubt"));
}

// The guide's example tests, answered and scored as the engine does it by hand.
TEST_F(TestCli, AuswertenScoresTheExampleTests) {
    // The first two cases show that the path is accepted with and without the leading
    // "dat/psycho/". Tests with factors print "Punkte: 0" and one result line per factor. abhangig
    // adds its marks and counters, and with all answers 1 it lists the three texts of its three
    // marks.
    const struct {
        const char* test;
        const char* answers;
        const char* output;
    } cases[] = {
        {"dat/psycho/eq1/eq1_6/test6", "1,1,2",
         "Titel: Umgang mit Zeitdruck\nPunkte: 5\nErgebnis\t\t5\tzeit_b.txt\n"},
        {"eq1/eq1_6/test6", "1,0,0",
         "Titel: Umgang mit Zeitdruck\nPunkte: 2\nErgebnis\t\t2\tzeit_a.txt\n"},
        {"eq1/eq1_18/test18", "1,1,1",
         "Titel: Mut zur Veränderung\nPunkte: 2\nErgebnis\t\t2\tmut_b.txt\n"},
        {"eq1/eq1_18/test18", "2,2,2",
         "Titel: Mut zur Veränderung\nPunkte: 1\nErgebnis\t\t1\tmut_a.txt\n"},
        {"eq1/eq1_20/test20", "4,4",
         "Titel: Ihr Arbeitsstil\nPunkte: 4\nErgebnis\t\t4\ttyp4.txt\n"},
        {"eq1/eq1_20/test20", "3,2",
         "Titel: Ihr Arbeitsstil\nPunkte: 1\nErgebnis\t\t1\ttyp1.txt\n"},
        {"eq1/eq1_7/test7", "3,1",
         "Titel: Gelassenheit im Alltag\nPunkte: 4\nErgebnis\t\t4\truhe_b.txt\n"},
        {"eq1/eq1_45/test45", "1,1,1,1,1,1,1,1,1,1,2,3",
         "Titel: Offen für andere?\nPunkte: 1\nErgebnis\t\t1\tkontakt1.txt\n"},
        {"eq1/eq1_45/test45", "2,2,2,2,2,2,2,2,2,1,3,3",
         "Titel: Offen für andere?\nPunkte: 3\nErgebnis\t\t3\tkontakt3.txt\n"},
        {"rational/rationa1", "3,1,2",
         "Titel: Belastbarkeit\nPunkte: 0\nErgebnis\tGelassenheit\t80\tgel_b.txt\n"
         "Ergebnis\tAusdauer\t40\taus_a.txt\n"},
        {"sichanst/abhangig/abhangig", "1,1,1,3,2,1",
         "Titel: Umgang mit Neuem\nPunkte: 0\nErgebnis\tVorsichtig\t4\tneu_c.txt\n"
         "Markierungen: C\nZaehler: 2 3 3 4\n"},
        {"sichanst/abhangig/abhangig", "1,1,1,1,1,1",
         "Titel: Umgang mit Neuem\nPunkte: 0\nErgebnis\tVorsichtig\t4\tneu_a.txt neu_b.txt "
         "neu_c.txt\nMarkierungen: A B C\nZaehler: 4 4 4 4\n"},
    };
    // Each case is a separate run; out is compared whole, so each run must leave nothing extra
    // behind.
    for (const auto& c : cases) {
        EXPECT_EQ(run({"test", "auswerten", "--test", c.test, "--antworten", c.answers}), 0)
            << c.test << " " << err;
        EXPECT_EQ(out, c.output) << c.test << " " << c.answers;
        EXPECT_EQ(err, "");
    }
}

TEST_F(TestCli, AuswertenAddsTheTextsInTheChosenForm) {
    // With answers 1,1,1 the score is 6, one more than with 1,1,2, yet still zeit_b.txt. "--texte"
    // appends the text's heading and body in the du form.
    ASSERT_EQ(run({"test", "auswerten", "--test", "eq1/eq1_6/test6", "--antworten", "1,1,1",
                   "--form", "du", "--texte"}),
              0)
        << err;
    EXPECT_EQ(out, "Titel: Umgang mit Zeitdruck\nPunkte: 6\nErgebnis\t\t6\tzeit_b.txt\n\n"
                   "\x02\x15"
                   "Du behältst die Zeit im Griff\x02\x15\n\n"
                   "Auch an vollen Tagen bleibst du bei deinem Plan.\n\n\n");
}

TEST_F(TestCli, AuswertenRefusesBadInput) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "eq1/eq1_6/test99", "--antworten", "1"}, "Unbekannter Test: eq1/eq1_6/test99"},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,1"},
         "Falsche Zahl von Antworten: 2 angegeben, der Test hat 3 Fragen."},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,4,1"},
         "Frage 2 hat keine Antwort 4 (erlaubt sind 0 bis 3)."},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,-1,1"}, "Ungültige Antwortnummer: \"-1\""},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,,1"}, "Ungültige Antwortnummer: \"\""},
        {{"--test", "eq1/eq1_6/test6"}, "--antworten"},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,1,1", "--form", "ihr"},
         "Unbekannte Textform: ihr"},
        {{"--test", "eq1/eq1_8/test8", "--antworten", "1"}, "eq1_8/test8.ini: Die Datei fehlt."},
    };
    // The fixed "test auswerten" comes first; each case adds only its own options.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"test", "auswerten"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Every refusal must exit with 2, print nothing on standard output and name its reason on
        // standard error. For a missing "--antworten", only the option's name is checked.
        EXPECT_EQ(run(args), 2) << c.message;
        EXPECT_EQ(out, "");
        EXPECT_THAT(err, HasSubstr(c.message));
    }
}

TEST_F(TestCli, IndexComputesTheCharakterIndexOfASavedState) {
    // Unlike the other TestCli tests, this one needs the copies of Persönlichkeitstest 2, which
    // the index reads.
    kdtest::InstallTest2Copies(dir);
    fakes::Dialogs dialogs;
    const psychology::TestContext context{files, dialogs, kdtest::FixtureKey};
    psychology::TestSet tests;
    kdtest::LoadTest2(tests, context);
    for (int g = 0; g < psychology::GroupsOfTest2; ++g)
        for (int i = 0; i < psychology::TestsPerGroupOfTest2; ++i) {
            psychology::TQATest& t = tests.Test2(g, i);
            for (int q = 0; q < t.Count(); ++q)
                t.SetAnswer(t.Question(q), g == 0 && q >= 3 ? 2 : 0);
        }
    const std::string psy = dir.file("stand.psy");
    // The tests' answers are saved to a state file, which the tool then reads without the
    // in-memory tests.
    psychology::WriteTestStateFile(files, psy, tests);

    // Group 1: sums 2, 2, 2 (questions 4 to 6 "nein"); the others 4, 4, 4. Each test adds
    // its first sum to counter 1, the second to counters 2 and 3, the third to counter 4.
    ASSERT_EQ(run({"test", "index", psy}), 0) << err;
    EXPECT_EQ(out,
              "Summen: 140 140 140 140\nk1: 14\nk2: 14\nk3: 14\nk4: 14\nIndex: 0\n"
              "Texte: dat/psycho/gros40te/sie/kategor1.txt dat/psycho/gros40te/sie/kategor2.txt "
              "dat/psycho/gros40te/sie/kategor3.txt dat/psycho/gros40te/sie/kategor4.txt "
              "dat/psycho/gros40te/sie/pq10_10.txt\n");

    ASSERT_EQ(run({"test", "index", psy, "--texte"}), 0) << err;
    EXPECT_THAT(out, HasSubstr("pq10_10.txt\n\n\x02\x15Kategorie 1\x02\x15\n\n"));
    EXPECT_THAT(out, ::testing::EndsWith("\nIhre Persönlichkeit hält reife und abhängige Züge im "
                                         "Gleichgewicht.\n\n\n"));

    // The first 100 bytes of a valid state are too short for the loaded tests and must be refused.
    dir.write("kurz.psy", TempDir::read(psy).substr(0, 100));
    EXPECT_EQ(run({"test", "index", dir.file("kurz.psy")}), 2);
    EXPECT_THAT(err, HasSubstr("kurz.psy passt nicht zu den geladenen Tests."));
    EXPECT_EQ(out, "");
    // A missing file exits with 2, and its name appears in the error.
    EXPECT_EQ(run({"test", "index", dir.file("fehlt.psy")}), 2);
    EXPECT_THAT(err, HasSubstr("fehlt.psy"));
    // No state file given at all is refused too.
    EXPECT_EQ(run({"test", "index"}), 2);
}

TEST_F(TestCli, IndexNeedsTheTestsOfPersoenlichkeitstest2) {
    // Without InstallTest2Copies, the state cannot be read: the error names the missing "angst"
    // test before the empty file matters.
    dir.write("stand.psy", "");
    EXPECT_EQ(run({"test", "index", dir.file("stand.psy")}), 2);
    EXPECT_THAT(err, HasSubstr("angst"));
}

// Every factor of "Vernunft und Entscheidung" has four statements worded the other way
// (3, 7, 11, 15 and 4, 8, 12, 16): their points are mirrored, so "trifft voll zu" everywhere
// gives 6 × 10 + 4 × 2 = 68 per factor and 136 in all, the middle ranges, not the top ones.
TEST_F(BuiltTestCli, AgreeingWithEveryStatementOfAFactorTestLandsInTheMiddle) {
    // Twenty answers, "trifft voll zu" for every statement.
    const std::string allAgree = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    ASSERT_EQ(run({"test", "auswerten", "--test", "rational/rationa1", "--antworten", allAgree}), 0)
        << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "Titel: Vernunft und Entscheidung\nPunkte: 0\n"
                   "Ergebnis\tSachliches Abwägen\t68\trat_am.txt\n"
                   "Ergebnis\tKritisches Prüfen\t68\trat_bm.txt\n"
                   "Ergebnis\tRationalität\t136\trat_g2.txt\n");

    // Agreeing with the other statements and rejecting the mirrored ones reaches the top.
    const std::string alongTheKey = "1,1,5,5,1,1,5,5,1,1,5,5,1,1,5,5,1,1,1,1";
    ASSERT_EQ(run({"test", "auswerten", "--test", "rational/rationa1", "--antworten", alongTheKey}),
              0)
        << err;
    EXPECT_EQ(out, "Titel: Vernunft und Entscheidung\nPunkte: 0\n"
                   "Ergebnis\tSachliches Abwägen\t100\trat_a2.txt\n"
                   "Ergebnis\tKritisches Prüfen\t100\trat_b2.txt\n"
                   "Ergebnis\tRationalität\t200\trat_g3.txt\n");
}

// All sums 0 in the mood test show its three texts; each ends with the way to help, which
// the report then gives once, as its last paragraph.
TEST_F(BuiltTestCli, ATieInTheMoodTestGivesTheWayToHelpOnceAtTheEnd) {
    // Fifteen answers of 4.
    const std::string noPoints = "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";
    ASSERT_EQ(run({"test", "auswerten", "--test", "agredepr/depressi/depressi", "--antworten",
                   noPoints, "--texte"}),
              0)
        << err;
    EXPECT_THAT(out, HasSubstr("depressi_a.txt depressi_b.txt depressi_c.txt"));
    // The first mention of the help line must exist; the next check looks for a second one after
    // it.
    const std::size_t help = out.find("TelefonSeelsorge");
    ASSERT_NE(help, std::string::npos);
    EXPECT_EQ(out.find("TelefonSeelsorge", help + 1), std::string::npos);
    // After the line with the help line only line breaks remain, so that paragraph is the last of
    // the output.
    EXPECT_EQ(out.find_first_not_of("\r\n", out.find('\n', help)), std::string::npos);
}
