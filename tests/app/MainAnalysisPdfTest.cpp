// "pdf hauptanalyse": the main analysis of a person from a database printed into a PDF file
// without a display, with the texts of the build's dat/ folder and the settings file
// beside the program; its pages are the ones the main analysis window prints.

#include "CliFixture.h"
#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "core/printing/PrintJob.h"
#include "core/printing/PrintRanges.h"
#include "numerology/ui/TF_Hauptanalyse.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"

#include <QCheckBox>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The settings of the user beside the program: familiar texts, the astrological text of the
// Lebenszahl off, bold headings without underline, a wider left margin.
const char* const UserSettings = "[Einstellungen]\r\ntextform=0\r\ntitel_unterstreichen=0\r\n"
                                 "[Drucker]\r\nleft=200\r\n"
                                 "[Numerologie]\r\nlebenszahl_astrologisch=0\r\n";

// The tick boxes of the window in the order of the names of --zahlen.
const char* const BoxNames[] = {"Lebensaufgabenzahl", "Seelenzahl", "AeusserePersoenlichkeitszahl",
                                "Schicksalszahl",     "Machtzahl",  "Berufszahl",
                                "FarbenundMusik",     "Gesundheit"};

struct MainAnalysisPdf : CliFixture {
    void SetUp() override {
        // The program folder: the build's texts and a settings file of its own.
        fs::create_directory_symlink(fs::path(KD_PROGRAM_DIR) / "dat", dir.path() / "dat");
        ASSERT_EQ(run({"db", "add", db(), "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                       "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"}),
                  0)
            << err;
    }

    std::string db() const { return dir.file("personen.kdf"); }

    int print(const std::string& file, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"pdf",           "hauptanalyse", "--db",      db(),
                                      "--kurzzeichen", "AMU",          "--ausgabe", dir.file(file)};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    // The window of the same person on the same program folder, with `ticked` boxes,
    // printed as the main window prints it, into `file`; returns the number of pages.
    int printWindow(const std::array<bool, 8>& ticked, const std::string& file) {
        fakes::Dialogs dialogs;
        fakes::Progress progress;
        platform::Services services{dialogs, progress, clock, files};
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        state.currentPerson = *database.FindByShortSign("AMU");

        FakeAnalysisHost host(state);
        numerology::ui::TF_Hauptanalyse window(host);
        for (std::size_t i = 0; i < ticked.size(); ++i) {
            auto* box = window.findChild<QCheckBox*>(BoxNames[i]);
            if (box->isChecked() != ticked[i])
                box->click();
        }
        const int pages = cli::PrintToPdf(dir.file(file), [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, printing::ReportRanges{});
        });
        EXPECT_TRUE(dialogs.shown.empty());
        return pages;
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
        ASSERT_EQ(print("tool.pdf", c.option), 0) << err;
        EXPECT_TRUE(err.empty()) << err;
        const int pages = kdtest::PdfPages(dir.file("tool.pdf"));
        EXPECT_EQ(out,
                  "Datei: " + dir.file("tool.pdf") + "\nSeiten: " + std::to_string(pages) + "\n");
        // A title page and at least one page of report.
        EXPECT_GE(pages, 2);

        EXPECT_EQ(printWindow(c.ticked, "window.pdf"), pages);
        EXPECT_TRUE(kdtest::PdfDrawn(dir.file("tool.pdf")) ==
                    kdtest::PdfDrawn(dir.file("window.pdf")))
            << "the tool's pages differ from the window's";
        pageCounts.push_back(pages);
    }
    // All eight numbers take more pages than the Lebenszahl alone.
    EXPECT_GT(pageCounts.back(), pageCounts.front());

    if (const char* shots = std::getenv("KD_SCREENSHOT_DIR")) {
        const std::string copy = std::string(shots) + "/pdf-hauptanalyse.pdf";
        fs::copy_file(dir.file("tool.pdf"), copy, fs::copy_options::overwrite_existing);
        QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(copy),
                                       QString(shots) + "/pdf-hauptanalyse"});
    }
}

