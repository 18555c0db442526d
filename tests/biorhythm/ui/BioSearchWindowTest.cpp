// The biorhythm evaluation window and its range dialog, offscreen: the period fields, the
// searches behind "&Berechne", "Drucken" only with rows, the dialog's bounds, the printout
// of the search that found the rows, and the command that opens the window.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "ModalHelper.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "biorhythm/BioSearch.h"
#include "biorhythm/ui/BioWindows.h"
#include "biorhythm/ui/SearchResultModel.h"
#include "biorhythm/ui/TF_BioAuswertungOption.h"
#include "biorhythm/ui/TF_Bioauswertungen.h"
#include "core/AppState.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using biorhythm::ui::TF_Bioauswertungen;
using biorhythm::ui::TF_BioAuswertungOption;

namespace {

// Born 14 March 1985 at day fraction 0.35, female. This gives the window its birth-month and
// birth-year bounds.
persons::TPerson Anna() {
    return persons::TPerson("Anna", "Beispiel", platform::datetime::encodeDate(1985, 3, 14) + 0.35,
                            "ABE", persons::SexFemale);
}

// Each test gets its own window for Anna on fake services. The window is shown in SetUp, before
// any widget is used.
class SearchWindow : public ::testing::Test {
protected:
    fakes::Services services;
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    TF_Bioauswertungen window{host, Anna()};

    void SetUp() override { window.show(); }

