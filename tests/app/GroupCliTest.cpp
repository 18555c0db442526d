// "gruppe" and "pdf gruppenanalyse" as the built tool, run as scripts run it: the whole
// output of a group, the refusals with exit code 2, and the pages of the printout.

#include "CliProgramFixture.h"
#include "FixtureTexts.h"
#include "KdfBytes.h"
#include "PdfFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct GroupProgram : CliProgramFixture {
    std::string db;

    void SetUp() override {
        CliProgramFixture::SetUp();
        db = work.file("gruppe.kdf");
        // Lebenszahl digits 2, 7, 8 and 8; "Xyz Brr" has no vowel (no Seelenzahl).
        const std::vector<std::vector<std::string>> people = {
            {"Eva", "Elf", "07.07.1977", "EEL", "w"},
            {"Sven", "Sieben", "29.11.1965", "SSI", "m"},
            {"Anna", "Acht", "08.01.2006", "AAC", "w"},
            {"Otto", "Acht", "08.01.2006", "OAC", "m"},
            {"Xyz", "Brr", "01.01.1980", "XBR", "m"}};
        for (const auto& p : people)
            ASSERT_EQ(Run({"db", "add", db, "--vorname", p[0], "--nachname", p[1], "--geburt", p[2],
                           "--kurzzeichen", p[3], "--geschlecht", p[4]})
                          .exitCode,
                      0);
    }
};

} // namespace

