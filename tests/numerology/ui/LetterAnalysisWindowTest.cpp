// The letter analysis window on texts of the test's own: the grid of letters, the text of
// a clicked letter, the layout when the window is resized, a name without letters, the
// printout, and the main window's command with the text form the user chose.

#include "AnalysisWindowFixture.h"
#include "LetterFixtureTexts.h"
#include "MainWindowHarness.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "RecordingCanvas.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/LetterAnalysisReport.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Buchstaben.h"
#include "persons/TDatenbank.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "widgets/RichTextView.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using kdtest::FirstVowelTitle;
using kdtest::LetterTitle;
using numerology::ui::TF_Buchstaben;

namespace {

persons::TPerson person(const char* first, const char* last) {
    return persons::TPerson(first, last, platform::datetime::encodeDate(1965, 11, 29), "AMU",
                            persons::SexFemale);
}

QString memoText(QWidget& w) {
    return w.findChild<QTextEdit*>("Memo1")->toPlainText();
}

class LetterWindow : public AnalysisWindowFixture {
protected:
    void SetUp() override {
        state.settings.einstellungen.titel_fett = false;
        state.settings.einstellungen.titel_unterstreichen = false;
        kdtest::WriteLetterTexts(dir, "sie", "Sie", 3);
        state.currentPerson = person("Anna", "Müller");
    }
    std::unique_ptr<TF_Buchstaben> open() {
        auto window = std::make_unique<TF_Buchstaben>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
    static QTableWidget* grid(QWidget& w) { return w.findChild<QTableWidget*>("StringGrid1"); }
    // Clicks the cell of `row`, `column` as the user does.
    static void click(QWidget& w, int row, int column) {
        QTableWidget* g = grid(w);
        g->setCurrentCell(row, column);
        emit g->cellClicked(row, column);
    }
};

// The titles of the shown text, in order.
std::vector<std::string> titlesIn(const QString& text) {
    std::vector<std::string> titles;
    for (const QString& line : text.split('\n'))
        if (line.startsWith("Buchstabe ") || line.startsWith("Erster Vokal "))
            if (!line.contains('('))
                titles.push_back(line.toStdString());
    return titles;
}

} // namespace

TEST_F(LetterWindow, ShowsTheLettersOfTheNameAndTheTextOfTheClickedOne) {
    state.settings.einstellungen.memoalignment = false;
    auto window = open();
    EXPECT_FALSE(window->findChild<widgets::RichTextView*>("Memo1")->isJustified());
    EXPECT_EQ(window->windowTitle(), "Buchstaben Analyse ");
    EXPECT_EQ(window->size(), QSize(520, 320));
    EXPECT_EQ(window->property("helpContext").toInt(), 32);
    EXPECT_EQ(window->findChild<QLabel*>("Label2")->text(), "Buchstaben Analyse");
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), "Anna Müller");
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Häufigkeit");
    EXPECT_EQ(window->findChild<QPushButton*>("Print")->text(), "&Drucken");
    EXPECT_EQ(window->findChild<QPushButton*>("Schliessen")->text(), "&Schliessen");

    QTableWidget* g = grid(*window);
    EXPECT_EQ(g->toolTip(), "Klicken auf Buchstabe für Auswertung");
    ASSERT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->columnWidth(0), 32);
    EXPECT_EQ(g->columnWidth(1), 32);
    QStringList rows;
    for (int r = 0; r < g->rowCount(); ++r)
        rows << g->item(r, 0)->text() + "|" + g->item(r, 1)->text();
    EXPECT_EQ(rows, QStringList({"A| 2", "E| 1", "L| 2", "M| 1", "N| 2", "R| 1", "U| 1"}));

    // At first the text of the first row: A, the first vowel, after the first-vowel text.
    EXPECT_EQ(titlesIn(memoText(*window)),
              (std::vector<std::string>{FirstVowelTitle('A'), LetterTitle('A')}));
    click(*window, 4, 0);
    EXPECT_EQ(titlesIn(memoText(*window)), std::vector<std::string>{LetterTitle('N')});
    // The count cell shows the text of its row's letter too.
    click(*window, 6, 1);
    EXPECT_EQ(titlesIn(memoText(*window)), std::vector<std::string>{LetterTitle('U')});
    click(*window, 0, 1);
    EXPECT_EQ(titlesIn(memoText(*window)),
              (std::vector<std::string>{FirstVowelTitle('A'), LetterTitle('A')}));
    EXPECT_TRUE(memoText(*window).contains("Erster Vokal A (Sie)"));
    EXPECT_TRUE(services.dialogs.shown.empty());
    saveWindowShot(*window, "Buchstaben");
}

