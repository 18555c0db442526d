// "pdf jahresanalyse" and "pdf monatsanalyse": the personal years and months of a person from
// a database printed into PDF files without a display, on texts of the test's own program
// folder; their pages are the ones the two windows print.

#include "AnalysisPdfFixture.h"
#include "FixtureTexts.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "numerology/Numbers.h"
#include "numerology/ui/TF_PersJahr.h"
#include "numerology/ui/TF_PersMonat.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct PersonalYearPdf : AnalysisPdfFixture {
    void SetUp() override {
        // The settings file holds only the text key of the test's texts.
        dir.write("KALIDORA.INI",
                  std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey + "\r\n");
        kdtest::WriteFixtureText(dir, "jahrmon/sie/pje.txt",
                                 "\\t1Das persoenliche Jahr\r\nWas ein persoenliches Jahr ist.");
        kdtest::WriteFixtureText(dir, "jahrmon/sie/pme.txt",
                                 "\\t1Der persoenliche Monat\r\nWas ein persoenlicher Monat ist.");
        // Writes a text for every vibration from 1 to 99, each named by TemporaryFileName from the
        // number and its cross sum, so any one the printouts look up is present.
        for (unsigned c = 1; c <= 99; ++c)
            kdtest::WriteFixtureText(
                dir, "temporae/sie/" + numerology::TemporaryFileName({c, numerology::CrossSum(c)}),
                "\\t1Schwingung " + std::to_string(c) + "\r\nDeutung der Schwingung " +
                    std::to_string(c) + ".");
        // Born 1970: the --jahre bounds checked below run from this birth year to 2170.
        AddPerson("ESO", {"--vorname", "Eva", "--nachname", "Sommer", "--geburt", "14.05.1970",
                          "--geschlecht", "w"});
    }
};

TEST_F(PersonalYearPdf, PrintsThePagesOfTheWindows) {
    struct Case {
        const char* command;
        std::vector<std::string> options;
        printing::ReportRanges ranges;
        int pages; // with the title page
        const char* pictures;
    };
    // thisYear sets both the year and the month range to 2026, so one value serves as the expected
    // ranges of either window.
    printing::ReportRanges thisYear;
    thisYear.persJahr.years = {2026, 2026};
    thisYear.monate.years = {2026, 2026};
    // A copy of thisYear whose years run from 2026 to 2028; that case expects 4 pages, where 2026
    // alone gives 2.
    printing::ReportRanges years = thisYear;
    years.persJahr.years = {2026, 2028};
    // Cycles 1 to 12 with their texts; no exact page count is expected for this case.
    printing::ReportRanges cycles;
    cycles.persJahr.cycles = true;
    cycles.persJahr.cycleNumbers = {1, 12};
    cycles.persJahr.withTexts = true;
    printing::ReportRanges months;
    months.monate.years = {2026, 2030};
    months.monate.withTexts = true;
    const Case cases[] = {
        // Without a range the current year, as the print dialog presets it.
        {"jahresanalyse", {}, thisYear, 2, nullptr},
        {"jahresanalyse", {"--jahre", "2026-2028"}, years, 4, "pdf-jahresanalyse-jahre"},
        {"jahresanalyse", {"--zyklen", "1-12", "--texte"}, cycles, 0, "pdf-jahresanalyse-zyklen"},
        {"monatsanalyse", {}, thisYear, 2, nullptr},
        {"monatsanalyse", {"--jahre", "2026-2030", "--texte"}, months, 0, "pdf-monatsanalyse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " +
                     (c.options.empty() ? std::string() : c.options[0]));
        ASSERT_EQ(print(c.command, "tool.pdf", c.options), 0) << err;
        const int pages = reportedPages("tool.pdf");
        // A page count of 0 in a case means no exact number is expected, only at least three
        // pages.
        if (c.pages > 0)
            EXPECT_EQ(pages, c.pages);
        else
            EXPECT_GE(pages, 3); // grids or blocks and the texts run over several pages
        // The window type follows the command, and the window gets the ranges its case's options
        // stand for.
        const int windowPages =
            std::string(c.command) == "jahresanalyse"
                ? printWindow<numerology::ui::TF_PersJahr>(c.ranges, "window.pdf")
                : printWindow<numerology::ui::TF_PersMonat>(c.ranges, "window.pdf");
        EXPECT_EQ(windowPages, pages);
        EXPECT_TRUE(samePages("tool.pdf", "window.pdf"))
            << "the tool's pages differ from the window's";
        // Pictures are saved only for cases with a name, so the two runs without options save
        // none.
        if (c.pictures)
            kdtest::SavePdfPictures(dir.file("tool.pdf"), c.pictures);
    }
}