TEST_F(GroupProgram, PrintsEveryPairAndTheAverages) {
    ProgramRun result = Run({"gruppe", "--db", db, "--kurzzeichen", "EEL,SSI,AAC"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "EEL\tSSI\t25%\t75%\t50%\n"
                          "EEL\tAAC\t75%\t75%\t75%\n"
                          "SSI\tAAC\t100%\t75%\t88%\n"
                          "Geschaeftlich: 66,7% gut\n"
                          "Privat: 75,0% gut\n"
                          "Beide: 70,8% gut\n");
    EXPECT_EQ(result.err, "");

    result = Run({"gruppe", "--db", db, "--kurzzeichen", "AAC,OAC", "--zahl", "1", "--methode",
                  "europaeisch"});
    EXPECT_EQ(result.out, "AAC\tOAC\t100/25%*\t100/25%*\t100/25%*\n"
                          "Geschaeftlich: 100,0% hervorragend\n"
                          "Privat: 100,0% hervorragend\n"
                          "Beide: 100,0% hervorragend\n");

    // Without a Seelenzahl a member's pairs show a dash, and a group without a rated pair
    // has no averages.
    result = Run({"gruppe", "--db", db, "--kurzzeichen", "XBR,EEL", "--zahl", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "XBR\tEEL\t–\t–\t–\n"
                          "Geschaeftlich: –\n"
                          "Privat: –\n"
                          "Beide: –\n");
}

TEST_F(GroupProgram, RefusesBadInputWithExitCode2) {
    const std::vector<std::vector<std::string>> bad = {
        {"gruppe", "--db", db, "--kurzzeichen", "EEL"},
        {"gruppe", "--db", db, "--kurzzeichen", "EEL,QQQ"},
        {"gruppe", "--db", db, "--kurzzeichen", "EEL,EEL"},
        {"gruppe", "--db", db, "--kurzzeichen", "EEL,SSI", "--zahl", "8"},
        {"gruppe", "--db", db, "--kurzzeichen", "EEL,SSI", "--methode", "chinesisch"},
        {"gruppe", "--db", work.file("fehlt.kdf"), "--kurzzeichen", "EEL,SSI"},
        {"gruppe", "--kurzzeichen", "EEL,SSI"},
        {"pdf", "gruppenanalyse", "--db", db, "--kurzzeichen", "EEL", "--ausgabe",
         work.file("x.pdf")},
    };
    for (const auto& args : bad) {
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args[4];
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(work.file("x.pdf")));
    EXPECT_NE(Run({"gruppe", "--db", db, "--kurzzeichen", "EEL"}).err.find("mindestens zwei"),
              std::string::npos);
}

TEST_F(GroupProgram, PrintsTheGroupAnalysisIntoAPdfFile) {
    kdtest::WriteFixtureText(*programFolder, "partner/sie/2_7.txt", "\\t1Zwei und Sieben\nText.\n");
    kdtest::WriteFixtureText(*programFolder, "partner/sie/2_8.txt", "\\t1Zwei und Acht\nText.\n");
    kdtest::WriteFixtureText(*programFolder, "partner/sie/8_7.txt", "\\t1Acht und Sieben\nText.\n");
    WriteSettings(std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey +
                  "\r\n[Einstellungen]\r\ntitelblatt=1\r\n");
    const std::string pdf = work.file("gruppe.pdf");
    std::vector<std::string> args = {"pdf",           "gruppenanalyse", "--db",      db,
                                     "--kurzzeichen", "EEL,SSI,AAC",    "--ausgabe", pdf};
    ProgramRun result = Run(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: 2\n");
    EXPECT_EQ(kdtest::PdfPages(pdf), 2);

    // A title page, the matrices and one partner page per pair.
    args.push_back("--partnervergleich");
    result = Run(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: 5\n");
    EXPECT_EQ(kdtest::PdfPages(pdf), 5);
}

// A PDF file has 300 dpi: for more than 19 members the question about the low resolution
// takes its default answer, which goes on, and says so on standard error.
TEST_F(GroupProgram, AnswersTheLowResolutionQuestionWithItsDefault) {
    std::string signs;
    for (int i = 10; i < 30; ++i) {
        const std::string sign = "G" + std::to_string(i);
        ASSERT_EQ(
            Run({"db", "add", db, "--vorname", "Gast", "--nachname", sign, "--geburt",
                 std::to_string(i - 9) + ".03.1970", "--kurzzeichen", sign, "--geschlecht", "m"})
                .exitCode,
            0);
        signs += (signs.empty() ? "" : ",") + sign;
    }
    const std::string pdf = work.file("gross.pdf");
    const ProgramRun result =
        Run({"pdf", "gruppenanalyse", "--db", db, "--kurzzeichen", signs, "--ausgabe", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("niedrige Druckerauflösung"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("-> Ja (Vorgabe)"), std::string::npos) << result.err;
    EXPECT_GE(kdtest::PdfPages(pdf), 1);
}

// One rule for short signs, the editor's: three characters in capitals. A short sign is
// found without regard to case, one of more than three characters is refused instead of
// standing for its first three, and one that several persons of a file carry (written by
// another program) is refused as not unique.
TEST_F(GroupProgram, ShortSignsFollowTheEditorsRule) {
    ProgramRun result = Run({"gruppe", "--db", db, "--kurzzeichen", "eel,Ssi"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, 8), "EEL\tSSI\t");
    result = Run({"gruppe", "--db", db, "--kurzzeichen", "EELX,SSI"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Das Kurzzeichen EELX hat mehr als 3 Zeichen.\n");

    const std::string foreign =
        work.write("fremd.kdf", kdf::header() + kdf::count(3) +
                                    kdf::person("Anna", "Berg", 25600.5, "ABE", 2) +
                                    kdf::person("Albert", "Beck", 22281.5, "ABE", 1) +
                                    kdf::person("Carl", "Dorn", 20000.5, "cdo", 1));
    result = Run({"gruppe", "--db", foreign, "--kurzzeichen", "ABE,CDO"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Das Kurzzeichen ABE tragen 2 Personen in " + foreign +
                              "; es ist nicht eindeutig.\n");
    result = Run({"gruppe", "--db", foreign, "--kurzzeichen", "CDO,cdo"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Das Kurzzeichen cdo ist doppelt angegeben.\n");

    // db add writes short signs as the editor does: in capitals, never blank.
    result = Run({"db", "add", db, "--vorname", "Lia", "--nachname", "Klein", "--geburt",
                  "01.01.1990", "--kurzzeichen", "lkä", "--geschlecht", "w"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Kurzzeichen: LKÄ\n");
    result = Run({"db", "add", db, "--vorname", "Leo", "--nachname", "Leer", "--geburt",
                  "01.01.1990", "--kurzzeichen", "   ", "--geschlecht", "m"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Das Kurzzeichen darf nicht leer sein.\n");
}
