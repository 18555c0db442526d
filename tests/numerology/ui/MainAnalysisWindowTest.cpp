// The main analysis window and its texts window on the real texts of the build's dat/
// folder: the numbers in their fields, the report in its order on screen, the printout
// into a PDF file, and the command of the main window that opens it.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "MainWindowHarness.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Hauptanalyse.h"
#include "numerology/ui/TF_Haupttext.h"
#include "platform/DateTime.h"
#include "platform/qt/QtProgress.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "texts/Compose.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using numerology::MainNumber;
using numerology::ui::TF_Hauptanalyse;
using numerology::ui::TF_Haupttext;

namespace {

// The object names of the eight number check boxes. The first test labels field Zahl(i+1),
// computed with MainNumberAt(i), as BoxNames[i]. The list is therefore read as being in the same
// order as the fields. tickAll walks all eight.
const char* const BoxNames[] = {"Lebensaufgabenzahl", "Seelenzahl", "AeusserePersoenlichkeitszahl",
                                "Schicksalszahl",     "Machtzahl",  "Berufszahl",
                                "FarbenundMusik",     "Gesundheit"};

class MainAnalysis : public ::testing::Test {
protected:
    // The three members depend on each other in declaration order: state is built from
    // services.services and host from state, so members must stay in this order or a constructor
    // receives an object not yet built.
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};

