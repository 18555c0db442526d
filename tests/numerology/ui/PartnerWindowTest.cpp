// The partner analysis window and its texts window on the real texts of the build's dat/
// folder: both persons' numbers, the two squares, the combination text (person first on
// screen), the texts window, the squares' double click, the partner cleared on close, the
// command that asks for a partner first, and a printout into a PDF file.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "MainWindowHarness.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/PartnerCombination.h"
#include "numerology/TNumerologie.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Partner.h"
#include "numerology/ui/TF_PartneranalyseTexte.h"
#include "numerology/ui/TF_Vedisch.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "texts/Compose.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using numerology::MainNumber;
using numerology::ui::TF_Partner;
using numerology::ui::TF_PartneranalyseTexte;

namespace {

// The order of these names matches PersonFields and PartnerFields. Index i in all three lists goes
// with MainNumberAt(i).
const char* const NumberBoxNames[] = {
    "Lebensaufgabenzahl", "Seelenzahl", "AeusserePersoenlichkeitszahl",
    "Schicksalszahl",     "Machtzahl",  "Berufszahl",
    "FarbenundMusik",     "Gesundheit"};
// The fields of the person and of the partner, in the order of the boxes.
const char* const PersonFields[] = {"Edit2", "Edit3",  "Edit4", "Edit5",
                                    "Edit6", "Edit15", "Edit7", "Edit1"};
// The partner's fields do not follow the person's numbering. Edit14 and Edit16, for example, sit
// at different positions than their numbers suggest.
const char* const PartnerFields[] = {"Edit8",  "Edit9",  "Edit10", "Edit11",
                                     "Edit12", "Edit16", "Edit13", "Edit14"};

// The partner is a fixture member, and state.currentPartner stores its address rather than a copy.
// The window therefore reads this very object.
class PartnerWindow : public ::testing::Test {
protected:
    // Members are built in declaration order: state takes services.services, and host takes state.
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    // Lebenszahl 38/11 (digit 2) for the man, 34/7 (digit 7) for the woman: the screen
    // shows him first, the printout her.
    persons::TPerson partner{"Anna", "Müller", platform::datetime::encodeDate(1965, 11, 29), "AMU",
                             persons::SexFemale};

    void SetUp() override {
        state.currentPerson = persons::TPerson(
            "Elias", "Elf", platform::datetime::encodeDate(1977, 7, 7), "EEL", persons::SexMale);
        state.currentPartner = &partner;
        // This resets the numerology switches to their defaults before each test, so one test's
        // changes do not carry into another.
        state.settings.numerologie = core::NumerologieSettings{};
    }
    // WA_DeleteOnClose is cleared so that close(), which the vedic test calls, does not delete the
    // object owned by the unique_ptr.
    std::unique_ptr<TF_Partner> open() {
        auto window = std::make_unique<TF_Partner>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    static void tick(QWidget& w, const char* name, bool on) {
        auto* box = w.findChild<QCheckBox*>(name);
        if (box->isChecked() != on)
            box->click();
    }
    // Each call makes an independent calculator for one person from the shared settings. Expected
    // values are reckoned apart from the window.
    std::unique_ptr<numerology::TNumerologie> calculator(const persons::TPerson& person) {
        auto n = std::make_unique<numerology::TNumerologie>(state.settings, state.services);
        n->SetPerson(person);
        return n;
    }
    // Reads the text of a line edit by its object name.
    static QString text(QWidget& w, const char* name) {
        return w.findChild<QLineEdit*>(name)->text();
    }
};

// Builds a left-button double-click at local point (10, 10), with the global point mapped from it.
// sendEvent delivers the event synchronously, so the box's handler has run when this returns.
void DoubleClick(QWidget* box) {
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(10, 10),
                      box->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

} // namespace

TEST_F(PartnerWindow, ShowsBothPersonsNumbersNamesAndTheCombinationOfTheirDigits) {
    auto window = open();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Numerologische Partneranalyse");
    EXPECT_EQ(window->size(), QSize(587, 465));
    EXPECT_EQ(window->property("helpContext").toInt(), 33);
    auto person = calculator(*state.currentPerson);
    auto other = calculator(partner);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(NumberBoxNames[i]);
        const MainNumber n = numerology::MainNumberAt(i);
        EXPECT_EQ(text(*window, PersonFields[i]).toStdString(),
                  " " + numerology::DisplayText(person->Numbers(), n));
        EXPECT_EQ(text(*window, PartnerFields[i]).toStdString(),
                  " " + numerology::DisplayText(other->Numbers(), n));
        EXPECT_TRUE(window->findChild<QLineEdit*>(PersonFields[i])->isReadOnly());
        EXPECT_EQ(window->findChild<QCheckBox*>(NumberBoxNames[i])->isChecked(), i == 0);
    }
    EXPECT_EQ(window->findChild<QLabel*>("Name1")->text(), "Elias Elf");
    EXPECT_EQ(window->findChild<QLabel*>("Datum1")->text(), "07.07.1977");
    EXPECT_EQ(window->findChild<QLabel*>("Name2")->text(), "Anna Müller");
    EXPECT_EQ(window->findChild<QLabel*>("Datum2")->text(), "29.11.1965");

