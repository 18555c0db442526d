// "pdf dreieck": the divine triangle of a person from a database printed into a PDF file
// without a display, with texts of the test's own and the settings file beside the program;
// its pages are the ones the triangle window prints for the same procedure and page.

#include "AnalysisPdfFixture.h"
#include "CliProgramFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "TriangleFixtureTexts.h"
#include "numerology/ui/TF_Pythagoras.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using numerology::TriangleFigure;
using numerology::TriangleProcedure;
using numerology::ui::TF_Pythagoras;

// Familiar texts with their tarot texts, a title page; the key of the test's texts.
const std::string TriangleSettings = std::string("[General]\r\ntextschluessel=") +
                                     kdtest::FixtureKey +
                                     "\r\n[Einstellungen]\r\ntextform=0\r\ntitelblatt=1\r\n"
                                     "[Phythagoras]\r\nphytagoras_temptarot=1\r\n";

// run is any callable that takes the arguments and returns an exit code, so the same two persons
// go in through the fixture's run and through the built program. AMU has letters in the first
// name. ZZZ's first name "123" has none, which the refusal test uses. A failing ASSERT_EQ returns
// only from this helper.
template <class Run> void AddTrianglePersons(Run run, const std::string& db) {
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Anna Maria", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"}),
              0);
    ASSERT_EQ(run({"db", "add", db, "--vorname", "123", "--nachname", "Zahl", "--geburt",
                   "01.02.1970", "--kurzzeichen", "ZZZ", "--geschlecht", "m"}),
              0);
}

struct TrianglePdf : AnalysisPdfFixture {
    // Both text forms are written as "du", and sign is set to AMU. The settings, with the fixture
    // key and the title page, are written to dir as KALIDORA.INI.
    void SetUp() override {
        kdtest::WriteTriangleTexts(dir, "du", "du");
        AddTrianglePersons([this](std::vector<std::string> args) { return run(args); }, db());
        sign = "AMU";
        dir.write("KALIDORA.INI", TriangleSettings);
    }
};

TEST_F(TrianglePdf, PrintsThePagesOfTheWindowForEachProcedureAndPage) {
    const struct {
        std::vector<std::string> options;
        TriangleProcedure procedure;
        TriangleFigure figure;
        const char* name;
    } cases[] = {
        {{}, TriangleProcedure::Gross, TriangleFigure::BisAlter81, "gross-bis81"},
        {{"--verfahren", "klein", "--ab81"},
         TriangleProcedure::Klein,
         TriangleFigure::AbAlter81,
         "klein-ab81"},
    };
    // Without options the tool is expected to print the large procedure up to age 81. "--verfahren
    // klein --ab81" selects the small procedure from age 81.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(print("dreieck", "tool.pdf", c.options), 0) << err;
        const int pages = reportedPages("tool.pdf");
        EXPECT_GE(pages, 2); // the title page and the figure with its texts
        // The window is set to the same procedure and figure as the options select. Its printout
        // must have as many pages as the tool reported.
        EXPECT_EQ(printWindow<TF_Pythagoras>({}, "window.pdf",
                                             [&](TF_Pythagoras& window) {
                                                 window.SetProcedure(c.procedure);
                                                 window.ShowFigure(c.figure);
                                             }),
                  pages);
        // Beyond the page count, every page of the two files must match.
        EXPECT_TRUE(samePages("tool.pdf", "window.pdf"))
            << "the tool's pages differ from the window's";
        kdtest::SavePdfPictures(dir.file("tool.pdf"), std::string("pdf-dreieck-") + c.name);
    }
}

TEST_F(TrianglePdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    // Each case's arguments follow "pdf dreieck", and its text is the whole expected stderr,
    // including the two lines for ZZZ. No case may leave the PDF behind.
    ExpectRefused(
        {"pdf", "dreieck"},
        {
            {{"--db", db(), "--ausgabe", pdf}, "Die Option --kurzzeichen fehlt.\n"},
            {{"--db", db(), "--kurzzeichen", "AMU", "--verfahren", "mittel", "--ausgabe", pdf},
             "Unbekanntes Verfahren: mittel (erwartet gross oder klein)\n"},
            {{"--db", db(), "--kurzzeichen", "ZZZ", "--ausgabe", pdf},
             "Der Vorname enthält keinen Buchstaben von A bis Z.\nDas Göttliche "
             "Dreieck lässt sich ohne Buchstaben nicht berechnen.\n"},
        },
        pdf);
    // The refusals for the database and output options are shared with the other analysis PDFs.
    ExpectRefused({"pdf", "dreieck"}, DatabaseAndOutputRefusals(pdf), pdf);
}

// The built program, as a script calls it.
struct TrianglePdfProgram : CliProgramFixture {};

// The built program reads the texts and the settings from its own folder, not from dir as the
// fixture above does.
TEST_F(TrianglePdfProgram, WritesTheFileAndTellsItsPages) {
    kdtest::WriteTriangleTexts(*programFolder, "du", "du");
    WriteSettings(TriangleSettings);
    const std::string db = work.file("personen.kdf");
    // The lambda hands back only the exit code, which the helper compares with 0.
    AddTrianglePersons([this](std::vector<std::string> args) { return Run(args).exitCode; }, db);
    const std::string pdf = work.file("programm.pdf");
    const ProgramRun result = Run({"pdf", "dreieck", "--db", db, "--kurzzeichen", "AMU",
                                   "--verfahren", "klein", "--ausgabe", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const int pages = kdtest::PdfPages(pdf);
    EXPECT_GE(pages, 2);
    // The reported page count must match the count read from the written file.
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");
    const ProgramRun help = Run({"--hilfe"});
    // The help must show the pdf command and the plain dreieck command with their arguments.
    EXPECT_NE(help.out.find("pdf dreieck --db DATEI.kdf --kurzzeichen KZZ [--verfahren "
                            "gross|klein] [--ab81]"),
              std::string::npos);
    EXPECT_NE(help.out.find("dreieck --vorname V --nachname N --geburt TT.MM.JJJJ"),
              std::string::npos);
}

} // namespace