TEST_F(PersonalYearPdf, RefusesBadOptionsWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    // jahresanalyse refuses several inputs: both ranges together, and --texte without --zyklen. It
    // also refuses cycles 0 and 21, a reversed year range, and years before the birth year 1970.
    ExpectRefused(pdfArgs("jahresanalyse", "x.pdf"),
                  {
                      {{"--jahre", "2026-2027", "--zyklen", "1-2"},
                       "Bitte entweder --jahre oder --zyklen angeben, nicht beide.\n"},
                      {{"--jahre", "2026-2027", "--texte"}, "Die Option --texte gilt nur"},
                      {{"--texte"}, "Die Option --texte gilt nur"},
                      {{"--zyklen", "0-3"}, "Ungültiger Bereich für --zyklen: 0-3"},
                      {{"--zyklen", "3-21"}, "Ungültiger Bereich für --zyklen: 3-21"},
                      {{"--jahre", "2028-2026"}, "Ungültiger Bereich für --jahre: 2028-2026"},
                      {{"--jahre", "1960-1980"},
                       "Die Jahre für --jahre liegen zwischen dem Geburtsjahr 1970 und 2170.\n"},
                  },
                  pdf);
    // monatsanalyse needs a range with a dash that ends by 2170. It knows no --zyklen and refuses
    // --jahre without a value.
    ExpectRefused(pdfArgs("monatsanalyse", "x.pdf"),
                  {
                      {{"--jahre", "2026"}, "Ungültiger Bereich für --jahre: 2026"},
                      {{"--jahre", "2100-2171"},
                       "Die Jahre für --jahre liegen zwischen dem Geburtsjahr 1970 und 2170.\n"},
                      {{"--zyklen", "1-2"}, "Unbekannte Option: --zyklen\n"},
                      {{"--jahre"}, "--jahre"},
                  },
                  pdf);
    // An unknown short sign exits 2 and names the sign on err.
    EXPECT_EQ(run({"pdf", "monatsanalyse", "--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf}),
              2);
    EXPECT_NE(err.find("Keine Person mit dem Kurzzeichen XYZ"), std::string::npos) << err;
}

// The built program, as a script calls it, in the build folder with its own texts.
TEST_F(PersonalYearPdf, TheBuiltProgramWritesBothPrintouts) {
    // One output path serves every run. It is removed after each success, so the check after the
    // refused run shows that run wrote nothing.
    const std::string pdf = dir.file("programm.pdf");
    // Grids and blocks without texts need no text file.
    const std::vector<std::string> commands[] = {
        pdfArgs("jahresanalyse", "programm.pdf", {"--zyklen", "1-9"}),
        pdfArgs("monatsanalyse", "programm.pdf", {"--jahre", "1990-1999"}),
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[1]);
        const ProgramRun ok = runBuiltProgram(command);
        ASSERT_EQ(ok.exitCode, 0) << ok.err;
        const int pages = kdtest::PdfPages(pdf);
        EXPECT_GE(pages, 2);
        EXPECT_EQ(ok.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");
        fs::remove(pdf);
    }
    // The built program also refuses --jahre and --zyklen together, with exit code 2 and nothing
    // on out.
    const ProgramRun bad = runBuiltProgram(
        pdfArgs("jahresanalyse", "programm.pdf", {"--jahre", "1990-1991", "--zyklen", "1-2"}));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("entweder --jahre oder --zyklen"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
