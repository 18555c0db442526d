// "pdf jahresanalyse" and "pdf monatsanalyse": the personal years and months of a person from
// a database printed into PDF files without a display, on texts of the test's own program
// folder; their pages are the ones the two windows print.

#include "CliFixture.h"
#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "FixtureTexts.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "core/printing/PrintJob.h"
#include "core/printing/PrintRanges.h"
#include "numerology/Numbers.h"
#include "numerology/ui/TF_PersJahr.h"
#include "numerology/ui/TF_PersMonat.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;

struct PersonalYearPdf : CliFixture {
    void SetUp() override {
        dir.write("KALIDORA.INI", std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey +
                                      "\r\n");
        kdtest::WriteFixtureText(dir, "jahrmon/sie/pje.txt",
                                 "\\t1Das persoenliche Jahr\r\nWas ein persoenliches Jahr ist.");
        kdtest::WriteFixtureText(dir, "jahrmon/sie/pme.txt",
                                 "\\t1Der persoenliche Monat\r\nWas ein persoenlicher Monat ist.");
        for (unsigned c = 1; c <= 99; ++c)
            kdtest::WriteFixtureText(
                dir,
                "temporae/sie/" +
                    numerology::TemporaryFileName({c, numerology::CrossSum(c)}),
                "\\t1Schwingung " + std::to_string(c) + "\r\nDeutung der Schwingung " +
                    std::to_string(c) + ".");
        ASSERT_EQ(run({"db", "add", db(), "--vorname", "Eva", "--nachname", "Sommer", "--geburt",
                       "14.05.1970", "--kurzzeichen", "ESO", "--geschlecht", "w"}),
                  0)
            << err;
    }

    std::string db() const { return dir.file("personen.kdf"); }

    int print(const std::string& command, const std::string& file,
              std::vector<std::string> more = {}) {
        std::vector<std::string> args{"pdf",           command, "--db",      db(),
                                      "--kurzzeichen", "ESO",   "--ausgabe", dir.file(file)};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    // The window `W` of the same person on the same program folder, printed with `ranges`
    // into `file` as the main window prints it; returns the number of pages.
    template <class W> int printWindow(const printing::ReportRanges& ranges, const std::string& file) {
        fakes::Dialogs dialogs;
        fakes::Progress progress;
        platform::Services services{dialogs, progress, clock, files};
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        state.currentPerson = *database.FindByShortSign("ESO");
        FakeAnalysisHost host(state);
        W window(host);
        const int pages = cli::PrintToPdf(dir.file(file), [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, ranges);
        });
        EXPECT_TRUE(dialogs.shown.empty());
        return pages;
    }

    // Keeps the pages of `file` as pictures when KD_SCREENSHOT_DIR is set.
    void keepPictures(const std::string& file, const std::string& name) {
        if (const char* shots = std::getenv("KD_SCREENSHOT_DIR")) {
            const std::string copy = std::string(shots) + "/" + name + ".pdf";
            fs::copy_file(dir.file(file), copy, fs::copy_options::overwrite_existing);
            QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(copy),
                                           QString(shots) + "/" + QString::fromStdString(name)});
        }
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
    printing::ReportRanges thisYear;
    thisYear.persJahr.years = {2026, 2026};
    thisYear.monate.years = {2026, 2026};
    printing::ReportRanges years = thisYear;
    years.persJahr.years = {2026, 2028};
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
        {"monatsanalyse", {"--jahre", "2026-2030", "--texte"}, months, 0,
         "pdf-monatsanalyse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " +
                     (c.options.empty() ? std::string() : c.options[0]));
        ASSERT_EQ(print(c.command, "tool.pdf", c.options), 0) << err;
        EXPECT_TRUE(err.empty()) << err;
        const int pages = kdtest::PdfPages(dir.file("tool.pdf"));
        EXPECT_EQ(out,
                  "Datei: " + dir.file("tool.pdf") + "\nSeiten: " + std::to_string(pages) + "\n");
        if (c.pages > 0)
            EXPECT_EQ(pages, c.pages);
        else
            EXPECT_GE(pages, 3); // grids or blocks and the texts run over several pages
        const int windowPages =
            std::string(c.command) == "jahresanalyse"
                ? printWindow<numerology::ui::TF_PersJahr>(c.ranges, "window.pdf")
                : printWindow<numerology::ui::TF_PersMonat>(c.ranges, "window.pdf");
        EXPECT_EQ(windowPages, pages);
        EXPECT_TRUE(kdtest::PdfDrawn(dir.file("tool.pdf")) == kdtest::PdfDrawn(dir.file("window.pdf")))
            << "the tool's pages differ from the window's";
        if (c.pictures)
            keepPictures("tool.pdf", c.pictures);
    }
}

