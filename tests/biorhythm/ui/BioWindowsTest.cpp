// The biorhythm windows on the texts of the build's dat/ folder: the chart window with its
// month, curves, mouse-over day and click, the bio year of one person and of a couple, and
// the main window's commands that open them.

#include "biorhythm/ui/BioWindows.h"

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "MainWindowHarness.h"
#include "ReadableTexts.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/BioReport.h"
#include "biorhythm/ui/TF_Bio.h"
#include "biorhythm/ui/TF_Biojahr.h"
#include "biorhythm/ui/TF_BiotagPartner.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtProgress.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "texts/Compose.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using biorhythm::ui::TF_Bio;
using biorhythm::ui::TF_Biojahr;
using biorhythm::ui::TF_BiotagPartner;

namespace {

// Object names of the five curve check boxes; the first test expects each one to be checked when
// the chart opens.
const char* const CurveBoxes[] = {"Koerper", "Seelen", "Geistes", "Intuitiv", "Durchschnitt"};

// Fixed test person whose birth on 14 March 1985 sets the chart's lowest year, 1985, and its
// earliest month, March 1985; the added fraction gives her birth a time within that day.
persons::TPerson Anna() {
    return persons::TPerson("Anna", "Beispiel", platform::datetime::encodeDate(1985, 3, 14) + 0.35,
                            "ABE", persons::SexFemale);
}

// Second person, born 2 July 1990, later than Anna, so the partner test expects any date before
// that day to move to his birth.
persons::TPerson Bernd() {
    return persons::TPerson("Bernd", "Muster", platform::datetime::encodeDate(1990, 7, 2) + 0.5,
                            "BMU", persons::SexMale);
}

// Members are built in declaration order: state is made from the fake services rooted in
// KD_PROGRAM_DIR, and the host from state. The host records each call the windows make, which the
// tests compare against.
class BioWindows : public ::testing::Test {
protected:
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};

    // Prints the window's report into a PDF file (into KD_SCREENSHOT_DIR when it is set, so
    // that its pages can be looked at) and returns the number of pages.
    int PrintToPdf(core::ui::TSuperForm& window, const printing::ReportRanges& ranges,
                   const std::string& name) {
        // When KD_SCREENSHOT_DIR is set the PDF is written there so it stays; otherwise it goes
        // into the fixture's temporary folder.
        const char* shots = std::getenv("KD_SCREENSHOT_DIR");
        const std::string path = (shots ? std::string(shots) : dir.path().string()) + "/" + name;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        // The canvas draws onto the printer; its page counter, read after PrintReport, is the page
        // count returned.
        platform::qt::QtCanvas canvas(printer);
        printing::PrintJob job(canvas, state.settings, services.services);
        window.PrintReport(job, ranges);
        EXPECT_TRUE(std::filesystem::exists(path));
        return canvas.pageNumber();
    }

    // Temporary folder for the PDFs when no screenshot folder is set.
    TempDir dir;

    // The report of the given bio-year modules as the windows compose it.
    std::string Composed(const std::vector<std::string>& names) {
        // The texts are read with the settings' text key, the same key the windows use, so the
        // composed result can match theirs exactly.
        texts::TNumTexts texts(services.files, services.dialogs,
                               state.settings.general.textschluessel);
        const auto folder = biorhythm::BioTextFolder::Of(state.programDir(), state.textFormTag());
        // Each module is numbered from 1 in the order given; ComposeRange below takes numbers 1 to
        // n, so the order of names is the order of the report.
        for (std::size_t i = 0; i < names.size(); ++i)
            texts.Add(folder.DayModule(names[i]), static_cast<int>(i) + 1);
        std::string buffer;
        // Title bold and underline come from the settings, as in the windows, so the test checks
        // only that the windows pick the right modules.
        texts::ComposeRange(texts, buffer, 1, static_cast<int>(names.size()),
                            {state.settings.einstellungen.titel_fett,
                             state.settings.einstellungen.titel_unterstreichen});
        return buffer;
    }
};

