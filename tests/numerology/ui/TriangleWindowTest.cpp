// The divine triangle windows on texts of the test's own: both procedures opened through
// their commands, both pages, the texts window of "Auswertung", the refusal of a first name
// without letters, the printout into a PDF file and the help pages.

#include "AnalysisWindowFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "TriangleFixtureTexts.h"
#include "WindowShots.h"
#include "numerology/DivineTriangle.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Pythagoras.h"
#include "numerology/ui/TF_Pythagorastext.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "widgets/RichTextView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using numerology::TriangleFigure;
using numerology::TriangleProcedure;
using numerology::ui::TF_Pythagoras;
using numerology::ui::TF_Pythagorastext;

namespace {

persons::TPerson person(const char* first) {
    return persons::TPerson(first, "Müller", platform::datetime::encodeDate(1965, 11, 29), "AMU",
                            persons::SexFemale);
}

class TriangleWindow : public AnalysisWindowFixture {
protected:
    void SetUp() override {
        // Titles in plain type and no tarot, so the texts checked below are plain and contain no
        // "Tarot".
        state.settings.einstellungen.titel_fett = false;
        state.settings.einstellungen.titel_unterstreichen = false;
        state.settings.phythagoras.phytagoras_temptarot = false;
        // The triangle texts are written under "sie" with the word "Sie", which the tarot line
        // later shows as "(Sie)".
        kdtest::WriteTriangleTexts(dir, "sie", "Sie");
        state.currentPerson = person("Anna Maria");
        // Registering fills host.commands with the procedure commands that run calls.
        numerology::ui::RegisterNumerologyWindows(host, host);
    }
    // map::at throws std::out_of_range for a command that was never registered.
    void run(const char* command) { host.commands.at(command)(); }
    static QString label(QWidget& w, const char* name) {
        return w.findChild<QLabel*>(name)->text();
    }
    // Clicks "Auswertung" and returns the texts window it opened.
    TF_Pythagorastext* evaluate(TF_Pythagoras& window) {
        window.findChild<QPushButton*>("Button2")->click();
        // The newest texts window is the one that the click has just opened.
        return host.LastChildOf<TF_Pythagorastext>();
    }
    static QString memoText(QWidget& w) {
        return w.findChild<widgets::RichTextView*>("Memo1")->toPlainText();
    }
};

TEST_F(TriangleWindow, EachProcedureOpensItsOwnWindowWithBothPages) {
    EXPECT_EQ(host.commands.count("KleinesVerfahren1"), 1u);
    EXPECT_EQ(host.commands.count("GrossesVerfahren1"), 1u);
    run("KleinesVerfahren1");
    run("GrossesVerfahren1");
    run("KleinesVerfahren1");
    // This handles the pending deferred deletes, so a window closed when the third command ran is
    // gone before the children are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto windows = host.ChildrenOf<TF_Pythagoras>();
    ASSERT_EQ(windows.size(), 2u) << "a second small triangle replaces the first";
    // ChildrenOf lists the windows in the order they were opened: the large one survives from the
    // second command and the new small one comes last.
    TF_Pythagoras& large = *windows[0];
    TF_Pythagoras& small = *windows[1];
    EXPECT_EQ(large.Procedure(), TriangleProcedure::Gross);
    EXPECT_EQ(small.Procedure(), TriangleProcedure::Klein);

    EXPECT_EQ(small.windowTitle(), "Das Göttliche Dreieck Pythagoras (Das Kleine Verfahren)");
    EXPECT_EQ(large.windowTitle(), "Das Göttliche Dreieck Pythagoras (Das Grosse Verfahren)");
    EXPECT_EQ(small.property("helpContext").toInt(), 38);
    EXPECT_EQ(large.property("helpContext").toInt(), 39);
    EXPECT_EQ(small.size(), QSize(534, 486));
    EXPECT_EQ(label(small, "Label1"), "Das Göttliche Dreieck Pythagoras");
    EXPECT_EQ(label(small, "Name"), "Lebensplan für Anna Maria Müller 29.11.1965");
    EXPECT_EQ(label(small, "Label2"), "Das Kleine Verfahren");
    EXPECT_EQ(label(large, "Label3"), "Das Grosse Verfahren");
    auto* notebook = small.findChild<QTabWidget*>("Notebook");
    ASSERT_EQ(notebook->count(), 2);
    EXPECT_EQ(notebook->tabText(0), "bis Alter 81");
    EXPECT_EQ(notebook->tabText(1), "ab Alter 81");
    EXPECT_NE(small.findChild<QWidget*>("PaintBox1"), nullptr);
    EXPECT_NE(small.findChild<QWidget*>("PaintBox2"), nullptr);
    EXPECT_EQ(small.findChild<QPushButton*>("Button1")->text(), "&Drucken");
    EXPECT_EQ(small.findChild<QPushButton*>("Button2")->text(), "&Auswertung");
    // Button3 is the default button, so Enter in the window triggers it.
    EXPECT_TRUE(small.findChild<QPushButton*>("Button3")->isDefault());
    saveWindowShot(small, "Dreieck-klein-bis81");
    // ShowFigure changes the page, and ActiveFigure reports which page is shown.
    small.ShowFigure(TriangleFigure::AbAlter81);
    EXPECT_EQ(small.ActiveFigure(), TriangleFigure::AbAlter81);
    saveWindowShot(small, "Dreieck-klein-ab81");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(TriangleWindow, AuswertungShowsTheTextsOfThePageShown) {
    run("GrossesVerfahren1");
    TF_Pythagoras& window = *host.LastChildOf<TF_Pythagoras>();
    TF_Pythagorastext* texts = evaluate(window);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->windowTitle(), "Auswertungstexte zu Grosses Verfahren");
    // The texts window takes the help page of the procedure that opened it.
    EXPECT_EQ(texts->property("helpContext").toInt(), 39);
    const QString first = memoText(*texts);
    EXPECT_TRUE(first.startsWith("Quadrat der Jugend:")) << first.toStdString();
    EXPECT_TRUE(first.contains("Seiten des Dreieck:"));
    EXPECT_TRUE(first.contains("Jahren gab es eine 34/7 Erfahrung"));
    // Tarot is off in SetUp, so no tarot line appears.
    EXPECT_FALSE(first.contains("Tarot"));

    // The text window's layout: the text at (8, 8), the button centred below it.
    texts->resize(600, 400);
    const QWidget* memo = texts->findChild<QWidget*>("Memo1");
    const QWidget* button = texts->findChild<QPushButton*>("Button1");
    // With the window 600 wide the memo is 576 wide; its height is what remains after the button
    // and 48 pixels of margins.
    EXPECT_EQ(memo->geometry(), QRect(8, 8, 576, 400 - button->height() - 48));
    EXPECT_EQ(button->y(), memo->y() + memo->height() + 8);
    // The centre of the button must lie within one pixel of 300, half the window's width.
    EXPECT_LE(std::abs(button->x() + button->width() / 2 - 300), 1);
    texts->resize(480, 320);
    saveWindowShot(*texts, "Dreieck-Auswertung");

    // The tarot setting is read when Auswertung is clicked, so turning it on after the window is
    // open still changes the next texts.
    state.settings.phythagoras.phytagoras_temptarot = true;
    window.ShowFigure(TriangleFigure::AbAlter81);
    TF_Pythagorastext* after = evaluate(window);
    // Each click opens a new texts window; the first stays open, as the count of two shows.
    ASSERT_NE(after, texts);
    EXPECT_EQ(after->windowTitle(), "Auswertungstexte zu Grosses Verfahren ab Alter 81");
    const QString second = memoText(*after);
    EXPECT_TRUE(second.startsWith("Alter Einundachtzig und darüber")) << second.toStdString();
    EXPECT_TRUE(second.contains("Tarot 40/4 (Sie)"));
    EXPECT_EQ(host.ChildrenOf<TF_Pythagorastext>().size(), 2u);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(TriangleWindow, AFirstNameWithoutLettersIsRefusedWithAMessage) {
    // "123 -" has no letters, so neither procedure can work out a triangle.
    state.currentPerson = person("123 -");
    run("GrossesVerfahren1");
    run("KleinesVerfahren1");
    EXPECT_TRUE(host.ChildrenOf<TF_Pythagoras>().empty());
    // Each refused command shows its own error box, so there are two.
    ASSERT_EQ(services.dialogs.shown.size(), 2u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(services.dialogs.shown[0].text, numerology::NoTriangleLettersMessage);
}

TEST_F(TriangleWindow, PrintsTitlePageFigureAndTextsIntoAPdf) {
    state.settings.einstellungen.titelblatt = true;
    state.settings.phythagoras.phytagoras_temptarot = true;
    // The program's pythagor.bmp is copied into the test's data tree for the printout with its
    // title page.
    std::filesystem::create_directories(dir.path() / "dat" / "pythagor");
    std::filesystem::copy_file(std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "pythagor" /
                                   "pythagor.bmp",
                               dir.path() / "dat" / "pythagor" / "pythagor.bmp");
    run("KleinesVerfahren1");
    TF_Pythagoras& window = *host.LastChildOf<TF_Pythagoras>();
    for (const TriangleFigure figure : {TriangleFigure::BisAlter81, TriangleFigure::AbAlter81}) {
        window.ShowFigure(figure);
        const bool first = figure == TriangleFigure::BisAlter81;
        const std::string pdf = dir.file(first ? "bis81.pdf" : "ab81.pdf");
        kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services.services);
            // Empty ranges are passed, so the printout follows the page that ShowFigure chose.
            window.PrintReport(job, printing::ReportRanges{});
        });
        // At least two pages: the title page plus the figure and texts.
        EXPECT_GE(kdtest::PdfPages(pdf), 2);
        kdtest::SavePdfPictures(pdf, first ? "Dreieck-pdf-bis81" : "Dreieck-pdf-ab81");
    }
    EXPECT_TRUE(services.dialogs.shown.empty());
}

// F1 opens the window's page, which the contents page of the built help links to.
TEST(TriangleHelp, HasAPageForEachProcedureInTheContents) {
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "help";
    std::ifstream in(help / "index.html");
    // If index.html is missing, the stream fails, the string stays empty and every find below
    // fails.
    const std::string index((std::istreambuf_iterator<char>(in)), {});
    for (const char* page : {"38.html", "39.html"}) {
        EXPECT_TRUE(std::filesystem::exists(help / page)) << page;
        // The exact attribute href="38.html" is searched for, so a link written in another form
        // does not count.
        EXPECT_NE(index.find(std::string("href=\"") + page + "\""), std::string::npos) << page;
    }
}

} // namespace
