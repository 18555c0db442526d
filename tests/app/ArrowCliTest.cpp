// "pfeile" and "pdf pfeile" run as the built tool: the count lines, the arrow list and the
// registered texts of a first name and a birth date with the settings beside the program,
// the printout of a person and of a pair, and bad input with exit code 2.

#include "CliProgramFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct ArrowProgram : CliProgramFixture {
    // Puts "pfeile" before the given arguments and runs the built tool through the fixture.
    ProgramRun Pfeile(std::vector<std::string> more) const {
        std::vector<std::string> args{"pfeile"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

TEST_F(ArrowProgram, PrintsCountsArrowsAndTextsOfNameAndDate) {
    const ProgramRun both = Pfeile({"--vorname", "Özgür", "--geburt", "16.09.1970"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    // The output comes in this order: one count line per digit present, then the arrow numbers
    // each ended by "; ", then the registered texts numbered from 400. The texts are pyt.txt
    // first, then text<arrow>.txt for each arrow, then <digit>_<count>.txt for each digit, so
    // three nines give 9_3.txt.
    EXPECT_EQ(both.out, "zweimal die 1\nzweimal die 5\neinmal die 6\nzweimal die 7\n"
                        "einmal die 8\ndreimal die 9\n"
                        "Pfeile: 1; 15; \n"
                        "400\tdat/pythagor/sie/pyt.txt\n"
                        "401\tdat/pythagor/sie/text1.txt\n"
                        "402\tdat/pythagor/sie/text15.txt\n"
                        "403\tdat/pythagor/sie/1_2.txt\n"
                        "404\tdat/pythagor/sie/5_2.txt\n"
                        "405\tdat/pythagor/sie/6_1.txt\n"
                        "406\tdat/pythagor/sie/7_2.txt\n"
                        "407\tdat/pythagor/sie/8_1.txt\n"
                        "408\tdat/pythagor/sie/9_3.txt\n");
    // A successful run writes nothing to standard error.
    EXPECT_TRUE(both.err.empty()) << both.err;

    // Seven ones of the date alone: the cell 7*1 has the text of five or more ones.
    const ProgramRun ones =
        Pfeile({"--vorname", "Jasmin", "--geburt", "11.11.1911", "--ohne-name"});
    ASSERT_EQ(ones.exitCode, 0) << ones.err;
    EXPECT_EQ(ones.out, "siebenmal die 1\neinmal die 9\nPfeile: 4; 8; 14; \n"
                        "400\tdat/pythagor/sie/pyt.txt\n"
                        "401\tdat/pythagor/sie/text4.txt\n"
                        "402\tdat/pythagor/sie/text8.txt\n"
                        "403\tdat/pythagor/sie/text14.txt\n"
                        "404\tdat/pythagor/sie/1_5.txt\n"
                        "405\tdat/pythagor/sie/9_1.txt\n");

    // The name alone, familiar texts, no legend: the first text stands at 400.
    WriteSettings("[Einstellungen]\r\ntextform=0\r\n[Phythagoras]\r\npfeile_legende=0\r\n"
                  "pfeile_zahlen=0\r\n");
    // With pfeile_zahlen=0 no digit texts follow the arrow texts, though the count lines still
    // print.
    const ProgramRun name =
        Pfeile({"--vorname", "Özgür", "--geburt", "16.09.1970", "--ohne-datum"});
    ASSERT_EQ(name.exitCode, 0) << name.err;
    EXPECT_EQ(name.out, "zweimal die 5\neinmal die 7\neinmal die 8\neinmal die 9\n"
                        "Pfeile: 12; 15; \n"
                        "400\tdat/pythagor/du/text12.txt\n"
                        "401\tdat/pythagor/du/text15.txt\n");
}

TEST_F(ArrowProgram, RefusesBadInputWithExitCode2) {
    // Each message is matched as a substring of standard error, so "Geburtsdatum" covers the whole
    // message about the impossible 31 February.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } bad[] = {
        {{"--vorname", "Anna", "--geburt", "16.09.1970", "--ohne-name", "--ohne-datum"},
         "--ohne-name und --ohne-datum schließen einander aus"},
        {{"--vorname", "Anna"}, "Die Option --geburt fehlt."},
        {{"--geburt", "16.09.1970"}, "Die Option --vorname fehlt."},
        {{"--vorname", "Anna", "--geburt", "31.02.1970"}, "Geburtsdatum"},
        {{"--vorname", "Anna", "--geburt", "16.09.1970", "--nachname", "X"},
         "Unbekannte Option: --nachname"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.message);
        const ProgramRun result = Pfeile(c.args);
        // Every refusal exits with 2 and prints nothing on standard output.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

TEST_F(ArrowProgram, PrintsThePdfOfAPersonAndOfAPair) {
    // The PDF command needs the build's dat folder beside the program, so a link to it is made
    // here and removed at the end.
    fs::create_directory_symlink(fs::path(KD_PROGRAM_DIR) / "dat", programFolder->path() / "dat");
    const std::string db = work.file("personen.kdf");
    // Two persons go into a fresh database through "db add"; MHU is the short code later given as
    // --partner.
    for (const std::vector<std::string>& person :
         {std::vector<std::string>{"Özgür", "Kaya", "16.09.1970", "OKA", "m"},
          std::vector<std::string>{"Maria Theresia", "Huber", "04.03.1982", "MHU", "w"}})
        ASSERT_EQ(Run({"db", "add", db, "--vorname", person[0], "--nachname", person[1], "--geburt",
                       person[2], "--kurzzeichen", person[3], "--geschlecht", person[4]})
                      .exitCode,
                  0);
    const std::string pdf = work.file("pfeile.pdf");
    std::vector<int> pages;
    for (const std::vector<std::string>& more :
         {std::vector<std::string>{}, std::vector<std::string>{"--partner", "MHU"}}) {
        std::vector<std::string> args{"pdf",           "pfeile", "--db",      db,
                                      "--kurzzeichen", "OKA",    "--ausgabe", pdf};
        args.insert(args.end(), more.begin(), more.end());
        const ProgramRun result = Run(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err.find("Fehler"), std::string::npos) << result.err;
        // The pages counted in the file must equal the number the tool reports after "Seiten:".
        pages.push_back(kdtest::PdfPages(pdf));
        EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages.back()) + "\n");
        kdtest::SavePdfPictures(pdf, more.empty() ? "pdf-pfeile" : "pdf-pfeile-partner");
    }
    // Title page and the pages of the person; the pair has both.
    EXPECT_GE(pages[0], 3);
    // If the person alone takes 4 pages (a title and three of their own), the pair needs at least
    // 7: one title and three pages for each person.
    EXPECT_GE(pages[1], 2 * pages[0] - 1);

    // Removing the file first lets the exists check show that the run with an unknown partner
    // writes no PDF.
    fs::remove(pdf);
    const ProgramRun unknown = Run({"pdf", "pfeile", "--db", db, "--kurzzeichen", "OKA",
                                    "--partner", "XYZ", "--ausgabe", pdf});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("Keine Person mit dem Kurzzeichen XYZ"), std::string::npos);
    EXPECT_FALSE(fs::exists(pdf));
    // Removes the link, not the dat folder it points to.
    fs::remove(programFolder->path() / "dat");
}

} // namespace