TEST_F(BioWindows, ChartOpensOnTheMonthOfTheDateWithEveryCurve) {
    TF_Bio window(host, Anna(), platform::datetime::encodeDate(2026, 12, 12));
    window.show();
    EXPECT_EQ(window.windowTitle(), "Biorhythmus Zyklen für Anna Beispiel");
    EXPECT_EQ(window.size(), QSize(466, 418));
    EXPECT_EQ(window.property("helpContext").toInt(), 44);
    auto* year = window.findChild<QSpinBox*>("SpinEdit1");
    auto* month = window.findChild<QComboBox*>("ComboBox1");
    ASSERT_TRUE(year && month);
    EXPECT_EQ(year->value(), 2026);
    // The year range runs from the birth year, 1985, to 200 years later: 1985 + 200 = 2185.
    EXPECT_EQ(year->minimum(), 1985);
    EXPECT_EQ(year->maximum(), 2185);
    EXPECT_EQ(month->currentText(), "Dezember");
    EXPECT_EQ(month->count(), 12);
    // December has 31 days, and the chart lays out one column per day.
    EXPECT_EQ(window.days(), 31);
    EXPECT_EQ(window.curveSet(), biorhythm::AllCurves);
    for (const char* name : CurveBoxes)
        EXPECT_TRUE(window.findChild<QCheckBox*>(name)->isChecked()) << name;
    // No day has been hovered yet, so the day label is still empty.
    EXPECT_TRUE(window.findChild<QLabel*>("Tag")->text().isEmpty());
    // The captions of the curves, Geist's yellow too, read on the window's grey; the
    // curves keep their colours.
    ExpectReadableTexts(window);
    EXPECT_NE(window.findChild<QCheckBox*>("Geistes")->palette().color(QPalette::WindowText),
              QColor(255, 255, 0));

    // Leap February; then the birth year keeps months before March out.
    year->setValue(2024);
    // Index 1 is February; 2024 is a leap year, so the chart shows 29 days.
    month->setCurrentIndex(1);
    EXPECT_EQ(window.days(), 29);
    year->setValue(1985);
    EXPECT_EQ(month->currentText(), "März") << "February 1985 lies before the birth month";

    window.findChild<QCheckBox*>("Seelen")->setChecked(false);
    // Unchecking the "Seelen" box clears only the bit of value 2 from the curve set.
    EXPECT_EQ(window.curveSet(), biorhythm::AllCurves & ~2);
}

TEST_F(BioWindows, MouseOverPicksTheDayAndAClickShowsItsBioYear) {
    TF_Bio window(host, Anna(), platform::datetime::encodeDate(2026, 12, 12));
    window.show();
    // Day 11 lies at 20 + 10 × 417 / 31 pixels.
    window.PaintBox1MouseMove(20 + 10 * 417 / 31 + 7);
    EXPECT_EQ(window.selectedDay(), 11);
    // grab() renders the window; the day label is checked only after this render.
    window.grab();
    EXPECT_EQ(window.findChild<QLabel*>("Tag")->text(), "11");
    saveWindowShot(window, "TF_Bio");
    // The click opens one bio year for Anna on the hovered day, 11 December 2026.
    window.PaintBox1Click();
    const std::vector<TF_Biojahr*> years = host.ChildrenOf<TF_Biojahr>();
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(years[0]->person().FullName(), "Anna Beispiel");
    EXPECT_EQ(years[0]->date(), platform::datetime::encodeDate(2026, 12, 11));

    // Right of the last day no day is selected, and a click does nothing.
    window.PaintBox1MouseMove(446);
    window.PaintBox1Click();
    // Still only the first AddChild: the click outside the days opened nothing and changed
    // nothing.
    EXPECT_EQ(host.calls, std::vector<std::string>{"AddChild biorhythm::ui::TF_Biojahr"});
    EXPECT_EQ(years[0]->date(), platform::datetime::encodeDate(2026, 12, 11));

    // "Drucken" asks the program to print this window.
    window.findChild<QPushButton*>("Drucken")->click();
    EXPECT_EQ(host.calls.back(), "Print biorhythm::ui::TF_Bio");

    // Bars with patterns.
    state.settings.einstellungen.kurven = false;
    state.settings.einstellungen.muster = true;
    window.PaintBox1MouseMove(30);
    window.grab();
    saveWindowShot(window, "TF_Bio_Balken");
}