    // Finds a child widget by object name. A missing child fails the test with its name, but null
    // is still returned, so callers that dereference it will crash.
    template <class W> W* child(const char* name) {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Sets the end fields first and the start fields second. The window adjusts one bound when the
    // other changes (see PeriodFieldsKeepTheBirthMonthAndTheOrder), so the resulting period
    // depends on this order.
    void SetPeriod(int fromMonth, int fromYear, int toMonth, int toYear) {
        child<QSpinBox>("SpinEdit2")->setValue(toYear);
        child<QComboBox>("ComboBox2")->setCurrentIndex(toMonth - 1);
        child<QSpinBox>("SpinEdit1")->setValue(fromYear);
        child<QComboBox>("ComboBox1")->setCurrentIndex(fromMonth - 1);
    }
    // The month comboboxes are zero-based, hence +1.
    printing::MonthPair Period() {
        return {{child<QComboBox>("ComboBox1")->currentIndex() + 1,
                 child<QSpinBox>("SpinEdit1")->value()},
                {child<QComboBox>("ComboBox2")->currentIndex() + 1,
                 child<QSpinBox>("SpinEdit2")->value()}};
    }
    int Rows() { return child<QTableView>("StringGrid1")->model()->rowCount(); }
    bool PrintEnabled() { return child<QPushButton>("Drucken")->isEnabled(); }
};

// The window opens on the fake clock's month. Both year fields allow 1985, the birth year, up to
// 2185. "Auswahl" is enabled only once RadioButton2 is chosen.
TEST_F(SearchWindow, OpensOnTodaysMonthReadyForCriticalDays) {
    EXPECT_EQ(window.windowTitle(), "Biorhythmus Auswertungen");
    EXPECT_EQ(window.property("helpContext").toInt(), 51);
    EXPECT_EQ(window.size(), QSize(450, 480));
    EXPECT_EQ(window.minimumSize(), QSize(450, 300));
    EXPECT_EQ(window.maximumSize(), QSize(450, 1024));
    EXPECT_EQ(child<QLabel>("Label4")->text(), "Biorhythmus Auswertungen");
    EXPECT_EQ(child<QLabel>("Label5")->text(), "Anna Beispiel 14.03.1985");
    // The fake clock says 12.12.2026.
    EXPECT_EQ(Period(), (printing::MonthPair{{12, 2026}, {12, 2026}}));
    for (const char* year : {"SpinEdit1", "SpinEdit2"}) {
        EXPECT_EQ(child<QSpinBox>(year)->minimum(), 1985);
        EXPECT_EQ(child<QSpinBox>(year)->maximum(), 2185);
    }
    EXPECT_EQ(child<QComboBox>("ComboBox1")->count(), 12);
    EXPECT_TRUE(child<QRadioButton>("RadioButton1")->isChecked());
    QComboBox* count = child<QComboBox>("ComboBox3");
    EXPECT_EQ(count->currentIndex(), 0);
    EXPECT_EQ(count->count(), 4);
    EXPECT_EQ(count->itemText(3), "dreifach");
    EXPECT_FALSE(child<QPushButton>("Auswahl")->isEnabled());
    EXPECT_FALSE(PrintEnabled());
    QTableView* table = child<QTableView>("StringGrid1");
    EXPECT_EQ(Rows(), 0);
    QStringList headings;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        headings << table->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Datum", "Körper", "Seelen", "Geist", "Intuitiv", "Mittel"}));
    for (const biorhythm::ValueRange& range : window.filter())
        EXPECT_EQ(range, (biorhythm::ValueRange{true, 0, 0}));

    child<QRadioButton>("RadioButton2")->setChecked(true);
    EXPECT_TRUE(child<QPushButton>("Auswahl")->isEnabled());

    // Only the height changes, between 300 and 1024, and the table follows it.
    window.resize(600, 700);
    EXPECT_EQ(window.size(), QSize(450, 700));
    EXPECT_EQ(table->geometry().bottom(), 700 - 8 - 1);
}

TEST_F(SearchWindow, PeriodFieldsKeepTheBirthMonthAndTheOrder) {
    // The start of January 1985 lies before the birth month, so it is raised to March 1985.
    SetPeriod(1, 1985, 6, 1985);
    EXPECT_EQ(Period(), (printing::MonthPair{{3, 1985}, {6, 1985}}));
    // An end moved before the start takes the start back with it.
    SetPeriod(5, 1990, 8, 1992);
    // Moving the end year to 1988, before the start year 1990, pulls the start year along. Moving
    // the end month to February, before May, then pulls the start month too.
    child<QSpinBox>("SpinEdit2")->setValue(1988);
    EXPECT_EQ(Period(), (printing::MonthPair{{5, 1988}, {8, 1988}}));
    child<QComboBox>("ComboBox2")->setCurrentIndex(1);
    EXPECT_EQ(Period(), (printing::MonthPair{{2, 1988}, {2, 1988}}));
    // The end in the birth year before the birth month.
    child<QSpinBox>("SpinEdit2")->setValue(1985);
    EXPECT_EQ(Period(), (printing::MonthPair{{3, 1985}, {3, 1985}}));
}

// A critical-days search in March 1985 lists the birth date first, with all five values at 0. The
// next row is 28 March, 14 days later, when the second curve is back at 0.
TEST_F(SearchWindow, BerechneListsTheDaysAndDruckenFollowsTheRows) {
    SetPeriod(3, 1985, 3, 1985);
    child<QPushButton>("Berechne")->click();
    ASSERT_GT(Rows(), 0);
    QAbstractItemModel* model = child<QTableView>("StringGrid1")->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), "14.03.1985") << "the birth date first";
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(model->index(0, c).data().toString(), "0");
    EXPECT_EQ(model->index(1, 0).data().toString(), "28.03.1985") << "day 14: Seele at 0";
    EXPECT_TRUE(PrintEnabled());
    window.grab();
    saveWindowShot(window, "TF_Bioauswertungen");

    // "Drucken" asks the program to print this window.
    child<QPushButton>("Drucken")->click();
    EXPECT_EQ(host.calls.back(), "Print biorhythm::ui::TF_Bioauswertungen");