TEST_F(PersonalYearPdf, RefusesBadOptionsWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    struct Case {
        const char* command;
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {"jahresanalyse",
         {"--jahre", "2026-2027", "--zyklen", "1-2"},
         "Bitte entweder --jahre oder --zyklen angeben, nicht beide.\n"},
        {"jahresanalyse", {"--jahre", "2026-2027", "--texte"}, "Die Option --texte gilt nur"},
        {"jahresanalyse", {"--texte"}, "Die Option --texte gilt nur"},
        {"jahresanalyse", {"--zyklen", "0-3"}, "Ungültiger Bereich für --zyklen: 0-3"},
        {"jahresanalyse", {"--zyklen", "3-21"}, "Ungültiger Bereich für --zyklen: 3-21"},
        {"jahresanalyse", {"--jahre", "2028-2026"}, "Ungültiger Bereich für --jahre: 2028-2026"},
        {"jahresanalyse",
         {"--jahre", "1960-1980"},
         "Die Jahre für --jahre liegen zwischen dem Geburtsjahr 1970 und 2170.\n"},
        {"monatsanalyse", {"--jahre", "2026"}, "Ungültiger Bereich für --jahre: 2026"},
        {"monatsanalyse",
         {"--jahre", "2100-2171"},
         "Die Jahre für --jahre liegen zwischen dem Geburtsjahr 1970 und 2170.\n"},
        {"monatsanalyse", {"--zyklen", "1-2"}, "Unbekannte Option: --zyklen\n"},
        {"monatsanalyse", {"--jahre"}, "--jahre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"pdf",           c.command, "--db",      db(),
                                      "--kurzzeichen", "ESO",     "--ausgabe", pdf};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_FALSE(fs::exists(pdf));
    }
    EXPECT_EQ(run({"pdf", "monatsanalyse", "--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf}),
              2);
    EXPECT_NE(err.find("Keine Person mit dem Kurzzeichen XYZ"), std::string::npos) << err;
}

// The built program, as a script calls it, in the build folder with its own texts.
TEST_F(PersonalYearPdf, TheBuiltProgramWritesBothPrintouts) {
    const auto runProgram = [](const QStringList& args, QString& output, QString& errors) {
        QProcess program;
        program.start(QString(KD_CLI_PROGRAM), args);
        EXPECT_TRUE(program.waitForFinished(60000));
        output = QString::fromUtf8(program.readAllStandardOutput());
        errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    };
    const QString pdf = QString::fromStdString(dir.file("programm.pdf"));
    const QStringList person{"--db", QString::fromStdString(db()), "--kurzzeichen", "ESO",
                             "--ausgabe", pdf};
    // Grids and blocks without texts need no text file.
    const QStringList commands[] = {
        QStringList{"pdf", "jahresanalyse"} + person + QStringList{"--zyklen", "1-9"},
        QStringList{"pdf", "monatsanalyse"} + person + QStringList{"--jahre", "1990-1999"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command[1].toStdString());
        QString output, errors;
        ASSERT_EQ(runProgram(command, output, errors), 0) << errors.toStdString();
        const int pages = kdtest::PdfPages(pdf.toStdString());
        EXPECT_GE(pages, 2);
        EXPECT_EQ(output, "Datei: " + pdf + "\nSeiten: " + QString::number(pages) + "\n");
        fs::remove(pdf.toStdString());
    }
    QString output, errors;
    EXPECT_EQ(runProgram(QStringList{"pdf", "jahresanalyse"} + person +
                             QStringList{"--jahre", "1990-1991", "--zyklen", "1-2"},
                         output, errors),
              2);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(errors.contains("entweder --jahre oder --zyklen")) << errors.toStdString();
    EXPECT_FALSE(fs::exists(pdf.toStdString()));
}

} // namespace
