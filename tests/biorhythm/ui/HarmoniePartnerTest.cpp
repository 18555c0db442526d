// The partner rhythm harmony on the texts of the build's dat/ folder: its harmony fields,
// bar charts and date, the text window, the double click into the chart window, the print
// settings, a printout, and the menu command that opens it.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "PdfPictures.h"
#include "ReadableTexts.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/PairHarmony.h"
#include "biorhythm/ui/BioWindows.h"
#include "biorhythm/ui/TF_Bio.h"
#include "biorhythm/ui/TF_BioPartnerTexte.h"
#include "biorhythm/ui/TF_HarmoniePartner.h"
#include "core/AppState.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "widgets/DateEdit.h"
#include "widgets/RichTextView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using biorhythm::ui::TF_Bio;
using biorhythm::ui::TF_BioPartnerTexte;
using biorhythm::ui::TF_HarmoniePartner;

namespace {

// Object names of the five harmony fields; the rounding test indexes the first four by curve
// number minus one, and the fifth holds the mean of those four.
const char* const Fields[] = {"KWert", "SWert", "GWert", "IWert", "DWert"};

// The birth gets a fraction of a day added, so it carries a time of day; the date can be passed in
// so that a test can give both partners the same day.
persons::TPerson Anna(double birth = platform::datetime::encodeDate(1985, 3, 14)) {
    return persons::TPerson("Anna", "Beispiel", birth + 0.35, "ABE", persons::SexFemale);
}

// Half a day is added to the birth here, unlike the other fixture person, so the two births never
// share a time of day even on the same date.
persons::TPerson Bernd(double birth = platform::datetime::encodeDate(1990, 7, 2)) {
    return persons::TPerson("Bernd", "Muster", birth + 0.5, "BMU", persons::SexMale);
}

// Builds a left-button double click at the widget's centre and delivers it with sendEvent, which
// runs the handler at once, so a window it opens can be checked on the next line without running
// the event loop.
void DoubleClick(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The members are built in declaration order, and each later one is given an earlier one: the fake
// services, then the state on those services, then the host on that state. The fixed date keeps
// every result independent of the clock.
class HarmoniePartner : public ::testing::Test {
protected:
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    TempDir dir;
    const double today = platform::datetime::encodeDate(2026, 12, 12);

    // Finds the named line edit among the window's children and returns its text as a std::string
    // for comparison.
    std::string Field(const QWidget& window, const char* name) {
        return window.findChild<QLineEdit*>(name)->text().toStdString();
    }
};

// With the same birth day both partners' curves coincide, so each of the five fields reads 100,0%
// in its padded form, and the mean equals each person's values.
TEST_F(HarmoniePartner, PartnersBornOnTheSameDayAgreeFully) {
    const double birth = platform::datetime::encodeDate(1980, 5, 5);
    TF_HarmoniePartner window(host, Bernd(birth), Anna(birth), today);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Rhythmenharmonie für Partner");
    EXPECT_EQ(window.property("helpContext").toInt(), 49);
    EXPECT_EQ(window.minimumSize(), QSize(600, 402));
    EXPECT_EQ(window.maximumSize(), QSize(600, 402));
    for (const char* field : Fields)
        EXPECT_EQ(Field(window, field), "   100,0%") << field;
    EXPECT_EQ(window.findChild<QLabel*>("person")->text(), "Bernd Muster");
    EXPECT_EQ(window.findChild<QLabel*>("person_datum")->text(), "05.05.1980");
    EXPECT_EQ(window.findChild<QLabel*>("partner")->text(), "Anna Beispiel");
    EXPECT_EQ(window.findChild<widgets::DateEdit*>("DateEdit1")->dateValue(), today);
    // Same values, so the mean chart shows them too.
    EXPECT_EQ(window.valuesA(), window.valuesB());
    EXPECT_EQ(window.valuesMean(), window.valuesA());
}

// Each expected field text is built with the same formatting function from CycleHarmony of curves
// 1 to 4; the fifth field must show the mean of those four values.
TEST_F(HarmoniePartner, ShowsHarmoniesRoundedAndBarsForTheDate) {
    TF_HarmoniePartner window(host, Anna(), Bernd(), today);
    window.show();
    double sum = 0;
    for (int curve = 1; curve <= 4; ++curve) {
        const double h = biorhythm::CycleHarmony(curve, Anna(), Bernd());
        sum += h;
        EXPECT_EQ(Field(window, Fields[curve - 1]), biorhythm::HarmonyFieldText(h));
    }
    EXPECT_EQ(Field(window, "DWert"), biorhythm::HarmonyFieldText(sum / 4));
    EXPECT_EQ(window.findChild<QWidget*>("PaintBox1")->size(), QSize(170, 145));
    EXPECT_EQ(window.findChild<QWidget*>("PaintBox1")->toolTip(), "Doppelklicken für Biorhythmus");
    saveWindowShot(window, "TF_HarmoniePartner");
    ExpectReadableTexts(window); // the curves' labels and values, Geist's yellow too

    // A date before Bernd's birth: his curves run backwards and still have bars.
    const double before = platform::datetime::encodeDate(1988, 2, 1);
    // Setting the date through the date edit must recompute the second person's bar values for
    // that date.
    window.findChild<widgets::DateEdit*>("DateEdit1")->setDateValue(before);
    EXPECT_EQ(window.date(), before);
    EXPECT_EQ(window.valuesB(), biorhythm::CurveValues(before, Bernd()));
    EXPECT_NE(window.valuesB(), biorhythm::DayValues{}) << "not all zero";
    const QImage shot = window.findChild<QWidget*>("PaintBox2")->grab().toImage();
    // Counts strongly saturated pixels, leaving out the leftmost 20 columns; more than 100 of them
    // show that coloured bars were drawn for a date before the birth.
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 20; x < shot.width(); ++x)
            coloured += QColor(shot.pixel(x, y)).saturation() > 200;
    EXPECT_GT(coloured, 100) << "the red, yellow, green and blue bars are drawn";
    saveWindowShot(window, "TF_HarmoniePartner_vor_Geburt");
    // Neither drawing nor recalculation may show a dialog.
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(HarmoniePartner, TheDateFieldTakesTypedDatesAndRefusesOnesThatDoNotExist) {
    TF_HarmoniePartner window(host, Anna(), Bernd(), today);
    window.show();
    // The window is made active and the date edit focused so that the simulated keys reach it;
    // selectAll makes the typed text replace the old date.
    QApplication::setActiveWindow(&window);
    auto* date = window.findChild<widgets::DateEdit*>("DateEdit1");
    date->setFocus();
    date->findChild<QLineEdit*>()->selectAll();
    // 1988 is a leap year, so 29 February is accepted, and the second person's values follow the
    // new date.
    QTest::keyClicks(date, "29.02.1988");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(window.date(), platform::datetime::encodeDate(1988, 2, 29));
    EXPECT_EQ(window.valuesB(), biorhythm::CurveValues(window.date(), Bernd()));
    EXPECT_TRUE(services.dialogs.shown.empty());

    date->findChild<QLineEdit*>()->selectAll();
    // 30 April exists but 31 April does not. The date edit must show one error dialog with that
    // message, keep the typed text, and leave the window's date unchanged rather than move it to
    // the last day of the month.
    QTest::keyClicks(date, "31.04.1988");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(services.dialogs.texts(),
              std::vector<std::string>{
                  "„31.04.1988“ ist kein gültiges Datum: Der Monat 04.1988 hat nur 30 Tage."});
    EXPECT_EQ(date->text(), "31.04.1988");
    EXPECT_NE(window.date(), platform::datetime::encodeDate(1988, 4, 30)) << "not moved";
}

TEST_F(HarmoniePartner, AuswertungFollowsTheSettingAndOpensTheTexts) {
    // The button's state comes from the settings flag, which is read again both when the window is
    // shown and when it receives an ActivationChange event.
    state.settings.einstellungen.bio_auswertungstexte = false;
    TF_HarmoniePartner window(host, Anna(), Bernd(), today);
    window.show();
    auto* auswertung = window.findChild<QPushButton*>("Auswertung");
    ASSERT_NE(auswertung, nullptr);
    EXPECT_FALSE(auswertung->isEnabled());
    EXPECT_EQ(auswertung->toolTip(), "Einstellung für Auswertung unter Optionen/Einstellungen");

    state.settings.einstellungen.bio_auswertungstexte = true;
    window.hide();
    window.show();
    ASSERT_TRUE(auswertung->isEnabled()) << "the setting is read again when shown";
    state.settings.einstellungen.bio_auswertungstexte = false;
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&window, &activation);
    EXPECT_FALSE(auswertung->isEnabled()) << "and when the window is activated";
    state.settings.einstellungen.bio_auswertungstexte = true;
    QApplication::sendEvent(&window, &activation);
    // Two clicks must create two separate text windows; the first one is checked for its title,
    // size and layout.
    auswertung->click();
    auswertung->click();
    const auto texts = host.ChildrenOf<TF_BioPartnerTexte>();
    ASSERT_EQ(texts.size(), 2u) << "each click opens a window of its own";
    TF_BioPartnerTexte& textWindow = *texts[0];
    EXPECT_EQ(textWindow.windowTitle(), "Biopartner Auswertungstexte");
    EXPECT_EQ(textWindow.width(), 480);
    auto* memo = textWindow.findChild<widgets::RichTextView*>("PlusMemo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_GT(memo->toPlainText().size(), 500);
    // The layout ties the text view to the window: it is 16 narrower and 72 lower than the window,
    // and the close button sits 32 above the bottom edge.
    EXPECT_EQ(memo->geometry().width(), 480 - 16);
    EXPECT_EQ(memo->geometry().height(), textWindow.height() - 72);
    auto* close = textWindow.findChild<QPushButton*>("Schliessen");
    EXPECT_EQ(close->y(), textWindow.height() - 32);
    EXPECT_TRUE(services.dialogs.shown.empty()) << "every text exists";
    saveWindowShot(textWindow, "TF_BioPartnerTexte");
}

// PaintBox3 holds the mean, which has no chart window. PaintBox2 belongs to the second person and
// PaintBox1 to the first, and the chart window that opens uses the month of the window's date
// (March here).
TEST_F(HarmoniePartner, DoubleClickOnAPersonsChartOpensItsChartWindow) {
    TF_HarmoniePartner window(host, Anna(), Bernd(), platform::datetime::encodeDate(2026, 3, 9));
    window.show();
    DoubleClick(window.findChild<QWidget*>("PaintBox3"));
    EXPECT_TRUE(host.ChildrenOf<TF_Bio>().empty()) << "the mean has no chart window";
    DoubleClick(window.findChild<QWidget*>("PaintBox2"));
    ASSERT_EQ(host.ChildrenOf<TF_Bio>().size(), 1u);
    EXPECT_EQ(host.ChildrenOf<TF_Bio>()[0]->person().FullName(), "Bernd Muster");
    EXPECT_EQ(host.ChildrenOf<TF_Bio>()[0]->month(), 3);
    DoubleClick(window.findChild<QWidget*>("PaintBox1"));
    ASSERT_EQ(host.ChildrenOf<TF_Bio>().size(), 2u);
    EXPECT_EQ(host.ChildrenOf<TF_Bio>()[1]->person().FullName(), "Anna Beispiel");
}

TEST_F(HarmoniePartner, PrintsTheMonthOfTheDateWithBothChartsAndTheTable) {
    TF_HarmoniePartner window(host, Bernd(), Anna(), platform::datetime::encodeDate(2026, 3, 9));
    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    // PreparePrintSettings fills the dialog's day range from the window's date, so both ends are
    // March 2026.
    window.PreparePrintSettings(dialog);
    const printing::TageRange range = dialog.ranges().tage;
    EXPECT_EQ(range.months.from, (printing::MonthYear{3, 2026}));
    EXPECT_EQ(range.months.to, (printing::MonthYear{3, 2026}));

    printing::ReportRanges ranges;
    ranges.tage = range;
    // The range is widened to March and April before printing, which accounts for the two months
    // in the page count below.
    ranges.tage.months.to = {4, 2026};
    const std::string pdf = dir.file("partner.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    int pages = 0;
    {
        platform::qt::QtCanvas canvas(printer);
        printing::PrintJob job(canvas, state.settings, services.services);
        window.PrintReport(job, ranges);
        pages = canvas.pageNumber();
    }
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GE(pages, 5) << "title, introduction, texts and two months";
    EXPECT_TRUE(services.dialogs.shown.empty());
    kdtest::SavePdfPictures(pdf, "HarmoniePartner");
}

TEST_F(HarmoniePartner, MenuCommandAsksForAPartnerAndKeepsOneWindow) {
    // RegisterBiorhythmWindows stores the menu commands in the host under their names, and
    // Partner1 is looked up and called from there.
    biorhythm::ui::RegisterBiorhythmWindows(host, host);
    ASSERT_TRUE(host.commands.count("Partner1"));
    state.currentPerson = Anna();
    host.commands["Partner1"]();
    // With only a current person, the command just asks the host for a partner and opens no
    // window.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RequirePartner"})) << "no partner: nothing";

    state.currentDatabase = std::make_unique<persons::TDatenbank>(services.services);
    state.currentPartner = &state.currentDatabase->AddPerson(Bernd());
    // A second call replaces the first window. Its deletion is deferred, so posted DeferredDelete
    // events must be processed before the children are counted.
    host.commands["Partner1"]();
    host.commands["Partner1"]();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto open = host.ChildrenOf<TF_HarmoniePartner>();
    ASSERT_EQ(open.size(), 1u) << "the older window was closed";
    EXPECT_EQ(open[0]->personA().FullName(), "Anna Beispiel");
    EXPECT_EQ(open[0]->personB().FullName(), "Bernd Muster");
    // The new window takes the current person and partner in that order, and the day of the fake
    // clock as its date.
    EXPECT_EQ(open[0]->date(), platform::datetime::dayOf(services.clock.now()));
}

} // namespace