    // A search without results empties the table and disables "Drucken" again; Return
    // runs "&Berechne" as well.
    child<QComboBox>("ComboBox3")->setCurrentIndex(3); // "dreifach"
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(child<QComboBox>("ComboBox3"), &enter);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(PrintEnabled());
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(SearchWindow, ALongSearchStopsAt9999RowsWithItsMessage) {
    // A period from March 1985 to December 2185 stops at MaxSearchRows and shows the limit message
    // once. The rows found so far can still be printed, and the busy counter returns to 0.
    SetPeriod(3, 1985, 12, 2185);
    child<QPushButton>("Berechne")->click();
    EXPECT_EQ(Rows(), biorhythm::MaxSearchRows);
    EXPECT_EQ(services.dialogs.texts(), std::vector<std::string>{biorhythm::SearchLimitMessage});
    EXPECT_TRUE(PrintEnabled()) << "the rows found so far can be printed";
    EXPECT_EQ(services.progress.busyDepth, 0);
}

TEST_F(SearchWindow, AuswahlKeepsTypedBoundsAndTakesThemOnlyOnOk) {
    child<QRadioButton>("RadioButton2")->setChecked(true);
    bool shown = false;
    // The callback runs when the modal dialog opens, so that the test can drive it while the click
    // below waits.
    whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<TF_BioAuswertungOption*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Bioauswertung: Spezifische Werte");
        EXPECT_EQ(dialog->findChild<QCheckBox*>("CheckBox5")->text(), "Mittelkurve zwischen");
        EXPECT_EQ(dialog->findChild<QSpinBox*>("koerpervon")->minimum(), -100);
        EXPECT_EQ(dialog->findChild<QSpinBox*>("koerperbis")->maximum(), 100);
        // Typed as a user types, field after field: 50 … 100, then the upper bound
        // retyped as 80. No bound moves the other, also not halfway through a number.
        const auto typeInto = [&](const char* name, const char* text) {
            auto* field = dialog->findChild<QSpinBox*>(name);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        };
        typeInto("koerpervon", "50");
        typeInto("koerperbis", "100");
        typeInto("koerperbis", "80");
        typeInto("mittelvon", "-20");
        typeInto("mittelbis", "-5");
        EXPECT_EQ(dialog->findChild<QSpinBox*>("koerpervon")->value(), 50);
        EXPECT_EQ(dialog->findChild<QSpinBox*>("koerperbis")->value(), 80);
        EXPECT_EQ(dialog->findChild<QSpinBox*>("mittelvon")->value(), -20);
        // Turning CheckBox2 off marks the second range, index 1, as unused. Index 0 holds the
        // first pair of bounds and index 4 the average.
        dialog->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
        dialog->grab();
        saveWindowShot(*dialog, "TF_BioAuswertungOption");
        dialog->findChild<QPushButton*>("Ok")->click();
    });
    child<QPushButton>("Auswahl")->click();
    ASSERT_TRUE(shown);
    const biorhythm::ValueFilter taken = window.filter();
    EXPECT_EQ(taken[0], (biorhythm::ValueRange{true, 50, 80}));
    EXPECT_FALSE(taken[1].used);
    EXPECT_EQ(taken[4], (biorhythm::ValueRange{true, -20, -5}));
    EXPECT_TRUE(services.dialogs.shown.empty());

    // Changes cancelled (here with Escape's reject) leave the ranges as they were.
    whenModalShown([&](QWidget* modal) {
        modal->findChild<QSpinBox*>("geistesvon")->setValue(-90);
        modal->findChild<QCheckBox*>("CheckBox2")->setChecked(true);
        qobject_cast<QDialog*>(modal)->reject();
    });
    child<QPushButton>("Auswahl")->click();
    EXPECT_EQ(window.filter(), taken);
}

