/*
 * Tests that the Drucken1 command prints the active analysis window into a PDF file through the
 * print settings dialog. ReportWindow, a TSuperForm that prints one heading and one paragraph,
 * counts its Print calls and records the page size and resolution its PrintJob canvas gave it, so
 * the test can compare them with the dialog's printer. In both tests a modal hook picks the
 * "PDF-Datei" entry and presses OK, and chooseOutputFile is replaced so the output path is the
 * temporary file. The second test makes the fake file service fail its writes and checks that the
 * earlier PDF keeps its bytes and that one box names the full disk.
 */
#include "Fakes.h"
#include "MainWindowHarness.h"
#include "ModalHelper.h"
#include "TempDir.h"
#include "core/ui/TF_Main.h"
#include "core/ui/TSuperForm.h"
#include "platform/qt/QtProgress.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// An analysis window whose report is one heading and one paragraph.
class ReportWindow : public core::ui::TSuperForm {
public:
    // Counts the calls of Print; each test triggers one printout and expects exactly one.
    int printed = 0;
    int pageWidth = 0, pageHeight = 0, dpi = 0; // the page the report was given
    void Print(printing::PrintJob& job, const printing::ReportRanges&) override {
        ++printed;
        pageWidth = job.Canvas().pageWidth();
        pageHeight = job.Canvas().pageHeight();
        dpi = job.Canvas().dpiX();
        job.BeginDocument();
        // y begins at the job's top margin and is handed to the heading and then to the paragraph.
        int y = job.TopMargin();
        job.PrintHeading(y, "Probeausdruck");
        job.PrintWrappedText("Ein Absatz, der auf das Papier soll.", 0, 0, y);
        job.EndDocument();
    }
};

} // namespace

TEST(MainPrinting, PrintsTheActiveWindowIntoAPdfFile) {
    MainWindowHarness harness;
    TempDir& dir = harness.dir;
    fakes::Services& fake = harness.fake;
    core::ui::TF_Main& window = harness.main;
    // With no child window open there is nothing to print, so the command starts disabled and
    // AddChild enables it.
    EXPECT_FALSE(window.command("Drucken1")->isEnabled());
    auto* report = new ReportWindow;
    window.AddChild(report);
    ASSERT_TRUE(window.command("Drucken1")->isEnabled());

    const std::string pdf = dir.file("bericht.pdf");
    printing::ui::TF_DruckEinstellung& dialog = window.printSettings();
    // Returns the temporary path whatever is proposed, so the output lands where the test reads
    // it.
    dialog.chooseOutputFile = [&](const QString&) { return QString::fromStdString(pdf); };
    // The hook must be in place before the trigger, because the dialog opens modally inside it.
    whenModalShown([](QWidget* shown) {
        auto* combo = shown->findChild<QComboBox*>("drucker_auswahl");
        combo->setCurrentIndex(combo->findText("PDF-Datei"));
        shown->findChild<QPushButton*>("OKBtn")->click();
    });
    window.command("Drucken1")->trigger();
    EXPECT_EQ(report->printed, 1);
    const std::string bytes = TempDir::read(pdf);
    // Every PDF file begins with "%PDF-"; a size over 1000 bytes shows that pages were written and
    // not only a header.
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_GT(bytes.size(), 1000u);
    // No message box went through the fake dialog service.
    EXPECT_TRUE(fake.dialogs.shown.empty());
    // A PDF page has no unprintable border of its own: the report's page is the printer's
    // less a printer's 5 mm on every side.
    const int border = static_cast<int>(std::lround(5 / 25.4 * report->dpi));
    EXPECT_EQ(report->pageWidth, dialog.printer().width() - 2 * border);
    EXPECT_EQ(report->pageHeight, dialog.printer().height() - 2 * border);
    if (const char* shots = std::getenv("KD_SCREENSHOT_DIR"))
        std::filesystem::copy_file(pdf, std::string(shots) + "/Probeausdruck.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A printout into a PDF file that cannot be saved (a full disk) is reported, and the file
// that was there stays whole.
TEST(MainPrinting, APdfFileThatCannotBeSavedKeepsTheEarlierOne) {
    MainWindowHarness harness;
    auto* report = new ReportWindow;
    harness.main.AddChild(report);
    const std::string pdf = harness.dir.write("bericht.pdf", "%PDF-1.4 das alte Dokument");
    printing::ui::TF_DruckEinstellung& dialog = harness.main.printSettings();
    dialog.chooseOutputFile = [&](const QString&) { return QString::fromStdString(pdf); };
    whenModalShown([](QWidget* shown) {
        auto* combo = shown->findChild<QComboBox*>("drucker_auswahl");
        combo->setCurrentIndex(combo->findText("PDF-Datei"));
        shown->findChild<QPushButton*>("OKBtn")->click();
    });
    // Set after the hook and just before the trigger, so only the printout's writes fail.
    harness.fake.files.failWrites = true;
    harness.main.command("Drucken1")->trigger();
    EXPECT_EQ(report->printed, 1);
    // The earlier file still holds exactly the bytes written before the printout.
    EXPECT_EQ(TempDir::read(pdf), "%PDF-1.4 das alte Dokument");
    ASSERT_EQ(harness.fake.dialogs.shown.size(), 1u);
    EXPECT_NE(harness.fake.dialogs.shown[0].text.find("Der Datenträger ist voll"),
              std::string::npos);
    // No temporary file is left beside it.
    int files = 0;
    // Any entry whose name contains "kdpdf" would raise the count above zero.
    for (const auto& entry : std::filesystem::directory_iterator(harness.dir.path()))
        files += entry.path().filename().string().find("kdpdf") != std::string::npos;
    EXPECT_EQ(files, 0);
}
