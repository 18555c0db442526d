// "pdf buchstabenanalyse": the letter analysis of a person from a database printed into a
// PDF file without a display, with texts of the test's own and the settings file beside the
// program; its pages are the ones the letter analysis window prints.

#include "CliFixture.h"
#include "CliProgramFixture.h"
#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "LetterFixtureTexts.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "core/printing/PrintJob.h"
#include "core/printing/PrintRanges.h"
#include "numerology/ui/TF_Buchstaben.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Familiar texts, no title page, the introduction on, a wider left margin; the key of the
// test's texts.
const std::string UserSettings = std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey +
                                 "\r\n[Einstellungen]\r\ntextform=0\r\ntitelblatt=0\r\n"
                                 "einleitung=1\r\n[Drucker]\r\nleft=200\r\n";

// Adds Anna Müller (AMU) and a person whose name has no letter A … Z (LEE) to `db`.
template <class Run> void AddPersons(Run run, const std::string& db) {
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"}),
              0);
    ASSERT_EQ(run({"db", "add", db, "--vorname", "Øß", "--nachname", "Æ", "--geburt", "01.02.1970",
                   "--kurzzeichen", "LEE", "--geschlecht", "m"}),
              0);
}

struct LetterAnalysisPdf : CliFixture {
    void SetUp() override {
        kdtest::WriteLetterTexts(dir, "sie", "Sie", 4);
        kdtest::WriteLetterTexts(dir, "du", "du", 4);
        AddPersons([this](std::vector<std::string> args) { return run(args); }, db());
    }

    std::string db() const { return dir.file("personen.kdf"); }

    int print(const std::string& sign, const std::string& file) {
        return run({"pdf", "buchstabenanalyse", "--db", db(), "--kurzzeichen", sign, "--ausgabe",
                    dir.file(file)});
    }

    // The window of the same person on the same program folder, printed as the main
    // window prints it, into `file`; returns the number of pages.
    int printWindow(const std::string& sign, const std::string& file) {
        fakes::Dialogs dialogs;
        fakes::Progress progress;
        platform::Services services{dialogs, progress, clock, files};
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        state.currentPerson = *database.FindByShortSign(sign);

        FakeAnalysisHost host(state);
        numerology::ui::TF_Buchstaben window(host);
        const int pages = cli::PrintToPdf(dir.file(file), [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        EXPECT_TRUE(dialogs.shown.empty());
        return pages;
    }
};

TEST_F(LetterAnalysisPdf, PrintsThePagesOfTheWindowWithTheUsersSettings) {
    dir.write("KALIDORA.INI", UserSettings);
    std::vector<int> pageCounts;
    for (const std::string sign : {"AMU", "LEE"}) {
        SCOPED_TRACE(sign);
        ASSERT_EQ(print(sign, "tool.pdf"), 0) << err;
        EXPECT_TRUE(err.empty()) << err;
        const int pages = kdtest::PdfPages(dir.file("tool.pdf"));
        EXPECT_EQ(out,
                  "Datei: " + dir.file("tool.pdf") + "\nSeiten: " + std::to_string(pages) + "\n");
        EXPECT_EQ(printWindow(sign, "window.pdf"), pages);
        EXPECT_TRUE(kdtest::PdfDrawn(dir.file("tool.pdf")) ==
                    kdtest::PdfDrawn(dir.file("window.pdf")))
            << "the tool's pages differ from the window's";
        pageCounts.push_back(pages);
        if (const char* shots = std::getenv("KD_SCREENSHOT_DIR")) {
            const std::string copy = std::string(shots) + "/pdf-buchstabenanalyse-" + sign + ".pdf";
            fs::copy_file(dir.file("tool.pdf"), copy, fs::copy_options::overwrite_existing);
            QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(copy),
                                           QString(shots) + "/pdf-buchstabenanalyse-" +
                                               QString::fromStdString(sign)});
        }
    }
    // Legend, first vowel and seven letters take more than one page; a name without
    // letters is its heading on one page.
    EXPECT_GE(pageCounts[0], 2);
    EXPECT_EQ(pageCounts[1], 1);
}

TEST_F(LetterAnalysisPdf, RefusesBadInputWithExitCode2) {
    dir.write("kaputt.kdf", "keine Datenbank");
    const std::string pdf = dir.file("x.pdf");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf},
         "Keine Person mit dem Kurzzeichen XYZ in " + db() + "\n"},
        {{"--db", dir.file("fehlt.kdf"), "--kurzzeichen", "AMU", "--ausgabe", pdf},
         dir.file("fehlt.kdf")},
        {{"--db", dir.file("kaputt.kdf"), "--kurzzeichen", "AMU", "--ausgabe", pdf},
         "Datenbank hat falsches Format!\n"},
        {{"--db", db(), "--kurzzeichen", "AMU"}, "Die Option --ausgabe fehlt.\n"},
        {{"--db", db(), "--ausgabe", pdf}, "Die Option --kurzzeichen fehlt.\n"},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--jahre", "2020-2021"},
         "Unbekannte Option: --jahre\n"},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", dir.file("fehlt/x.pdf")},
         "Die Datei " + dir.file("fehlt/x.pdf") + " kann nicht geschrieben werden.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"pdf", "buchstabenanalyse"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

// The built program, as a script calls it, from a program folder with the test's texts
// and settings.
struct LetterAnalysisProgram : CliProgramFixture {};

TEST_F(LetterAnalysisProgram, WritesTheFileTellsItsPagesAndRefusesBadOptions) {
    kdtest::WriteLetterTexts(*programFolder, "du", "du");
    WriteSettings(UserSettings);
    const std::string db = work.file("personen.kdf");
    AddPersons([this](std::vector<std::string> args) { return Run(args).exitCode; }, db);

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
