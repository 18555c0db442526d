// "pdf partneranalyse": the partner analysis of two persons from a database printed into a
// PDF file without a display, on partner texts of the test's own; its pages are the ones
// the partner window prints as it opens, and bad input ends with exit code 2.

#include "CliFixture.h"
#include "CliProgramFixture.h"
#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "FixtureTexts.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "numerology/ui/TF_Partner.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The test's text key, no title page and the introduction on; the one-page results below rest on
// these settings.
const std::string PartnerSettings = std::string("[General]\r\ntextschluessel=") +
                                    kdtest::FixtureKey +
                                    "\r\n[Einstellungen]\r\ntitelblatt=0\r\neinleitung=1\r\n";
// Expected on err even when printing succeeds, because the printout leaves out the main analysis
// texts.
const std::string Note = "Hinweis: ohne Hauptanalysetexte gedruckt (\"mit Hauptanalysetexten\" "
                         "ist im Druckdialog nicht vorgewählt)\n";

// The legend and the texts of the digits 2 and 7 in both orders.
void WritePartnerTexts(const TempDir& dir) {
    // Texts exist only under partner/sie. Both orders of the digit pair are written, because the
    // tool run puts EEL first and the program run puts AMU first.
    kdtest::WriteFixtureText(dir, "partner/sie/lpa.txt", "\\t1Legende\nZwei Zahlen.\n");
    kdtest::WriteFixtureText(dir, "partner/sie/2_7.txt", "\\t1Zwei und Sieben\nText.\n");
    kdtest::WriteFixtureText(dir, "partner/sie/7_2.txt", "\\t1Sieben und Zwei\nText.\n");
}

// A man with Lebenszahl 38/11 (EEL) and a woman with 34/7 (AMU).
template <class Run> void AddPartners(Run run, const std::string& db) {
    // Both persons are given their short signs explicitly, so the runs below can name them.
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Elias", "--nachname", "Elf", "--geburt",
                   "07.07.1977", "--kurzzeichen", "EEL", "--geschlecht", "m"}),
              0);
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"}),
              0);
}

// SetUp fills dir with the texts and the settings first, then adds the pair to personen.kdf in the
// same folder.
struct PartnerAnalysisPdf : CliFixture {
    void SetUp() override {
        WritePartnerTexts(dir);
        dir.write("KALIDORA.INI", PartnerSettings);
        AddPartners([this](std::vector<std::string> args) { return run(args); }, db());
    }
    std::string db() const { return dir.file("personen.kdf"); }

    // The window of the same pair, printed as the main window prints it with the print
    // dialog as it opens; returns the number of pages.
    int printWindow(const std::string& file) {
        // The window side builds its own state from the same settings file and database as the
        // tool, with EEL as the person and AMU as the partner, so both printouts start from equal
        // input.
        fakes::Dialogs dialogs;
        fakes::Progress progress;
        platform::Services services{dialogs, progress, clock, files};
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        // The dereference needs EEL in the database, which SetUp has added.
        state.currentPerson = *database.FindByShortSign("EEL");
        state.currentPartner = database.FindByShortSign("AMU");
        FakeAnalysisHost host(state);
        numerology::ui::TF_Partner window(host);
        // The window's screen texts are not among the test's texts; the printout needs none.
        dialogs.shown.clear();
        // PrintToPdf returns the number of pages it wrote. The empty ReportRanges are what the
        // window's printout gets here, as from the print dialog just opened.
        const int pages = cli::PrintToPdf(files, dir.file(file), [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        // The list was emptied after opening, so anything in it now was raised while printing.
        EXPECT_TRUE(dialogs.shown.empty());
        return pages;
    }
};

TEST_F(PartnerAnalysisPdf, PrintsThePagesOfTheWindowAndNotesTheDialogsDefault) {
    const std::string pdf = dir.file("tool.pdf");
    ASSERT_EQ(run({"pdf", "partneranalyse", "--db", db(), "--kurzzeichen", "EEL", "--partner",
                   "AMU", "--ausgabe", pdf}),
              0)
        << err;
    // err holds the note and nothing more, so the tool raised no other warning.
    EXPECT_EQ(err, Note);
    const int pages = kdtest::PdfPages(pdf);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");
    EXPECT_EQ(printWindow("window.pdf"), pages);
    // PdfDrawn compares what the pages draw, so equal page counts alone do not pass.
    EXPECT_TRUE(kdtest::PdfDrawn(pdf) == kdtest::PdfDrawn(dir.file("window.pdf")))
        << "the tool's pages differ from the window's";
}

// Each case must end with 2, an empty out, no PDF and an err containing its message. For the
// missing database, only its path is looked for.
TEST_F(PartnerAnalysisPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--db", db(), "--kurzzeichen", "EEL", "--partner", "XYZ", "--ausgabe", pdf},
         "Keine Person mit dem Kurzzeichen XYZ in " + db() + "\n"},
        {{"--db", db(), "--kurzzeichen", "EEL", "--ausgabe", pdf}, "Die Option --partner fehlt.\n"},
        {{"--db", dir.file("fehlt.kdf"), "--kurzzeichen", "EEL", "--partner", "AMU", "--ausgabe",
          pdf},
         dir.file("fehlt.kdf")},
        {{"--db", db(), "--kurzzeichen", "EEL", "--partner", "AMU", "--ausgabe", pdf, "--texte"},
         "Unbekannte Option: --texte\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"pdf", "partneranalyse"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

struct PartnerAnalysisProgram : CliProgramFixture {};

// The built program runs from its own folder, with the texts and settings written there; the pair
// is given in the other order, AMU first.
TEST_F(PartnerAnalysisProgram, WritesTheFileTellsItsPagesAndRefusesBadOptions) {
    WritePartnerTexts(*programFolder);
    WriteSettings(PartnerSettings);
    const std::string db = work.file("personen.kdf");
    AddPartners([this](std::vector<std::string> args) { return Run(args).exitCode; }, db);
    const std::string pdf = work.file("programm.pdf");
    ProgramRun result = Run({"pdf", "partneranalyse", "--db", db, "--kurzzeichen", "AMU",
                             "--partner", "EEL", "--ausgabe", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // starts_with leaves room for further text after the note.
    EXPECT_TRUE(result.err.starts_with(Note)) << result.err;
    const int pages = kdtest::PdfPages(pdf);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: " + std::to_string(pages) + "\n");

    fs::remove(pdf);
    // Without --partner the run is refused, and no file appears where the earlier output was
    // removed.
    result = Run({"pdf", "partneranalyse", "--db", db, "--kurzzeichen", "AMU", "--ausgabe", pdf});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--partner"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_FALSE(fs::exists(pdf));
    // The help must carry the whole option line, with --partner between --kurzzeichen and
    // --ausgabe.
    EXPECT_NE(Run({"--hilfe"})
                  .out.find("pdf partneranalyse --db DATEI.kdf --kurzzeichen KZZ "
                            "--partner KZZ --ausgabe DATEI.pdf"),
              std::string::npos);
}

} // namespace