TEST_F(BioWindows, ValuePanelStaysEmptyBeforeTheBirth) {
    // Born 14 March 1985: in March 1985 the days before the 14th have no values.
    TF_Bio window(host, Anna(), platform::datetime::encodeDate(1985, 3, 1));
    window.show();
    // x = 25 lies in day 1's column, 1 March 1985, which comes before the birth on the 14th.
    window.PaintBox1MouseMove(25);
    EXPECT_EQ(window.selectedDay(), 1);
    window.grab();
    EXPECT_TRUE(window.findChild<QLabel*>("Tag")->text().isEmpty());
}

TEST_F(BioWindows, ChartPrintSettingsTakeTheWindowsMonth) {
    TF_Bio window(host, Anna(), platform::datetime::encodeDate(2026, 5, 3));
    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    // The dialog takes the chart's month, May 2026, as both start and end, and allows the day
    // pages but not the bio-day pages.
    window.PreparePrintSettings(dialog);
    EXPECT_EQ(dialog.ranges().tage.months.from, (printing::MonthYear{5, 2026}));
    EXPECT_EQ(dialog.ranges().tage.months.to, (printing::MonthYear{5, 2026}));
    EXPECT_TRUE(dialog.pageAllowed(printing::TagePage));
    EXPECT_FALSE(dialog.pageAllowed(printing::BiotagePage));
}

TEST_F(BioWindows, BioYearShowsTheTextsOfTheBioDay) {
    TF_Biojahr window(host, Anna());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Biojahr");
    EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Anna Beispiel 14.03.1985");
    // Opened without a date: the birth date, bio day 1, the module "1.txt".
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), "1");
    // Bio day 1 uses only the module "1.txt", so the report must equal that module composed alone.
    EXPECT_EQ(window.ReportText(), Composed({"1.txt"}));
    EXPECT_FALSE(window.ReportText().empty());

    // Bio day 105: "104_113.txt" followed by "105_112.txt".
    const double day105 = platform::datetime::dayOf(Anna().BirthDateTime()) + 104 + 644 * 3;
    window.SetDate(day105);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), "105");
    EXPECT_EQ(window.ReportText(), Composed({"104_113.txt", "105_112.txt"}));
    saveWindowShot(window, "TF_Biojahr");

    // A date before the birth moves to the birth date.
    window.SetDate(platform::datetime::encodeDate(1980, 1, 1));
    // The date moves to the birth day without the birth's time fraction, which is why it equals
    // the plain encodeDate value.
    EXPECT_EQ(window.date(), platform::datetime::encodeDate(1985, 3, 14));
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), "1");
    EXPECT_TRUE(services.dialogs.shown.empty()) << "no warning, no missing module";

    // On paper: the title page, then the two months with their grids and texts.
    printing::ReportRanges ranges;
    // Two months, January and February 2026: the test expects at least the title page plus one
    // page per month.
    ranges.biotage.months = {{1, 2026}, {2, 2026}};
    EXPECT_GE(PrintToPdf(window, ranges, "Biojahr_Monate.pdf"), 3);
    ranges.biotage.singleDay = true;
    // With singleDay set, the test expects exactly two pages.
    EXPECT_EQ(PrintToPdf(window, ranges, "Biojahr_Tag.pdf"), 2);
    EXPECT_TRUE(services.dialogs.shown.empty());

    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    // The print settings take the window's date, 9 April 2026; for this window singleDay starts
    // off.
    window.SetDate(platform::datetime::encodeDate(2026, 4, 9));
    window.PreparePrintSettings(dialog);
    EXPECT_FALSE(dialog.ranges().biotage.singleDay);
    EXPECT_EQ(dialog.ranges().biotage.day, platform::datetime::encodeDate(2026, 4, 9));
    EXPECT_EQ(dialog.ranges().biotage.months.from.year, 2026);
}