    void SetUp() override {
        // The birth date 29.11.1965 is what the Datum label, the two Lebenszahl methods and the
        // cycle years of the printer-setup test are checked against.
        state.currentPerson =
            persons::TPerson("Anna", "Müller", platform::datetime::encodeDate(1965, 11, 29), "AMU",
                             persons::SexFemale);
        // Every legend and vibration switched on, so all sections have all their parts.
        auto& n = state.settings.numerologie;
        n = core::NumerologieSettings{};
    }
    // The window is not shown, so tests that need layout or child windows call show() themselves.
    // WA_DeleteOnClose is cleared so that closing the window never lets Qt delete an object the
    // returned unique_ptr still owns.
    std::unique_ptr<TF_Hauptanalyse> open() {
        auto window = std::make_unique<TF_Hauptanalyse>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    // The box is clicked only when its state differs from `on`. This drives the window through its
    // click handling, as a user would. A box already in the wanted state emits nothing, and no box
    // is toggled twice.
    static void tick(TF_Hauptanalyse& w, const char* name, bool on) {
        auto* box = w.findChild<QCheckBox*>(name);
        if (box->isChecked() != on)
            box->click();
    }
    static void tickAll(TF_Hauptanalyse& w, bool on) {
        for (const char* name : BoxNames)
            tick(w, name, on);
    }
    // The title of each module of the report, in report order, as a separate calculator
    // registers them.
    std::vector<std::string> expectedTitles(const std::array<bool, 8>& ticked) {
        // The expected titles come from a second calculator built on the same settings and person,
        // not from the window under test. MainReportRanges turns the eight ticks into key ranges
        // in report order. KeysIn lists their keys, and any key without a registered module is
        // skipped.
        numerology::TNumerologie num(state.settings, state.services);
        num.SetPerson(*state.currentPerson);
        numerology::RegisterMainAnalysisTexts(num);
        std::vector<std::string> titles;
        for (int key :
             numerology::KeysIn(numerology::MainReportRanges(ticked, state.settings.numerologie)))
            if (const texts::TextModule* m = num.Texts().Get(key))
                titles.push_back(m->Title);
        return titles;
    }
};

// std::erase removes every occurrence of each mark, so titles can be searched as plain text in the
// report.
std::string withoutMarks(std::string text) {
    std::erase(text, texts::BoldMark);
    std::erase(text, texts::UnderlineMark);
    return text;
}

// Each title occurs in `report` after the one before it.
void expectInOrder(const std::string& report, const std::vector<std::string>& titles) {
    // Each search starts just past the end of the previous match. Two equal titles therefore need
    // two occurrences, and a title found only before its predecessor fails. The ASSERT returns
    // only from this helper, so the calling test continues after a miss.
    std::size_t at = 0;
    for (const std::string& title : titles) {
        const std::size_t found = report.find(title, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << title;
        at = found + title.size();
    }
}

} // namespace

TEST_F(MainAnalysis, ShowsTheNumbersOfThePersonUnderBothMethods) {
    std::vector<QString> shownPerMethod;
    // Methods 0 and 1 are cast to core::NumerologyMethod. A fresh window and calculator are made
    // in each pass after the method is set, so both reckon with the method under test.
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        state.settings.general.lebenszahl = static_cast<core::NumerologyMethod>(method);
        auto window = open();
        numerology::TNumerologie num(state.settings, state.services);
        num.SetPerson(*state.currentPerson);
        QString all;
        for (int i = 0; i < 8; ++i) {
            const auto* field = window->findChild<QLineEdit*>(QString("Zahl%1").arg(i + 1));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(field->isReadOnly());
            // Each field is expected to hold a single leading space followed by DisplayText of the
            // matching main number.
            const std::string expected =
                " " + numerology::DisplayText(num.Numbers(), numerology::MainNumberAt(i));
            EXPECT_EQ(field->text().toStdString(), expected) << BoxNames[i];
            all += field->text();
        }
        // The eight field texts of one method are joined so that the two methods can be compared
        // as a whole after the loop.
        shownPerMethod.push_back(all);
        EXPECT_EQ(window->windowTitle(), "Numerologie Hauptanalyse");
        EXPECT_EQ(window->findChild<QLabel*>("Name")->text(), "für Anna Müller");
        EXPECT_EQ(window->findChild<QLabel*>("Datum")->text(), "29.11.1965");
        EXPECT_EQ(window->size(), QSize(592, 390));
        // Only the Lebenszahl is ticked at first; the square shows its number.
        EXPECT_EQ(window->NumberString(),
                  numerology::DisplayText(num.Numbers(), MainNumber::Lebenszahl));
        EXPECT_TRUE(window->findChild<QCheckBox*>("Lebensaufgabenzahl")->isChecked());
        EXPECT_FALSE(window->findChild<QCheckBox*>("Gesundheit")->isChecked());
    }
    // The two methods reckon the Lebenszahl differently for this birth date.
    EXPECT_NE(shownPerMethod[0], shownPerMethod[1]);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(MainAnalysis, TheReportHoldsTheTickedSectionsInReportOrder) {
    auto window = open();
    window->show();
    // The introduction is the Lebenszahl legend alone.
    const std::string intro = expectedTitles({true})[0];
    // `{true}` initialises the first element of the std::array<bool, 8> and value-initialises the
    // other seven to false. Only the Lebenszahl is ticked, and its first title is the introduction
    // searched in the memo.
    EXPECT_NE(window->findChild<QTextEdit*>("Memo1")->toPlainText().toStdString().find(intro),
              std::string::npos);

    tickAll(*window, true);
    // A local std::array<bool> is not initialised, so fill(true) is needed before it is used.
    std::array<bool, 8> all;
    all.fill(true);
    const std::vector<std::string> titles = expectedTitles(all);
    // The lower bound keeps the ordering check from passing on a near-empty title list, for
    // example when the texts failed to load.
    ASSERT_GE(titles.size(), 20u);
    const std::string report = withoutMarks(window->ReportText());
    expectInOrder(report, titles);
    // The Berufszahl comes before the Farb- und Musikzahl although its keys are higher.
    numerology::TNumerologie num(state.settings, state.services);
    num.SetPerson(*state.currentPerson);
    numerology::RegisterMainAnalysisTexts(num);
    const std::string beruf = num.Texts().Get(numerology::keys::Berufszahl)->Title;
    const std::string farbe = num.Texts().Get(numerology::keys::FarbMusikzahl)->Title;
    EXPECT_LT(report.find(beruf), report.find(farbe));
    saveWindowShot(*window, "Hauptanalyse");

    // Without the Lebenszahl, astrology and tarot never appear, whatever their switches.
    tick(*window, "Lebensaufgabenzahl", false);
    // After the Lebenszahl is unticked, ReportText is asked again, and neither the astrology title
    // nor the tarot title may be found in it.
    const std::string astro = num.Texts().Get(numerology::keys::LebenszahlAstrology)->Title;
    const std::string tarot = num.Texts().Get(numerology::keys::LebenszahlTarot)->Title;
    EXPECT_EQ(window->ReportText().find(astro), std::string::npos);
    EXPECT_EQ(window->ReportText().find(tarot), std::string::npos);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(MainAnalysis, OnlyTheLebenszahlWithAllSwitchesOffIsItsTextAlone) {
    // All four Lebenszahl sub-switches are turned off. The report should then be exactly the one
    // module composed alone over the single key range below.
    auto& n = state.settings.numerologie;
    n.lebenszahl_legende = n.lebenszahl_zahlenschwingung = n.lebenszahl_astrologisch =
        n.lebenszahl_tarot = false;
    auto window = open();
    numerology::TNumerologie num(state.settings, state.services);
    num.SetPerson(*state.currentPerson);
    // The register call returns the reduced Lebenszahl. The file name is expected to end in
    // laz<reduced>.txt under lebensau/sie.
    const unsigned reduced = numerology::RegisterMainAnalysisTexts(num).lebenszahl.reduced;
    std::string expected;
    texts::ComposeRange(num.Texts(), expected, numerology::keys::Lebenszahl,
                        numerology::keys::Lebenszahl, {true, true});
    const std::string file = "/lebensau/sie/laz" + std::to_string(reduced) + ".txt";
    EXPECT_TRUE(num.Texts().FileName(numerology::keys::Lebenszahl)->ends_with(file));
    EXPECT_EQ(window->ReportText(), expected);
}

TEST_F(MainAnalysis, TextsWindowsFollowTheTicksAndWarnWhenNothingIsTicked) {
    auto window = open();
    window->show();
    // The button opens the texts window as a child of the fake host. The host's child list is
    // where the test finds it.
    window->findChild<QPushButton*>("Anzeigen")->click();
    ASSERT_EQ(host.ChildrenOf<TF_Haupttext>().size(), 1u);
    TF_Haupttext* texts = host.ChildrenOf<TF_Haupttext>()[0];
    EXPECT_EQ(texts->windowTitle(), "Hauptanalyse Auswertungstexte");
    auto* memo = texts->findChild<QTextEdit*>("Memo1");
    const QString before = memo->toPlainText();
    EXPECT_FALSE(before.isEmpty());
    tick(*window, "Seelenzahl", true);
    // Ticking a box in the analysis window updates the open texts window at once. Adding the
    // Seelenzahl section lengthens the memo.
    EXPECT_GT(memo->toPlainText().size(), before.size());
    texts->resize(600, 500);
    saveWindowShot(*texts, "Haupttext");
    EXPECT_TRUE(services.dialogs.shown.empty());

    // With every box unticked, both the square's number string and the texts memo become empty
    // before the button is tried again.
    tickAll(*window, false);
    EXPECT_TRUE(window->NumberString().empty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    window->findChild<QPushButton*>("Anzeigen")->click();
    // Exactly one dialog is expected: the warning from this click, because the earlier steps
    // showed none.
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben keine Auswertung ausgewählt.\rWählen Sie eine aus, ansonsten Sie "
              "keine\rAuswertungstexte sehen werden.");
}

TEST_F(MainAnalysis, TextsWindowPrintsTheAnalysisWhoseReportItShows) {
    // Each print request draws the window's report on a recording canvas; a window that
    // is printing refuses to close.
    std::vector<std::size_t> textsDrawn;
    // Each print request builds its own recording canvas and job and prints the given window. It
    // then stores how many texts were drawn, so the entries of textsDrawn follow the order of the
    // prints.
    host.onPrint = [&](core::ui::TSuperForm& window) {
        fakes::RecordingCanvas canvas;
        printing::PrintJob job(canvas, state.settings, services.services);
        window.PrintReport(job, printing::ReportRanges{});
        textsDrawn.push_back(canvas.Texts().size());
    };
    auto first = open();
    first->findChild<QPushButton*>("Anzeigen")->click();
    TF_Haupttext* texts = host.ChildrenOf<TF_Haupttext>().at(0);
    first->findChild<QPushButton*>("Drucken")->click();
    // The print goes through the texts window, which should draw the same analysis that the
    // Drucken button printed.
    host.PrintWindow(*texts);
    ASSERT_EQ(textsDrawn.size(), 2u);
    EXPECT_GT(textsDrawn[0], 0u);
    EXPECT_EQ(textsDrawn[1], textsDrawn[0]) << "the texts window prints its analysis";

    // Its analysis closed, the texts window has nothing to print; a new analysis that
    // shows its report there is printed from then on.
    first.reset();
    host.PrintWindow(*texts);
    EXPECT_EQ(textsDrawn.back(), 0u);
    // The second window starts with the Lebenszahl ticked. Adding the Seelenzahl makes its report,
    // now printed through the old texts window, longer than the first print's.
    auto second = open();
    tick(*second, "Seelenzahl", true);
    host.PrintWindow(*texts);
    EXPECT_GT(textsDrawn.back(), textsDrawn[0]);
}

TEST_F(MainAnalysis, PrintsTitlePageAndReportIntoAPdfWithProgressMarks) {
    TempDir dir;
    auto window = open();
    tick(*window, "Seelenzahl", true);
    tick(*window, "Gesundheit", true);
    const std::string pdf = dir.file("hauptanalyse.pdf");
    kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services.services);
        window->PrintReport(job, printing::ReportRanges{});
    });
    EXPECT_TRUE(services.dialogs.shown.empty());
    // Ten progress marks in steps of 0.1 up to 1.0 are expected for one complete print.
    EXPECT_EQ(services.progress.fractions,
              (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
    // Every PDF file begins with the bytes "%PDF-", which shows the printer wrote a real file.
    ASSERT_EQ(TempDir::read(pdf).substr(0, 5), "%PDF-");
    // A title page and at least one page of report.
    EXPECT_GE(kdtest::PdfPages(pdf), 2);
    kdtest::SavePdfPictures(pdf, "Hauptanalyse-pdf");

    // Nothing ticked: an error box, and nothing printed.
    tickAll(*window, false);
    // The old marks are cleared so that the emptiness check below sees only this refused print.
    services.progress.fractions.clear();
    kdtest::PrintThroughPrinter(dir.file("leer.pdf"), [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services.services);
        window->PrintReport(job, printing::ReportRanges{});
        // When nothing is ticked, PrintReport returns before the job begins a document, so no page
        // is started.
        EXPECT_FALSE(job.DocumentStarted());
    });
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben keine Auswertung ausgewählt.\rWählen Sie mindestens eine aus.");
    EXPECT_TRUE(services.progress.fractions.empty());
}