    // 11 and 7: the file 2_7.txt on screen, the person's digit first whatever the sexes;
    // with the Lebenszahl legend on, the partner legend before it.
    numerology::TNumerologie& pair = window->PersonNumerology();
    // RegisterPartnerCombinationTexts returns the pair of digits that selects the combination
    // file. The person's digit comes first.
    EXPECT_EQ(numerology::RegisterPartnerCombinationTexts(pair), (numerology::PartnerDigits{2, 7}));
    EXPECT_TRUE(pair.Texts()
                    .FileName(numerology::keys::PartnerCombination)
                    ->ends_with("/partner/sie/2_7.txt"));
    // The separate calculator must know the partner before the combination is composed. The
    // window's text is then compared with this composition.
    person->SetPartner(partner);
    const texts::HeadingStyle style = core::HeadingStyleOf(state.settings);
    EXPECT_EQ(window->CombinationText(),
              numerology::ComposePartnerCombination(*person, style, true));
    const QString shown = window->findChild<QTextEdit*>("Memo1")->toPlainText();
    EXPECT_TRUE(shown.contains(
        QString::fromStdString(pair.Texts().Get(numerology::keys::PartnerCombination)->Title)));

    // The squares show each person's ticked numbers.
    EXPECT_EQ(
        window->PersonVedic().Number(),
        std::stoi(numerology::DisplayText(person->Numbers(), MainNumber::Lebenszahl).erase(2, 1)));
    // erase(2, 1) removes the single character at index 2 of the display text, and stoi reads the
    // characters left. The square's Number() must equal that value.
    EXPECT_EQ(
        window->PartnerVedic().Number(),
        std::stoi(numerology::DisplayText(other->Numbers(), MainNumber::Lebenszahl).erase(2, 1)));
    saveWindowShot(*window, "Partneranalyse");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(PartnerWindow, WithoutTheLebenszahlLegendOnlyTheCombinationTextIsShown) {
    state.settings.numerologie.lebenszahl_legende = false;
    auto window = open();
    auto person = calculator(*state.currentPerson);
    person->SetPartner(partner);
    std::string alone;
    // The combination module is registered before ComposeRange, which composes only the range
    // holding the PartnerCombination key.
    numerology::RegisterPartnerCombinationTexts(*person);
    texts::ComposeRange(person->Texts(), alone, numerology::keys::PartnerCombination,
                        numerology::keys::PartnerCombination, core::HeadingStyleOf(state.settings));
    // This guards the equality below from passing on two empty texts.
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(window->CombinationText(), alone);
}

TEST_F(PartnerWindow, TheTextsWindowFollowsTheTicksAndNothingTickedEmptiesAll) {
    auto window = open();
    window->show();
    // The Auswertung button opens the texts window as a child of the host.
    window->findChild<QPushButton*>("Auswertung")->click();
    ASSERT_EQ(host.ChildrenOf<TF_PartneranalyseTexte>().size(), 1u);
    TF_PartneranalyseTexte* texts = host.ChildrenOf<TF_PartneranalyseTexte>()[0];
    EXPECT_EQ(texts->windowTitle(), "Partneranalyse Haupttexte");
    EXPECT_EQ(texts->property("helpContext").toInt(), 33);
    // Each label joins the full name and the birth date with a comma.
    EXPECT_EQ(texts->findChild<QLabel*>("Label1")->text(), "Elias Elf, 07.07.1977");
    EXPECT_EQ(texts->findChild<QLabel*>("Label2")->text(), "Anna Müller, 29.11.1965");
    auto* memo1 = texts->findChild<QTextEdit*>("Memo1");
    auto* memo2 = texts->findChild<QTextEdit*>("Memo2");
    // Each memo holds its person's main analysis of the ticked numbers.
    for (const auto& [memo, who] : {std::pair{memo1, *state.currentPerson}, {memo2, partner}}) {
        auto n = calculator(who);
        // Only the Lebenszahl switch is set, matching the one box ticked when the window opens.
        n->SetSectionSwitch(MainNumber::Lebenszahl, true);
        // Its return value is not used. The check that follows reads the Lebenszahl title from n's
        // texts after this call.
        numerology::ComposeMainAnalysis(*n, core::HeadingStyleOf(state.settings));
        EXPECT_FALSE(memo->toPlainText().isEmpty());
        EXPECT_TRUE(memo->toPlainText().contains(
            QString::fromStdString(n->Texts().Get(numerology::keys::Lebenszahl)->Title)));
    }
    // The partner's memo is measured before the Seelenzahl is ticked, to show that the texts
    // window follows the ticks.
    const qsizetype before = memo2->toPlainText().size();
    tick(*window, "Seelenzahl", true);
    EXPECT_GT(memo2->toPlainText().size(), before);
    texts->resize(628, 450);
    saveWindowShot(*texts, "PartneranalyseTexte");
    EXPECT_TRUE(services.dialogs.shown.empty());

    // All eight boxes are unticked. Both calculators' number strings, both squares' digit strings
    // and both memos must then be empty.
    for (const char* name : NumberBoxNames)
        tick(*window, name, false);
    EXPECT_TRUE(numerology::MainAnalysisNumberString(window->PersonNumerology()).empty());
    EXPECT_TRUE(numerology::MainAnalysisNumberString(window->PartnerNumerology()).empty());
    EXPECT_TRUE(window->PersonVedic().DigitString().empty());
    EXPECT_TRUE(window->PartnerVedic().DigitString().empty());
    EXPECT_TRUE(memo1->toPlainText().isEmpty());
    EXPECT_TRUE(memo2->toPlainText().isEmpty());
    // The fields keep showing the numbers.
    EXPECT_FALSE(text(*window, "Edit2").trimmed().isEmpty());
    // With nothing ticked, the button only warns.
    window->findChild<QPushButton*>("Auswertung")->click();
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben keine Auswertung ausgewählt.\rWählen Sie eine aus, ansonsten Sie "
              "keine\rAuswertungstexte sehen werden.");
    // After the warning, the host lists two texts windows.
    EXPECT_EQ(host.ChildrenOf<TF_PartneranalyseTexte>().size(), 2u);
}

TEST_F(PartnerWindow, SquaresOpenTheirPersonsVedicSquareAndClosingDropsThePartner) {
    auto window = open();
    window->show();
    std::vector<std::string> opened;
    // The opener is replaced by a recorder of full names, so the double clicks open no Vedic
    // window here.
    window->SetVedicOpener(
        [&](const persons::TPerson& person) { opened.push_back(person.FullName()); });
    // PaintBox1 belongs to the person and PaintBox2 to the partner. The recorded order is the
    // order of the clicks.
    DoubleClick(window->findChild<QWidget*>("PaintBox1"));
    DoubleClick(window->findChild<QWidget*>("PaintBox2"));
    EXPECT_EQ(opened, (std::vector<std::string>{"Elias Elf", "Anna Müller"}));
    EXPECT_EQ(window->findChild<QWidget*>("PaintBox1")->toolTip(),
              "Doppelklick für Vedisch Quadrat");

    ASSERT_NE(window->PersonNumerology().Partner(), nullptr);
    // close() must return true. Closing clears the partner of the person's calculator, while the
    // partner's calculator keeps its own person.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->PersonNumerology().Partner(), nullptr);
    EXPECT_EQ(window->PartnerNumerology().Person()->FullName(), "Anna Müller");
}

TEST_F(PartnerWindow, TheCommandAsksForAPartnerFirstAndKeepsOneWindow) {
    numerology::ui::RegisterNumerologyWindows(host, host);
    ASSERT_TRUE(host.commands.count("Partneranalyse1"));
    // Without a partner, the command only calls RequirePartner on the host and opens no window.
    state.currentPartner = nullptr;
    host.commands["Partneranalyse1"]();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RequirePartner"}));
    EXPECT_TRUE(host.ChildrenOf<TF_Partner>().empty());

    state.currentPartner = &partner;
    host.commands["Partneranalyse1"]();
    host.commands["Partneranalyse1"]();
    // This flushes windows scheduled with deleteLater, so a window dropped by the second trigger
    // is gone before the count.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.ChildrenOf<TF_Partner>().size(), 1u);
    // The first call is the RequirePartner from the attempt without a partner. The host then
    // records a RequirePartner before each open.
    EXPECT_EQ(host.calls[1], "RequirePartner");
    EXPECT_EQ(host.calls[2], "AddChild numerology::ui::TF_Partner");

    // The window the command opened shows the partner's Vedic square on a double click.
    DoubleClick(host.ChildrenOf<TF_Partner>()[0]->findChild<QWidget*>("PaintBox2"));
    // A window opened by the command keeps its default opener, so the double click adds a
    // TF_Vedisch child that shows the partner's name.
    ASSERT_EQ(host.ChildrenOf<numerology::ui::TF_Vedisch>().size(), 1u);
    EXPECT_EQ(
        host.ChildrenOf<numerology::ui::TF_Vedisch>()[0]->findChild<QLineEdit*>("Edit1")->text(),
        "Anna Müller");

    // The help page of both windows is in the built help and in its contents.
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat/help";
    // Help page 33 serves both partner windows and must be linked from index.html.
    EXPECT_TRUE(std::filesystem::exists(help / "33.html"));
    EXPECT_NE(TempDir::read((help / "index.html").string()).find("href=\"33.html\""),
              std::string::npos);
}

TEST_F(PartnerWindow, PrintsTheTitlePageAndTheInterleavedTextsIntoAPdf) {
    state.settings.einstellungen.titelblatt = true;
    auto window = open();
    tick(*window, "Seelenzahl", true);
    std::vector<std::string> printed;
    // Each print request writes a real PDF through QPrinter in a temporary folder and records the
    // file's first five bytes.
    host.onPrint = [&](core::ui::TSuperForm& form) {
        TempDir dir;
        const std::string pdf = dir.file("partner.pdf");
        {
            // The enclosing block ends the canvas and the printer before the file is read. The
            // header check therefore sees a finished file.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            platform::qt::QtCanvas canvas(printer);
            printing::PrintJob job(canvas, state.settings, services.services);
            printing::ReportRanges ranges;
            // withMainTexts asks for the partner analysis together with both persons' main texts.
            ranges.partneranalyse.withMainTexts = true;
            form.PrintReport(job, ranges);
        }
        printed.push_back(TempDir::read(pdf).substr(0, 5));
        // Only when KD_SCREENSHOT_DIR is set, the PDF is copied there and pdftoppm renders its
        // pages as PNG pictures at 50 dpi.
        if (const char* shots = std::getenv("KD_SCREENSHOT_DIR")) {
            const std::string copy = std::string(shots) + "/Partneranalyse.pdf";
            std::filesystem::copy_file(pdf, copy,
                                       std::filesystem::copy_options::overwrite_existing);
            QProcess::execute("pdftoppm", {"-png", "-r", "50", QString::fromStdString(copy),
                                           QString(shots) + "/Partneranalyse-pdf"});
        }
    };
    window->findChild<QPushButton*>("Print")->click();
    ASSERT_EQ(printed, (std::vector<std::string>{"%PDF-"}));
    EXPECT_TRUE(services.dialogs.shown.empty());
    // The last progress mark must be 1.0, showing the print ran to its end.
    EXPECT_EQ(services.progress.fractions.back(), 1.0);
    // The texts window prints the same analysis.
    window->findChild<QPushButton*>("Auswertung")->click();
    // Printing through the texts window calls onPrint a second time and produces a second PDF.
    host.PrintWindow(*host.ChildrenOf<TF_PartneranalyseTexte>().at(0));
    EXPECT_EQ(printed.size(), 2u);
}

TEST(PartnerAnalysisCommand, OpensOneWindowAtATimeFromTheMenuOfTheMainWindow) {
    // Declared first, so that it outlives the main window that refers to it.
    persons::TPerson partner("Rita", "Rot", platform::datetime::encodeDate(1982, 3, 4), "RRO",
                             persons::SexFemale);
    // The harness is built after `partner`, so it is destroyed first. state.currentPartner points
    // at `partner` until then.
    MainWindowHarness harness;
    core::AppState& state = harness.state;
    core::ui::TF_Main& main = harness.main;
    numerology::ui::RegisterNumerologyWindows(main, main);
    state.currentDatabase = std::make_unique<persons::TDatenbank>(harness.fake.services);
    state.currentPerson = persons::TPerson(
        "Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "KRO", persons::SexMale);
    // The main window reads the partner through this pointer. RefreshCommands below can then
    // enable the partner command.
    state.currentPartner = &partner;
    main.RefreshCommands();
    ASSERT_TRUE(main.command("Partneranalyse1")->isEnabled());

    // The count flushes deferred deletes first, then counts the MDI subwindows whose widget is a
    // TF_Partner.
    const auto openAnalyses = [&] {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            if (qobject_cast<TF_Partner*>(sub->widget()))
                ++count;
        return count;
    };
    main.command("Partneranalyse1")->trigger();
    // A second trigger leaves one partner window open.
    main.command("Partneranalyse1")->trigger();
    EXPECT_EQ(openAnalyses(), 1);
    ASSERT_NE(main.LastChildOf<TF_Partner>(), nullptr);
    EXPECT_EQ(main.LastChildOf<TF_Partner>()->property("helpContext").toInt(), 33);
    EXPECT_TRUE(main.command("Drucken1")->isEnabled());
    // CloseAllChildren removes every child. After the deferred deletes are flushed, no partner
    // subwindow is left.
    main.CloseAllChildren();
    EXPECT_EQ(openAnalyses(), 0);
}