TEST_F(MainAnalysisPdf, FollowsTheTitlePageSettingOfTheSettingsFile) {
    ASSERT_EQ(print("with.pdf"), 0) << err;
    const int withTitlePage = kdtest::PdfPages(dir.file("with.pdf"));
    dir.write("KALIDORA.INI", "[Einstellungen]\r\ntitelblatt=0\r\n");
    ASSERT_EQ(print("without.pdf"), 0) << err;
    EXPECT_EQ(kdtest::PdfPages(dir.file("without.pdf")), withTitlePage - 1);
    EXPECT_EQ(out, "Datei: " + dir.file("without.pdf") +
                       "\nSeiten: " + std::to_string(withTitlePage - 1) + "\n");
}

// The program itself, as a script calls it: its folder is the build folder with dat/.
TEST_F(MainAnalysisPdf, TheBuiltProgramWritesTheFileAndTellsItsPages) {
    const auto runProgram = [](const QStringList& args, QString& output, QString& errors) {
        QProcess program;
        program.start(QString(KD_CLI_PROGRAM), args);
        EXPECT_TRUE(program.waitForFinished(60000));
        output = QString::fromUtf8(program.readAllStandardOutput());
        errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    };
    const QString pdf = QString::fromStdString(dir.file("programm.pdf"));
    const QStringList common{
        "pdf",           "hauptanalyse", "--db",      QString::fromStdString(db()),
        "--kurzzeichen", "AMU",          "--ausgabe", pdf};
    QString output, errors;
    ASSERT_EQ(runProgram(common + QStringList{"--zahlen", "lebenszahl,machtzahl"}, output, errors),
              0)
        << errors.toStdString();
    const int pages = kdtest::PdfPages(pdf.toStdString());
    // However the settings beside the program are, there is a page of report.
    EXPECT_GE(pages, 1);
    EXPECT_EQ(output, "Datei: " + pdf + "\nSeiten: " + QString::number(pages) + "\n");

    fs::remove(pdf.toStdString());
    EXPECT_EQ(runProgram(common + QStringList{"--zahlen", "lebenszahl,zahl"}, output, errors), 2);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(errors.contains("Unbekannte Zahl in --zahlen: \"zahl\"")) << errors.toStdString();
    EXPECT_FALSE(fs::exists(pdf.toStdString()));
}

TEST_F(MainAnalysisPdf, RefusesBadInputWithExitCode2) {
    dir.write("kaputt.kdf", "keine Datenbank");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string pdf = dir.file("x.pdf");
    const Case cases[] = {
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen",
          "lebenszahl,glueckszahl"},
         "Unbekannte Zahl in --zahlen: \"glueckszahl\" (erlaubt: lebenszahl, seelenzahl, "
         "persoenlichkeitszahl, schicksalszahl, machtzahl, berufszahl, farbmusikzahl, "
         "gesundheitszahl)\n"},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen", ""},
         "Unbekannte Zahl in --zahlen: \"\""},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--zahlen", "Lebenszahl"},
         "Unbekannte Zahl in --zahlen: \"Lebenszahl\""},
        {{"--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf},
         "Keine Person mit dem Kurzzeichen XYZ in " + db() + "\n"},
        {{"--db", dir.file("fehlt.kdf"), "--kurzzeichen", "AMU", "--ausgabe", pdf},
         dir.file("fehlt.kdf")},
        {{"--db", dir.file("kaputt.kdf"), "--kurzzeichen", "AMU", "--ausgabe", pdf},
         "Datenbank hat falsches Format!\n"},
        {{"--db", db(), "--kurzzeichen", "AMU"}, "Die Option --ausgabe fehlt.\n"},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", pdf, "--von", "01.2026"},
         "Unbekannte Option: --von\n"},
        {{"--db", db(), "--kurzzeichen", "AMU", "--ausgabe", dir.file("fehlt/x.pdf")},
         "Die Datei " + dir.file("fehlt/x.pdf") + " kann nicht geschrieben werden.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"pdf", "hauptanalyse"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

} // namespace
