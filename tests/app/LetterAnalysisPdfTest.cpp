// "pdf buchstabenanalyse": the letter analysis of a person from a database printed into a
// PDF file without a display, with texts of the test's own and the settings file beside the
// program; its pages are the ones the letter analysis window prints.

#include "AnalysisPdfFixture.h"
#include "CliProgramFixture.h"
#include "LetterFixtureTexts.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "numerology/ui/TF_Buchstaben.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Familiar texts, no title page, the introduction on, a wider left margin; the key of the
// test's texts.
const std::string LetterSettings = std::string("[General]\r\ntextschluessel=") +
                                   kdtest::FixtureKey +
                                   "\r\n[Einstellungen]\r\ntextform=0\r\ntitelblatt=0\r\n"
                                   "einleitung=1\r\n[Drucker]\r\nleft=200\r\n";

// Adds Anna Müller (AMU) and a person whose name has no letter A … Z (LEE) to `db`.
template <class Run> void AddLetterPersons(Run run, const std::string& db) {
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"}),
              0);
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Øß", "--nachname", "Æ", "--geburt", "01.02.1970",
                   "--kurzzeichen", "LEE", "--geschlecht", "m"}),
              0);
}

struct LetterAnalysisPdf : AnalysisPdfFixture {
    void SetUp() override {
        kdtest::WriteLetterTexts(dir, "sie", "Sie", 4);
        kdtest::WriteLetterTexts(dir, "du", "du", 4);
        AddLetterPersons([this](std::vector<std::string> args) { return run(args); }, db());
        sign = "AMU";
    }
};

TEST_F(LetterAnalysisPdf, PrintsThePagesOfTheWindowWithTheUsersSettings) {
    dir.write("KALIDORA.INI", LetterSettings);
    std::vector<int> pageCounts;
    for (const std::string person : {"AMU", "LEE"}) {
        SCOPED_TRACE(person);
        sign = person;
        ASSERT_EQ(print("buchstabenanalyse", "tool.pdf"), 0) << err;
        const int pages = reportedPages("tool.pdf");
        EXPECT_EQ(printWindow<numerology::ui::TF_Buchstaben>({}, "window.pdf"), pages);
        EXPECT_TRUE(samePages("tool.pdf", "window.pdf"))
            << "the tool's pages differ from the window's";
        pageCounts.push_back(pages);
        kdtest::SavePdfPictures(dir.file("tool.pdf"), "pdf-buchstabenanalyse-" + person);
    }
    // Legend, first vowel and seven letters take more than one page; a name without
    // letters is its heading on one page.
    EXPECT_GE(pageCounts[0], 2);
    EXPECT_EQ(pageCounts[1], 1);
}

TEST_F(LetterAnalysisPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    ExpectRefused(
        {"pdf", "buchstabenanalyse"},
        {
            {{"--db", db(), "--ausgabe", pdf}, "Die Option --kurzzeichen fehlt.\n"},
            {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--jahre", "2020-2021"},
             "Unbekannte Option: --jahre\n"},
        },
        pdf);
    ExpectRefused({"pdf", "buchstabenanalyse"}, DatabaseAndOutputRefusals(pdf), pdf);
}

// The built program, as a script calls it, from a program folder with the test's texts
// and settings.
struct LetterAnalysisProgram : CliProgramFixture {};

TEST_F(LetterAnalysisProgram, WritesTheFileTellsItsPagesAndRefusesBadOptions) {
    kdtest::WriteLetterTexts(*programFolder, "du", "du");
    WriteSettings(LetterSettings);
    const std::string db = work.file("personen.kdf");
    AddLetterPersons([this](std::vector<std::string> args) { return Run(args).exitCode; }, db);

    const std::string pdf = work.file("programm.pdf");
    const std::vector<std::string> common{"pdf", "buchstabenanalyse", "--db", db, "--kurzzeichen",
                                          "AMU", "--ausgabe",         pdf};
    ProgramRun result = Run(common);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const int pages = kdtest::PdfPages(pdf);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");

    fs::remove(pdf);
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--texte"}, std::vector<std::string>{"--kurzzeichen"}}) {
        std::vector<std::string> args = common;
        args.insert(args.end(), extra.begin(), extra.end());
        result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << extra[0];
        EXPECT_FALSE(result.err.empty());
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(fs::exists(pdf));
    }
    EXPECT_EQ(Run({"pdf", "buchstabenanalyse", "--db", db}).exitCode, 2);
    const ProgramRun help = Run({"--hilfe"});
    EXPECT_NE(help.out.find("pdf buchstabenanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe "
                            "DATEI.pdf"),
              std::string::npos);
}

} // namespace
