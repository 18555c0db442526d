// The two arrow windows on the real texts of the build's dat/ folder: the lists and texts
// of the person, the check boxes that repaint and empty the memos, the partner window with
// its second person, the commands (the pair's asks for a partner first), the help pages, and
// a printout into a PDF file.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "PdfPictures.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "numerology/ui/ArrowWidgets.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Partnerpfeile.h"
#include "numerology/ui/TF_Pfeile.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using numerology::ui::TF_Partnerpfeile;
using numerology::ui::TF_Pfeile;

namespace {

// The memo may be a QPlainTextEdit or a QTextEdit, so both classes are tried. The name must exist
// as one of them.
QString plain(QWidget& w, const char* name) {
    if (auto* edit = w.findChild<QPlainTextEdit*>(name))
        return edit->toPlainText();
    return w.findChild<QTextEdit*>(name)->toPlainText();
}

class ArrowWindows : public ::testing::Test {
protected:
    // The services read the real texts of the built program folder.
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    // partner is a member, so the pointer stored in state.currentPartner stays valid for the whole
    // test.
    persons::TPerson partner{"Maria Theresia", "Huber", platform::datetime::encodeDate(1982, 3, 4),
                             "MHU", persons::SexFemale};

    void SetUp() override {
        state.currentPerson = persons::TPerson(
            "Özgür", "Kaya", platform::datetime::encodeDate(1970, 9, 16), "OKA", persons::SexMale);
        state.currentPartner = &partner;
    }
    // With WA_DeleteOnClose off, closing the window does not delete it, and the unique_ptr remains
    // its only owner.
    template <class W> std::unique_ptr<W> open() {
        auto window = std::make_unique<W>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
    // Prints `window` into a PDF as the main window does; returns the file's first bytes.
    std::string printToPdf(core::ui::TSuperForm& window, const std::string& name) {
        TempDir dir;
        const std::string pdf = dir.file(name + ".pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            platform::qt::QtCanvas canvas(printer);
            printing::PrintJob job(canvas, state.settings, services.services);
            window.PrintReport(job, printing::ReportRanges{});
        }
        // When the report prints nothing, no file appears, and the empty string signals that.
        if (!std::filesystem::exists(pdf))
            return {};
        kdtest::SavePdfPictures(pdf, name);
        // Every PDF begins with the five bytes "%PDF-".
        return TempDir::read(pdf).substr(0, 5);
    }
};

TEST_F(ArrowWindows, ShowsTheListsAndTextsAndTheBoxesChooseTheSources) {
    auto window = open<TF_Pfeile>();
    EXPECT_EQ(window->windowTitle(), "Die Pfeile von Pythagoras");
    EXPECT_EQ(window->size(), QSize(598, 503));
    EXPECT_EQ(window->findChild<QLabel*>("Name")->text(), "Özgür Kaya, 16.09.1970");
    // Name and birth date: 1 ×2, 5 ×2, 6, 7 ×2, 8, 9 ×3.
    EXPECT_EQ(plain(*window, "Memo2"), "Pfeile: 1; 15; ");
    EXPECT_TRUE(plain(*window, "Memo3").startsWith("zweimal die 1\nzweimal die 5\n"));
    const QString texts = plain(*window, "Memo1");
    EXPECT_TRUE(texts.contains("Pfeil 1:")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("Pfeil 15:")) << texts.toStdString();
    saveWindowShot(*window, "Pfeile");

    window->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    // Without the name, only the birth date 16.09.1970 counts: 1 twice, 6, 7 and 9 twice. The
    // zeros are not listed.
    EXPECT_EQ(plain(*window, "Memo2"), "Pfeile: 8; ");
    EXPECT_EQ(plain(*window, "Memo3"),
              "zweimal die 1\neinmal die 6\neinmal die 7\nzweimal die 9\n");
    EXPECT_TRUE(plain(*window, "Memo1").contains("Pfeil 8:"));
    saveWindowShot(*window, "Pfeile-Geburtstag");

    // With both sources off, all three memos are empty.
    window->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    for (const char* memo : {"Memo1", "Memo2", "Memo3"})
        EXPECT_TRUE(plain(*window, memo).isEmpty()) << memo;
    // Nothing ticked: the print command says so and prints nothing.
    EXPECT_EQ(printToPdf(*window, "Pfeile-leer"), "");
    // Exactly one note is shown, and it is the nothing-to-print text.
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].text, numerology::ui::NothingToPrintNote);
}

