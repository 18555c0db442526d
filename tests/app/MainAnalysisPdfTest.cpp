// "pdf hauptanalyse": the main analysis of a person from a database printed into a PDF file
// without a display, with the texts of the build's dat/ folder and the settings file
// beside the program; its pages are the ones the main analysis window prints.

#include "AnalysisPdfFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "numerology/ui/TF_Hauptanalyse.h"

#include <QCheckBox>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using numerology::ui::TF_Hauptanalyse;

// The settings of the user beside the program: familiar texts, the astrological text of the
// Lebenszahl off, bold headings without underline, a wider left margin.
const char* const UserSettings = "[Einstellungen]\r\ntextform=0\r\ntitel_unterstreichen=0\r\n"
                                 "[Drucker]\r\nleft=200\r\n"
                                 "[Numerologie]\r\nlebenszahl_astrologisch=0\r\n";

// The tick boxes of the window in the order of the names of --zahlen.
const char* const BoxNames[] = {"Lebensaufgabenzahl", "Seelenzahl", "AeusserePersoenlichkeitszahl",
                                "Schicksalszahl",     "Machtzahl",  "Berufszahl",
                                "FarbenundMusik",     "Gesundheit"};

struct MainAnalysisPdf : AnalysisPdfFixture {
    void SetUp() override {
        // The program folder: the build's texts and a settings file of its own.
        UseTheBuildsTexts();
        AddAnna();
    }

    // Sets the tick boxes of the window to `ticked`.
    static std::function<void(TF_Hauptanalyse&)> tick(const std::array<bool, 8>& ticked) {
        return [ticked](TF_Hauptanalyse& window) {
            for (std::size_t i = 0; i < ticked.size(); ++i) {
                auto* box = window.findChild<QCheckBox*>(BoxNames[i]);
                if (box->isChecked() != ticked[i])
                    box->click();
            }
        };
    }
};

TEST_F(MainAnalysisPdf, PrintsThePagesOfTheWindowWithTheUsersSettings) {
    dir.write("KALIDORA.INI", UserSettings);
    struct Case {
        std::vector<std::string> option;
        std::array<bool, 8> ticked;
    };
    const Case cases[] = {
        // Without --zahlen the ticks of a newly opened window: the Lebenszahl alone.
        {{}, {true}},
        {{"--zahlen", "seelenzahl,gesundheitszahl"},
         {false, true, false, false, false, false, false, true}},
        {{"--zahlen", "lebenszahl,seelenzahl,persoenlichkeitszahl,schicksalszahl,machtzahl,"
                      "berufszahl,farbmusikzahl,gesundheitszahl"},
         {true, true, true, true, true, true, true, true}},
    };
    std::vector<int> pageCounts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.empty() ? "ohne --zahlen" : c.option[1]);
        ASSERT_EQ(print("hauptanalyse", "tool.pdf", c.option), 0) << err;
        const int pages = reportedPages("tool.pdf");
        // A title page and at least one page of report.
        EXPECT_GE(pages, 2);

        EXPECT_EQ(printWindow<TF_Hauptanalyse>({}, "window.pdf", tick(c.ticked)), pages);
        EXPECT_TRUE(samePages("tool.pdf", "window.pdf"))
            << "the tool's pages differ from the window's";
        pageCounts.push_back(pages);
    }
    // All eight numbers take more pages than the Lebenszahl alone.
    EXPECT_GT(pageCounts.back(), pageCounts.front());

    kdtest::SavePdfPictures(dir.file("tool.pdf"), "pdf-hauptanalyse");
}

TEST_F(MainAnalysisPdf, FollowsTheTitlePageSettingOfTheSettingsFile) {
    ASSERT_EQ(print("hauptanalyse", "with.pdf"), 0) << err;
    const int withTitlePage = kdtest::PdfPages(dir.file("with.pdf"));
    dir.write("KALIDORA.INI", "[Einstellungen]\r\ntitelblatt=0\r\n");
    ASSERT_EQ(print("hauptanalyse", "without.pdf"), 0) << err;
    EXPECT_EQ(kdtest::PdfPages(dir.file("without.pdf")), withTitlePage - 1);
    EXPECT_EQ(out, "Datei: " + dir.file("without.pdf") +
                       "\nSeiten: " + std::to_string(withTitlePage - 1) + "\n");
}

// The program itself, as a script calls it: its folder is the build folder with dat/.
TEST_F(MainAnalysisPdf, TheBuiltProgramWritesTheFileAndTellsItsPages) {
    const std::string pdf = dir.file("programm.pdf");
    const ProgramRun ok = runBuiltProgram(
        pdfArgs("hauptanalyse", "programm.pdf", {"--zahlen", "lebenszahl,machtzahl"}));
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    const int pages = kdtest::PdfPages(pdf);
    // However the settings beside the program are, there is a page of report.
    EXPECT_GE(pages, 1);
    EXPECT_EQ(ok.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");

    fs::remove(pdf);
    const ProgramRun bad =
        runBuiltProgram(pdfArgs("hauptanalyse", "programm.pdf", {"--zahlen", "lebenszahl,zahl"}));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("Unbekannte Zahl in --zahlen: \"zahl\""), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(MainAnalysisPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    ExpectRefused(
        {"pdf", "hauptanalyse"},
        {
            {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen",
              "lebenszahl,glueckszahl"},
             "Unbekannte Zahl in --zahlen: \"glueckszahl\" (erlaubt: lebenszahl, seelenzahl, "
             "persoenlichkeitszahl, schicksalszahl, machtzahl, berufszahl, farbmusikzahl, "
             "gesundheitszahl)\n"},
            {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen", ""},
             "Unbekannte Zahl in --zahlen: \"\""},
            {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen", "Lebenszahl"},
             "Unbekannte Zahl in --zahlen: \"Lebenszahl\""},
            {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--von", "01.2026"},
             "Unbekannte Option: --von\n"},
        },
        pdf);
    ExpectRefused({"pdf", "hauptanalyse"}, DatabaseAndOutputRefusals(pdf), pdf);
}

} // namespace