TEST_F(SearchWindow, AuswahlRefusesALowerBoundAboveTheUpperOneAndStaysOpen) {
    child<QRadioButton>("RadioButton2")->setChecked(true);
    bool stayedOpen = false;
    whenModalShown([&](QWidget* modal) {
        // Focus belongs to the active window; on a busy machine the dialog may not be active
        // yet when it is first shown.
        modal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        // Unchecks every range except the third, so that the only warning comes from its bounds
        // being 60 above 30.
        for (const char* other : {"CheckBox1", "CheckBox2", "CheckBox4", "CheckBox5"})
            modal->findChild<QCheckBox*>(other)->setChecked(false);
        auto* geistesvon = modal->findChild<QSpinBox*>("geistesvon");
        auto* geistesbis = modal->findChild<QSpinBox*>("geistesbis");
        geistesbis->setFocus();
        geistesbis->selectAll();
        QTest::keyClicks(geistesbis, "30");
        geistesvon->setFocus();
        geistesvon->selectAll();
        QTest::keyClicks(geistesvon, "60");
        QTest::keyClick(geistesvon, Qt::Key_Return); // Enter presses "Ok"
        // Enter presses "Ok". The dialog refuses, shows a warning, stays visible and puts the
        // focus back on the lower bound.
        stayedOpen = modal->isVisible();
        EXPECT_EQ(geistesvon->value(), 60);
        EXPECT_EQ(geistesbis->value(), 30);
        EXPECT_TRUE(geistesvon->hasFocus()) << "the bound to correct";
        saveWindowShot(*modal, "TF_BioAuswertungOption_refused");
        // Retyping the upper bound as 75 makes the pair valid, so this "Ok" closes the dialog with
        // {true, 60, 75}.
        geistesbis->selectAll();
        QTest::keyClicks(geistesbis, "75");
        modal->findChild<QPushButton*>("Ok")->click();
    });
    child<QPushButton>("Auswahl")->click();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Geisteskurve: Der erste Wert (60) liegt über dem zweiten (30).\r\nBitte einen "
              "ersten Wert eingeben, der nicht größer als der zweite ist.");
    EXPECT_EQ(window.filter()[2], (biorhythm::ValueRange{true, 60, 75}));
    // The search runs with the ranges as typed.
    SetPeriod(3, 1985, 12, 1985);
    child<QPushButton>("Berechne")->click();
    auto* grid = child<QTableView>("StringGrid1");
    ASSERT_GT(Rows(), 0);
    // Column 3 holds the third curve's value, which must lie inside the typed range for every row
    // found.
    for (int row = 0; row < Rows(); ++row) {
        const int geist = grid->model()->index(row, 3).data().toInt();
        EXPECT_GE(geist, 60);
        EXPECT_LE(geist, 75);
    }
}

TEST_F(SearchWindow, PrintsTheSearchThatFoundTheRowsNotWhatTheControlsShowNow) {
    SetPeriod(3, 1985, 6, 1985);
    child<QComboBox>("ComboBox3")->setCurrentIndex(1); // "einfach"
    child<QPushButton>("Berechne")->click();
    const int rows = Rows();
    ASSERT_GT(rows, 0);
    // Changed after the search: the printout still describes the search.
    child<QComboBox>("ComboBox3")->setCurrentIndex(2);
    SetPeriod(1, 2000, 1, 2001);

    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, state.settings, services.services);
    window.PrintReport(job, printing::ReportRanges{});
    EXPECT_NE(canvas.FindText("einfach kritische Werte (0%) zwischen März 1985 und Juni 1985"),
              nullptr);
    EXPECT_NE(canvas.FindText("Auswertung zu Biorhythmus für Anna Beispiel"), nullptr);

    // On paper, into KD_SCREENSHOT_DIR when it is set.
    const char* shots = std::getenv("KD_SCREENSHOT_DIR");
    TempDir dir;
    SetPeriod(3, 1985, 12, 1987);
    child<QComboBox>("ComboBox3")->setCurrentIndex(0);
    child<QPushButton>("Berechne")->click();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(
        (shots ? std::string(shots) : dir.path().string()) + "/Bioauswertung.pdf"));
    platform::qt::QtCanvas pdf(printer);
    printing::PrintJob pdfJob(pdf, state.settings, services.services);
    window.PrintReport(pdfJob, printing::ReportRanges{});
    EXPECT_GT(pdf.pageNumber(), 1);

    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    // The print settings dialog allows the general and table pages for this window, but not the
    // day page.
    window.PreparePrintSettings(dialog);
    EXPECT_TRUE(dialog.pageAllowed(printing::AllgemeinPage));
    EXPECT_TRUE(dialog.pageAllowed(printing::TabellePage));
    EXPECT_FALSE(dialog.pageAllowed(printing::TagePage));
}

// Registers the commands on the fake host. "Auswertungen1" does nothing without a current person;
// with Anna set as current, it opens exactly one window for her.
TEST(SearchCommand, OpensAnEvaluationOfTheCurrentPerson) {
    fakes::Services services;
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    biorhythm::ui::RegisterBiorhythmWindows(host, host);
    ASSERT_TRUE(host.commands.count("Auswertungen1"));
    host.commands["Auswertungen1"]();
    EXPECT_TRUE(host.calls.empty()) << "no current person, no window";
    state.currentPerson = Anna();
    host.commands["Auswertungen1"]();
    const auto open = host.ChildrenOf<TF_Bioauswertungen>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->person().FullName(), "Anna Beispiel");
}

} // namespace