TEST_F(ArrowWindows, ThePartnerWindowShowsBothPersonsAndOneLegend) {
    auto window = open<TF_Partnerpfeile>();
    EXPECT_EQ(window->windowTitle(), "Die Pfeile von Pythagoras - Partneranalyse");
    EXPECT_EQ(window->findChild<QLabel*>("Name2")->text(), "Maria Theresia Huber");
    EXPECT_EQ(window->findChild<QLabel*>("Datum2")->text(), "04.03.1982");
    const QLabel* partnerName = window->findChild<QLabel*>("Name2");
    // The partner's name ends 16 pixels before the window's right edge.
    EXPECT_EQ(partnerName->x() + partnerName->width(), window->width() - 16);
    EXPECT_EQ(plain(*window, "Memo2"), "Pfeile: 1; 15; ");
    EXPECT_FALSE(plain(*window, "Memo3").isEmpty());
    EXPECT_FALSE(plain(*window, "Memo5").isEmpty());
    const QString texts = plain(*window, "Memo1");
    const QString legend = "Das Quadrat des Pythagoras und seine Pfeile";
    // The legend stands only once, even though the window holds two persons.
    EXPECT_EQ(texts.count(legend), 1) << texts.toStdString();
    saveWindowShot(*window, "Partnerpfeile");

    // The person's boxes off: the partner's texts come with the legend, the person's lists
    // are empty.
    window->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    window->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    EXPECT_TRUE(plain(*window, "Memo2").isEmpty());
    EXPECT_TRUE(plain(*window, "Memo4").isEmpty());
    EXPECT_TRUE(plain(*window, "Memo1").startsWith(legend));
    // The partner's part alone is enough for a printout.
    EXPECT_EQ(printToPdf(*window, "Partnerpfeile-Partner"), "%PDF-");
}

TEST_F(ArrowWindows, PrintsTheTitlePageSquaresAndTextsIntoAPdf) {
    // The title page is switched on, so the printout includes it.
    state.settings.einstellungen.titelblatt = true;
    auto window = open<TF_Pfeile>();
    EXPECT_EQ(printToPdf(*window, "Pfeile-Druck"), "%PDF-");
    EXPECT_TRUE(services.dialogs.shown.empty());
    // The progress ends at 1.0 once the printout is complete.
    EXPECT_EQ(services.progress.fractions.back(), 1.0);
    auto pair = open<TF_Partnerpfeile>();
    EXPECT_EQ(printToPdf(*pair, "Partnerpfeile-Druck"), "%PDF-");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(ArrowWindows, TheCommandsOpenOneWindowEachAndThePairsAsksForAPartner) {
    numerology::ui::RegisterNumerologyWindows(host, host);
    ASSERT_TRUE(host.commands.count("DiePfeile1"));
    ASSERT_TRUE(host.commands.count("DiePfeilefrPartner1"));
    host.commands["DiePfeile1"]();
    host.commands["DiePfeile1"]();
    // Without a partner the pair command only asks for one. The log shows RequirePartner on both
    // calls, with the window added only on the second.
    state.currentPartner = nullptr;
    host.commands["DiePfeilefrPartner1"]();
    EXPECT_TRUE(host.ChildrenOf<TF_Partnerpfeile>().empty());
    state.currentPartner = &partner;
    host.commands["DiePfeilefrPartner1"]();
    // Pending deferred deletions run before counting, so a window scheduled for deletion no longer
    // counts. Two AddChild calls still leave one TF_Pfeile.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.ChildrenOf<TF_Pfeile>().size(), 1u);
    EXPECT_EQ(host.ChildrenOf<TF_Partnerpfeile>().size(), 1u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"AddChild numerology::ui::TF_Pfeile",
                                                    "AddChild numerology::ui::TF_Pfeile",
                                                    "RequirePartner", "RequirePartner",
                                                    "AddChild numerology::ui::TF_Partnerpfeile"}));
    // Help pages 36 and 37 must exist in the built help, and the index must link to both.
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat/help";
    const std::string index = TempDir::read((help / "index.html").string());
    for (const char* page : {"36.html", "37.html"}) {
        EXPECT_TRUE(std::filesystem::exists(help / page)) << page;
        EXPECT_NE(index.find(std::string("href=\"") + page + "\""), std::string::npos) << page;
    }
}

} // namespace