TEST_F(MainAnalysis, PrinterSetupShowsTheYearsOfThePersonsCycles) {
    // Registering the numerology windows adds exactly one printer-setup step to the host. The step
    // is then applied to a dialog built here.
    numerology::ui::RegisterNumerologyWindows(host, host);
    ASSERT_EQ(host.printerSetupSteps.size(), 1u);
    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    dialog.SetPrintMode(printing::AllgemeinPage);
    dialog.AllowAllPages();
    host.printerSetupSteps[0](dialog);
    dialog.findChild<QRadioButton*>("jahr_zyklen")->click();
    // With cycle years chosen and the last cycle set to 3, the dialog's from and to fields are
    // computed from the birth year.
    dialog.findChild<QSpinBox*>("jahr_bis")->setValue(3);
    // Born in 1965: cycle 1 begins in 1965, cycle 3 ends in 1991.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("von")->text(), "1965");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("bis")->text(), "1991");
}

TEST(MainAnalysisCommand, OpensOneWindowAtATimeFromMenuAndToolbar) {
    MainWindowHarness harness;
    fakes::Services& fake = harness.fake;
    core::AppState& state = harness.state;
    core::ui::TF_Main& main = harness.main;
    // The windows are registered before any database or person exists, so the first checks see the
    // commands disabled.
    numerology::ui::RegisterNumerologyWindows(main, main);
    // Without a person the menu and the toolbar button are off.
    EXPECT_FALSE(main.command("Numerologie1")->isEnabled());
    EXPECT_FALSE(main.command("Speed_Numero")->isEnabled());

    state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
    state.currentPerson = persons::TPerson(
        "Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "KRO", persons::SexMale);
    // RefreshCommands is needed after the database and person are set. Without it the commands
    // keep the state they had at registration.
    main.RefreshCommands();
    ASSERT_TRUE(main.command("Hauptanalyse1")->isEnabled());
    ASSERT_TRUE(main.command("Speed_Numero")->isEnabled());

    // This counts the open main-analysis windows in the main window after each step.
    const auto openAnalyses = [&] { return harness.OpenWindows<TF_Hauptanalyse>().size(); };
    main.command("Hauptanalyse1")->trigger();
    EXPECT_EQ(openAnalyses(), 1u);
    // The toolbar command opens no second window while one analysis is open; the count stays at 1.
    main.command("Speed_Numero")->trigger();
    EXPECT_EQ(openAnalyses(), 1u);
    EXPECT_TRUE(main.command("Drucken1")->isEnabled());
    ASSERT_NE(main.LastChildOf<TF_Hauptanalyse>(), nullptr);
    // Help context 21 belongs to the main analysis. The partner window uses 33.
    EXPECT_EQ(main.LastChildOf<TF_Hauptanalyse>()->property("helpContext").toInt(), 21);
    main.CloseAllChildren();
    EXPECT_EQ(openAnalyses(), 0u);
}