TEST_F(BioWindows, PartnerWindowShowsTodayForBothAndKeepsAfterTheLaterBirth) {
    state.currentPerson = Anna();
    // The partner must live in the current database, since currentPartner points at the person
    // stored there.
    state.currentDatabase = std::make_unique<persons::TDatenbank>(services.services);
    persons::TPerson& partner = state.currentDatabase->AddPerson(Bernd());
    state.currentPartner = &partner;
    TF_BiotagPartner window(host);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Biojahr Partneranalyse");
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "Biotag Partneranalyse");
    // Opens on today (12.12.2026) with both persons' texts.
    EXPECT_EQ(window.date(), platform::datetime::encodeDate(2026, 12, 12));
    EXPECT_EQ(window.findChild<QLabel*>("Edit1")->text(), "Anna Beispiel");
    EXPECT_EQ(window.findChild<QLabel*>("Edit2")->text(), "Bernd Muster");
    const double today = platform::datetime::encodeDate(2026, 12, 12);
    // Both bio days are computed again here with BioDay and compared with the labels.
    EXPECT_EQ(window.findChild<QLabel*>("Label3")->text().toInt(),
              biorhythm::BioDay(today, Anna(), services.dialogs));
    EXPECT_EQ(window.findChild<QLabel*>("Label6")->text().toInt(),
              biorhythm::BioDay(today, Bernd(), services.dialogs));
    auto* memo2 = window.findChild<QWidget*>("Memo2");
    ASSERT_NE(memo2, nullptr);
    saveWindowShot(window, "TF_BiotagPartner");

    // Between the two births: the later birth (Bernd's), bio day 1 for him.
    window.SetDate(platform::datetime::encodeDate(1987, 6, 1));
    // 1 June 1987 is after Anna's birth but before Bernd's, so the later birth, 2 July 1990, is
    // used.
    EXPECT_EQ(window.date(), platform::datetime::encodeDate(1990, 7, 2));
    EXPECT_EQ(window.findChild<QLabel*>("Label6")->text(), "1");
    EXPECT_TRUE(services.dialogs.shown.empty());

    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    window.PreparePrintSettings(dialog);
    // Unlike the single bio year, the partner window starts its print settings on a single day.
    EXPECT_TRUE(dialog.ranges().biotage.singleDay);

    printing::ReportRanges ranges;
    ranges.biotage.months = {{3, 2026}, {3, 2026}};
    // One month, March 2026, still prints at least two pages.
    EXPECT_GE(PrintToPdf(window, ranges, "BiotagPartner_Monat.pdf"), 2);
    ranges.biotage.singleDay = true;
    EXPECT_GE(PrintToPdf(window, ranges, "BiotagPartner_Tag.pdf"), 2);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST(BioCommands, MenuOpensTheChartAndItsClickOpensOneBioYear) {
    MainWindowHarness harness;
    fakes::Services& fake = harness.fake;
    core::AppState& state = harness.state;
    core::ui::TF_Main& main = harness.main;
    // Registering adds the biorhythm commands to the main window; RefreshCommands runs after the
    // person and database are set, so "Zyklen1" is enabled.
    biorhythm::ui::RegisterBiorhythmWindows(main, main);
    state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
    state.currentPerson = Anna();
    main.RefreshCommands();

    const auto count = [&](const QMetaObject& kind) {
        // Pending deferred deletions are run first, so closed windows are gone before counting;
        // the exact meta-object match counts only that class.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->metaObject() == &kind)
                ++n;
        return n;
    };
    ASSERT_TRUE(main.command("Zyklen1")->isEnabled());
    main.command("Zyklen1")->trigger();
    main.command("Speed_Bio")->trigger();
    // Each of the two commands opens its own chart.
    EXPECT_EQ(count(TF_Bio::staticMetaObject), 2);
    TF_Bio* chart = nullptr;
    // The last chart in the sub-window list is the one used.
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (auto* w = qobject_cast<TF_Bio*>(sub->widget()))
            chart = w;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->month(), 12);
    chart->PaintBox1MouseMove(30);
    chart->PaintBox1Click();
    // 4 × 417 / 31 = 53 in integer division, so day 5 starts at x = 73; x = 80 is inside it, so
    // this click is on 5 December.
    chart->PaintBox1MouseMove(20 + 4 * 417 / 31 + 7);
    chart->PaintBox1Click();
    EXPECT_EQ(count(TF_Biojahr::staticMetaObject), 1) << "the second click updates the first";
    TF_Biojahr* year = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (auto* w = qobject_cast<TF_Biojahr*>(sub->widget()))
            year = w;
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->date(), platform::datetime::encodeDate(2026, 12, 5));
    main.CloseAllChildren();
    // After CloseAllChildren, the count also runs the deferred deletions, so no chart is left.
    EXPECT_EQ(count(TF_Bio::staticMetaObject), 0);
}

} // namespace