TEST_F(LetterWindow, ControlsFollowTheWindowWhenItIsResized) {
    auto window = open();
    const QWidget* g = grid(*window);
    const QWidget* memo = window->findChild<QTextEdit*>("Memo1");
    const QWidget* print = window->findChild<QPushButton*>("Print");
    const QWidget* close = window->findChild<QPushButton*>("Schliessen");
    const QWidget* title = window->findChild<QLabel*>("Label2");
    const QWidget* name = window->findChild<QLabel*>("Label3");
    for (const QSize size : {QSize(520, 320), QSize(800, 600), QSize(400, 260)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        const int w = window->width();
        const int h = window->height();
        const int button = print->height();
        EXPECT_EQ(g->x(), 8);
        EXPECT_EQ(g->y(), memo->y());
        EXPECT_EQ(g->height(), memo->height() - 1);
        EXPECT_EQ(memo->x(), g->width() + 16);
        EXPECT_EQ(memo->width(), w - g->width() - 28);
        EXPECT_EQ(memo->height(), h - 2 * button - memo->y() - 16);
        EXPECT_EQ(print->x() + print->width(), w / 2 - 8);
        EXPECT_EQ(close->x(), w / 2 + 8);
        EXPECT_EQ(print->y(), h - 2 * button - 8);
        EXPECT_EQ(close->y(), print->y());
        // The buttons stay below the text, both labels centred above it.
        EXPECT_GT(print->y(), memo->y() + memo->height());
        for (const QWidget* label : {title, name}) {
            EXPECT_LE(std::abs(label->x() + label->width() / 2 - w / 2), 1);
            EXPECT_LT(label->y() + label->height(), memo->y());
        }
    }
    window->resize(700, 460);
    saveWindowShot(*window, "Buchstaben-gross");
}

TEST_F(LetterWindow, ANameWithoutLettersShowsAnEmptyGridAndANote) {
    state.currentPerson = person("Øß", "Æ-1");
    auto window = open();
    EXPECT_EQ(grid(*window)->rowCount(), 0);
    EXPECT_EQ(memoText(*window).toStdString(), numerology::NoLettersNote);
    click(*window, 0, 0);
    EXPECT_EQ(memoText(*window).toStdString(), numerology::NoLettersNote);

    // Its printout is the heading alone.
    fakes::RecordingCanvas canvas;
    host.onPrint = [&](core::ui::TSuperForm& w) {
        printing::PrintJob job(canvas, state.settings, services.services);
        w.PrintReport(job, printing::ReportRanges{});
    };
    window->findChild<QPushButton*>("Print")->click();
    EXPECT_EQ(host.calls.back(), "Print numerology::ui::TF_Buchstaben");
    EXPECT_NE(canvas.FindText("Buchstaben Analyse für Øß Æ-1"), nullptr);
    EXPECT_EQ(canvas.FindText(LetterTitle('A')), nullptr);
    EXPECT_TRUE(services.dialogs.shown.empty());
    saveWindowShot(*window, "Buchstaben-leer");
}

TEST_F(LetterWindow, PrintsTitlePageAndLetterTextsIntoAPdf) {
    state.settings.einstellungen.titelblatt = true;
    auto window = open();
    const std::string pdf = dir.file("buchstaben.pdf");
    kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services.services);
        window->PrintReport(job, printing::ReportRanges{});
    });
    EXPECT_TRUE(services.dialogs.shown.empty());
    // The title page, then the texts of legend, first vowel and seven letters.
    EXPECT_GE(kdtest::PdfPages(pdf), 3);
    kdtest::SavePdfPictures(pdf, "Buchstaben-pdf");
}

// Through the main window: the command opens one window at a time, with the texts of the
// text form chosen on the toolbar before it opened.
TEST(LetterAnalysisCommand, OpensOneWindowInTheTextFormChosenBefore) {
    MainWindowHarness harness;
    core::AppState& state = harness.state;
    core::ui::TF_Main& main = harness.main;
    state.settings.general.textschluessel = kdtest::FixtureKey;
    kdtest::WriteLetterTexts(harness.dir, "sie", "Sie");
    kdtest::WriteLetterTexts(harness.dir, "du", "du");
    state.currentDatabase = std::make_unique<persons::TDatenbank>(harness.fake.services);
    state.currentPerson = person("Anna", "Müller");
    // A command stays off until the window's library registers it.
    main.RefreshCommands();
    EXPECT_FALSE(main.command("Buchstaben1")->isEnabled());
    numerology::ui::RegisterNumerologyWindows(main, main);
    main.RefreshCommands();
    ASSERT_TRUE(main.command("Buchstaben1")->isEnabled());

    const auto openWindows = [&] { return harness.OpenWindows<TF_Buchstaben>(); };
    main.command("Buchstaben1")->trigger();
    ASSERT_EQ(openWindows().size(), 1u);
    EXPECT_TRUE(memoText(*openWindows()[0]).contains("Buchstabe A (Sie)"));
    EXPECT_EQ(openWindows()[0]->property("helpContext").toInt(), 32);
    EXPECT_TRUE(main.command("Drucken1")->isEnabled());

    // The text form toggled on the toolbar: the next letter analysis speaks "du".
    main.command("Speed_Form")->trigger();
    ASSERT_FALSE(state.settings.einstellungen.textform);
    main.command("Buchstaben1")->trigger();
    ASSERT_EQ(openWindows().size(), 1u);
    const QString text = memoText(*openWindows()[0]);
    EXPECT_TRUE(text.contains("Buchstabe A (du)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Erster Vokal A (du)")) << text.toStdString();
    EXPECT_FALSE(text.contains("(Sie)"));
    EXPECT_TRUE(harness.fake.dialogs.shown.empty());
    main.CloseAllChildren();
    EXPECT_TRUE(openWindows().empty());
}

// F1 opens the window's page, which the contents page of the built help links to.
TEST(LetterAnalysisHelp, HasAPageInTheContents) {
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "help";
    ASSERT_TRUE(std::filesystem::exists(help / "32.html"));
    std::ifstream in(help / "index.html");
    const std::string index((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(index.find("href=\"32.html\""), std::string::npos);
}
