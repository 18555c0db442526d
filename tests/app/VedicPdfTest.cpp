// "pdf vedisch": the Vedic square of one number of a person printed into a PDF file by the
// built tool, as the Vedic square window prints it when it opens; bad input exits with 2.

#include "CliProgramFixture.h"
#include "PdfFiles.h"

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct VedicPdfProgram : CliProgramFixture {};

TEST_F(VedicPdfProgram, PrintsOnePageTellsTheFileAndRefusesBadInput) {
    // The database holds one person, AMU, whom every run below names.
    const std::string db = work.file("personen.kdf");
    ASSERT_EQ(Run({"db", "add", db, "--vorname", "Anna", "--nachname", "Müller", "--geburt",
                   "29.11.1965", "--kurzzeichen", "AMU", "--geschlecht", "w"})
                  .exitCode,
              0);
    const std::string pdf = work.file("vedisch.pdf");
    const std::vector<std::string> common{"pdf",           "vedisch", "--db",      db,
                                          "--kurzzeichen", "AMU",     "--ausgabe", pdf};
    // 1 and 7 are the two ends of the range 1..7. Both runs write the same vedisch.pdf, and each
    // must give one page.
    for (const char* kind : {"1", "7"}) {
        SCOPED_TRACE(kind);
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--zahl", kind});
        const ProgramRun result = Run(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: 1\n");
        EXPECT_EQ(kdtest::PdfPages(pdf), 1);
        // Only when KD_SCREENSHOT_DIR is set, pdftoppm renders the page as PNG at 60 dpi into that
        // folder. Its exit code is not checked.
        if (const char* shots = std::getenv("KD_SCREENSHOT_DIR"))
            QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                           QString(shots) + "/pdf-vedisch-" + QString(kind)});
    }

    // The file is removed first, so each refused run below can be shown to write no file.
    fs::remove(pdf);
    const struct {
        std::vector<std::string> extra;
        std::string message;
    } bad[] = {
        {{"--zahl", "8"}, "Ungültiger Wert für --zahl: 8 (erwartet eine Zahl von 1 bis 7)"},
        {{"--zahl", "0"}, "Ungültiger Wert für --zahl: 0"},
        {{"--zahl", "Seele"}, "Ungültiger Wert für --zahl: Seele"},
        {{}, "Die Option --zahl fehlt."},
        {{"--zahl", "1", "--partner", "AMU"}, "Unbekannte Option: --partner"},
    };
    // Each bad case starts from common, which already holds --kurzzeichen and --ausgabe, so only
    // the --zahl part differs. Messages are matched as substrings: the "8" case checks the range
    // hint too, while "0" and "Seele" check only the start of the message.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = common;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(fs::exists(pdf));
    }
    // Here --kurzzeichen is left out, and the message names it.
    const ProgramRun missing = Run({"pdf", "vedisch", "--db", db, "--zahl", "1", "--ausgabe", pdf});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("Die Option --kurzzeichen fehlt."), std::string::npos);
    // The help must show the whole "pdf vedisch" call with the range of --zahl.
    EXPECT_NE(Run({"--hilfe"})
                  .out.find("pdf vedisch --db DATEI.kdf --kurzzeichen KZZ --zahl 1..7 "
                            "--ausgabe DATEI.pdf"),
              std::string::npos);
}

} // namespace
