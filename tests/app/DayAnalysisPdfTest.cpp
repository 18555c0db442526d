// "pdf tagesanalyse": the day analysis of a person from a database printed into a PDF file
// without a display, on texts of the test's own and the settings file beside the program;
// its pages are the ones the day analysis window prints.

#include "AnalysisPdfFixture.h"
#include "CliProgramFixture.h"
#include "FixtureTexts.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "numerology/ui/TF_TageVar.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The settings beside the program: the key of the test's texts, no title page.
const std::string DaySettings = std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey +
                                "\r\n[Einstellungen]\r\ntitelblatt=0\r\n";

// The nine day texts and the introduction below `dir`.
void WriteDayTexts(const TempDir& dir) {
    for (int k = 1; k <= 9; ++k)
        kdtest::WriteFixtureText(dir, "gutschl/sie/gs" + std::to_string(k) + ".txt",
                                 "\\t1Tageszahl " + std::to_string(k) +
                                     "\r\nWas ein Tag der Zahl " + std::to_string(k) +
                                     " verspricht.\r\n");
    kdtest::WriteFixtureText(dir, "gutschl/sie/gse.txt",
                             "\\t1Einleitung\r\nJeder Tag traegt eine Zahl.\r\n");
}

struct DayAnalysisPdf : AnalysisPdfFixture {
    void SetUp() override {
        WriteDayTexts(dir);
        dir.write("KALIDORA.INI", DaySettings);
        AddAnna();
    }

    // The window printed with `months`, as the main window prints it, into `file`.
    int printMonths(const printing::MonthPair& months, const std::string& file) {
        printing::ReportRanges ranges;
        ranges.tage.months = months;
        return printWindow<numerology::ui::TF_TageVar>(ranges, file);
    }
};

// A text module that is missing from the printout makes the command fail (exit code 2, the
// message on standard error), as "modul" and "verfassen" do; the document is still saved
// with everything that could be printed.
TEST_F(DayAnalysisPdf, AMissingTextFailsTheCommandButTheRestIsPrinted) {
    fs::remove(dir.file("dat/gutschl/sie/gse.txt"));
    EXPECT_EQ(print("tagesanalyse", "tool.pdf", {}), 2);
    EXPECT_NE(err.find("gse.txt"), std::string::npos) << err;
    EXPECT_EQ(out, "Datei: " + dir.file("tool.pdf") + "\nSeiten: 1\n");
    EXPECT_EQ(kdtest::PdfPages(dir.file("tool.pdf")), 1);
}

TEST_F(DayAnalysisPdf, PrintsThePagesOfTheWindow) {
    struct Case {
        std::vector<std::string> option;
        printing::MonthPair months;
        int pages;
    } cases[] = {
        // Without --monate the current month of the clock (December 2026).
        {{}, {{12, 2026}, {12, 2026}}, 1},
        // The first month with the reference, then four months to a page.
        {{"--monate", "12.1999-03.2000"}, {{12, 1999}, {3, 2000}}, 2},
        {{"--monate", "01.2025-10.2025"}, {{1, 2025}, {10, 2025}}, 4},
        // A month before the birth month becomes the birth month.
        {{"--monate", "01.1965-11.1965"}, {{11, 1965}, {11, 1965}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.empty() ? "ohne --monate" : c.option[1]);
        ASSERT_EQ(print("tagesanalyse", "tool.pdf", c.option), 0) << err;
        EXPECT_EQ(reportedPages("tool.pdf"), c.pages);
        EXPECT_EQ(printMonths(c.months, "window.pdf"), c.pages);
        EXPECT_TRUE(samePages("tool.pdf", "window.pdf"))
            << "the tool's pages differ from the window's";
    }
    if (std::getenv("KD_SCREENSHOT_DIR")) {
        ASSERT_EQ(print("tagesanalyse", "tool.pdf", {"--monate", "12.1999-03.2000"}), 0) << err;
        kdtest::SavePdfPictures(dir.file("tool.pdf"), "pdf-tagesanalyse");
    }
}

TEST_F(DayAnalysisPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    ExpectRefused(
        pdfArgs("tagesanalyse", "x.pdf"),
        {
            {{"--monate", "13.2025-12.2025"}, "Ungültiger Bereich für --monate: 13.2025-12.2025"},
            {{"--monate", "05.2025-04.2025"}, "der erste Monat nicht nach dem zweiten"},
            {{"--monate", "05.2025"}, "erwartet MM.JJJJ-MM.JJJJ"},
            {{"--monate"}, "--monate"},
            {{"--monate", "01.2166-01.2166"}, "höchstens bis 200 Jahre nach der Geburt"},
            {{"--jahre", "2024-2025"}, "Unbekannte Option: --jahre"},
        },
        pdf);
    EXPECT_EQ(run({"pdf", "tagesanalyse", "--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf}),
              2);
    EXPECT_EQ(err, "Keine Person mit dem Kurzzeichen XYZ in " + db() + "\n");
    EXPECT_EQ(run({"pdf", "tagesanalyse", "--db", db(), "--kurzzeichen", "AMU"}), 2);
    EXPECT_EQ(err, "Die Option --ausgabe fehlt.\n");
}

// The built program as a script calls it, from a program folder with the texts and the
// settings file beside it.
struct DayAnalysisProgram : CliProgramFixture {};

TEST_F(DayAnalysisProgram, WritesTheFileAndTellsItsPages) {
    WriteDayTexts(*programFolder);
    WriteSettings(DaySettings);
    const std::string db = work.file("p.kdf");
    ASSERT_EQ(Run({"db", "add", db, "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"})
                  .exitCode,
              0);
    const std::string pdf = work.file("tage.pdf");
    const ProgramRun ok = Run({"pdf", "tagesanalyse", "--db", db, "--kurzzeichen", "AMU",
                               "--ausgabe", pdf, "--monate", "12.1999-03.2000"});
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(ok.err.find("Fehler"), std::string::npos) << ok.err;
    EXPECT_EQ(ok.out, "Datei: " + pdf + "\nSeiten: 2\n");
    EXPECT_EQ(kdtest::PdfPages(pdf), 2);

    fs::remove(pdf);
    const ProgramRun bad = Run({"pdf", "tagesanalyse", "--db", db, "--kurzzeichen", "AMU",
                                "--ausgabe", pdf, "--monate", "12.1999"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("Ungültiger Bereich für --monate: 12.1999"), std::string::npos)
        << bad.err;
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
