// The personal-year and personal-month windows on texts of their own: the cells of a cycle
// and of a year, a click on a value box showing its square and text, the cycle spin at its
// ends, the print settings they prepare, and the main window's commands that open them.

#include "AnalysisWindowFixture.h"
#include "FixtureTexts.h"
#include "MainWindowHarness.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/Numbers.h"
#include "numerology/TNumerologie.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_PersJahr.h"
#include "numerology/ui/TF_PersMonat.h"
#include "persons/TDatenbank.h"
#include "platform/DateTime.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using numerology::ui::TF_PersJahr;
using numerology::ui::TF_PersMonat;

namespace {

// A press and a release in the middle of `widget`, as a mouse click delivers them.
void click(QWidget* widget) {
    // ASSERT_NE may be used here because click returns void; on a null widget the test records a
    // failure and click returns before any event is sent.
    ASSERT_NE(widget, nullptr);
    // Both events go to the centre of the widget's own rect in local coordinates, and the same
    // point mapped to the screen is given as the global position.
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the button state after the event, so the press reports the left
        // button as held and the release reports none.
        QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent delivers the event at once, so the window has handled the whole click before
        // click returns and the test can check its state.
        QApplication::sendEvent(widget, &event);
    }
}

// Each test gets its own window host, state, data directory and dialog recorder from
// AnalysisWindowFixture; SetUp adds a person and the texts the windows read.
class PersonalWindows : public AnalysisWindowFixture {
protected:
    void SetUp() override {
        // The birth date gives the cycle and year numbers checked below: cycle 1 starts in 1970
        // and the month spin starts at 1970.
        state.currentPerson =
            persons::TPerson("Eva", "Sommer", platform::datetime::encodeDate(1970, 5, 14), "ESO",
                             persons::SexFemale);
        // A long text for every value a year or a month can have, titled by its compound.
        std::string body;
        // Sixty lines make each text longer than the memo field, so the scroll test below has room
        // to scroll.
        for (int line = 0; line < 60; ++line)
            body += "Eine Zeile Deutungstext, damit der Text laenger als das Feld ist.\r\n";
        // Compounds 1 to 99 cover every value a year or a month can take, so any click finds a
        // file whose title names its compound.
        for (unsigned c = 1; c <= 99; ++c)
            kdtest::WriteFixtureText(dir, "temporae/sie/" + fileOf(c),
                                     "\\t1Schwingung " + std::to_string(c) + "\r\n" + body);
    }
    static std::string fileOf(unsigned compound) {
        // The file name is built from the pair of the compound and its cross sum, in the same way
        // as for the values the windows show.
        return numerology::TemporaryFileName({compound, numerology::CrossSum(compound)});
    }
    static std::string text(QWidget& window, const QString& name) {
        auto* label = window.findChild<QLabel*>(name);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value; if the
        // label is missing the test fails and the helper returns an empty string.
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label ? label->text().toStdString() : std::string();
    }
    static std::string memoText(QWidget& window) {
        return window.findChild<QTextEdit*>("Memo1")->toPlainText().toStdString();
    }
    // The digits of a value text such as "25/7", as the square takes them.
    static int digitsOf(const std::string& value) {
        std::string digits;
        for (char c : value)
            if (c >= '0' && c <= '9')
                digits += c;
        // For "25/7" the loop keeps "257", so the result is 257.
        return std::stoi(digits);
    }
};

TEST_F(PersonalWindows, TheYearWindowShowsACycleAndTheTextOfTheClickedYear) {
    TF_PersJahr window(host);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Persönliches Jahr");
    EXPECT_EQ(window.size(), QSize(520, 393));
    // 29 is the help page that F1 opens for the year window; the commands test below checks the
    // same number.
    EXPECT_EQ(window.property("helpContext").toInt(), 29);
    EXPECT_EQ(text(window, "Label2"), "Eva Sommer 14.05.1970");
    // A cycle is nine years long, so cycle 1 of a person born in 1970 runs from 1970 to 1978.
    EXPECT_EQ(text(window, "Label5"), "1. Zyklus von 1970 bis 1978");
    // Label3 holds the note on age, which is shown only from cycle 10 on.
    EXPECT_FALSE(window.findChild<QLabel*>("Label3")->isVisible());

    const persons::TPerson& eva = *state.currentPerson;
    const auto yearOf = [&](int year) {
        return numerology::PersonalYearOf(eva, year, state.settings.general);
    };
    for (int k = 1; k <= 9; ++k) {
        // Cell k holds the year 1969 + k, so Jahr1 shows 1970 and Jahr9 shows 1978.
        EXPECT_EQ(text(window, QString("Jahr%1").arg(k)), std::to_string(1969 + k));
        EXPECT_EQ(text(window, QString("Wert%1").arg(k)),
                  numerology::PersonalValueText(yearOf(1969 + k)));
    }
    // The first year is selected and shown.
    EXPECT_EQ(window.SelectedCell(), 0);
    EXPECT_EQ(window.ShownValue(), text(window, "Wert1"));
    // The memo holds the text of the first year's compound before anything is clicked.
    EXPECT_NE(memoText(window).find("Schwingung " + std::to_string(yearOf(1970).compound)),
              std::string::npos);

    // A click on the fifth value shows the square and text of 1974.
    click(window.findChild<QLabel*>("Wert5"));
    // Wert5 is the fifth box, so the selected cell index is 4.
    EXPECT_EQ(window.SelectedCell(), 4);
    EXPECT_EQ(window.ShownValue(), numerology::PersonalValueText(yearOf(1974)));
    // The square takes the digits of the value text as one number, as digitsOf gives it.
    EXPECT_EQ(window.Vedic().Number(), digitsOf(numerology::PersonalValueText(yearOf(1974))));
    EXPECT_NE(memoText(window).find("Schwingung " + std::to_string(yearOf(1974).compound)),
              std::string::npos);
    // The picture of the window is saved after the click, so it shows a selected cell other than
    // the first.
    saveWindowShot(window, "pers-jahr");

    // The same value again changes nothing: the text keeps its place.
    QScrollBar* scroll = window.findChild<QTextEdit*>("Memo1")->verticalScrollBar();
    // The scroll check below would prove nothing if the text fit in the field, so this line makes
    // sure the text is longer than the field.
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    const std::string before = memoText(window);
    // Shape115 is the frame of the fifth cell, which is already selected; the memo keeps its text
    // and its scroll position.
    click(window.findChild<QFrame*>("Shape115"));
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_EQ(memoText(window), before);
    EXPECT_EQ(window.SelectedCell(), 4);
    // The dialog recorder is empty, so no error or message box came up.
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(PersonalWindows, TheCycleSpinRunsFromCycleOneToEighteen) {
    TF_PersJahr window(host);
    window.show();
    auto* spin = window.findChild<QSpinBox*>("Zyklus");
    ASSERT_NE(spin, nullptr);
    // Down from cycle 1 stays at cycle 1.
    spin->stepBy(-1);
    // The spin's lower end holds the cycle at 1.
    EXPECT_EQ(window.Cycle(), 1);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(text(window, "Label5"), "1. Zyklus von 1970 bis 1978");

    // Eight steps up from cycle 1 reach cycle 9, the last cycle before the age note appears.
    for (int i = 0; i < 8; ++i)
        spin->stepBy(1);
    EXPECT_EQ(window.Cycle(), 9);
    EXPECT_FALSE(window.findChild<QLabel*>("Label3")->isVisible());
    // Up from 9: cycle 10, shown as 1 with the note on the age.
    spin->stepBy(1);
    // Cycles 10 to 18 are shown on the spin as 1 to 9, so the spin reads (cycle − 1) mod 9 + 1.
    EXPECT_EQ(window.Cycle(), 10);
    EXPECT_EQ(spin->value(), 1);
    // Cycle 10 begins 9 × 9 = 81 years after 1970, in 2051, and runs to 2059.
    EXPECT_EQ(text(window, "Label5"), "1. Zyklus von 2051 bis 2059");
    EXPECT_EQ(text(window, "Jahr1"), "2051");
    EXPECT_TRUE(window.findChild<QLabel*>("Label3")->isVisible());
    // A change of cycle selects the first cell again.
    EXPECT_EQ(window.SelectedCell(), 0);

    // Twelve steps from cycle 10 would pass 18, so this also checks that the spin stops at its
    // upper end.
    for (int i = 0; i < 12; ++i)
        spin->stepBy(1);
    EXPECT_EQ(window.Cycle(), 18);
    EXPECT_EQ(spin->value(), 9);
    // Cycle 18 begins 17 × 9 = 153 years after 1970, in 2123, and ends in 2131.
    EXPECT_EQ(text(window, "Label5"), "9. Zyklus von 2123 bis 2131");
    // And down again across the run of nine.
    for (int i = 0; i < 9; ++i)
        spin->stepBy(-1);
    // Nine steps down from 18 reach 9; the spin reads 9 in both runs, and the age note is hidden
    // again.
    EXPECT_EQ(window.Cycle(), 9);
    EXPECT_EQ(spin->value(), 9);
    EXPECT_FALSE(window.findChild<QLabel*>("Label3")->isVisible());
}

TEST_F(PersonalWindows, TheMonthWindowShowsTheMonthsOfItsYear) {
    TF_PersMonat window(host);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Persönlicher Monat");
    EXPECT_EQ(window.size(), QSize(536, 408));
    EXPECT_EQ(window.property("helpContext").toInt(), 30);
    auto* spin = window.findChild<QSpinBox*>("Jahr");
    ASSERT_NE(spin, nullptr);
    // The fake clock says 2026.
    EXPECT_EQ(spin->value(), 2026);
    // The spin runs from the birth year, 1970, to 200 years later, 2170.
    EXPECT_EQ(spin->minimum(), 1970);
    EXPECT_EQ(spin->maximum(), 2170);
    EXPECT_EQ(text(window, "Monat3"), "März");

    const persons::TPerson& eva = *state.currentPerson;
    // A month's value comes from the personal year, the birth month and the month number.
    const auto monthOf = [&](int year, int month) {
        return numerology::PersonalMonthOf(
            numerology::PersonalYearOf(eva, year, state.settings.general), eva.Month(), month);
    };
    const auto expectYear = [&](int year) {
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(text(window, QString("Wert%1").arg(m)),
                      numerology::PersonalValueText(monthOf(year, m)))
                << year << " " << m;
    };
    expectYear(2026);
    EXPECT_EQ(window.SelectedCell(), 0);

    // May, the birth month: the text of its value.
    click(window.findChild<QFrame*>("Shape105"));
    // Shape105 is the frame of the fifth month, May, so the selected cell index is 4.
    const unsigned may = monthOf(2026, 5).compound;
    EXPECT_EQ(window.SelectedCell(), 4);
    EXPECT_EQ(window.ShownValue(), numerology::PersonalValueText(monthOf(2026, 5)));
    EXPECT_NE(memoText(window).find("Schwingung " + std::to_string(may)), std::string::npos);
    saveWindowShot(window, "pers-monat");

    // One step up moves to 2027, fills all twelve cells again and selects January.
    spin->stepBy(1);
    expectYear(2027);
    EXPECT_EQ(window.SelectedCell(), 0);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(PersonalWindows, PreparePrintSettingsOnTheirPagesAtTheirYears) {
    // The same dialog serves both windows, so the second block also checks that its call replaces
    // the pages the first call allowed.
    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    {
        TF_PersJahr window(host);
        window.PreparePrintSettings(dialog);
        EXPECT_TRUE(dialog.pageAllowed(printing::JahrPage));
        EXPECT_FALSE(dialog.pageAllowed(printing::MonatePage));
        EXPECT_FALSE(dialog.ranges().persJahr.cycles);
        // The years window starts at the current year, 2026 on the fake clock, and asks for single
        // years rather than cycles.
        EXPECT_EQ(dialog.ranges().persJahr.years, (printing::YearPair{2026, 2026}));
    }
    {
        TF_PersMonat window(host);
        // The month window passes on the year that its spin shows.
        window.findChild<QSpinBox*>("Jahr")->setValue(2030);
        window.PreparePrintSettings(dialog);
        EXPECT_TRUE(dialog.pageAllowed(printing::MonatePage));
        EXPECT_FALSE(dialog.pageAllowed(printing::JahrPage));
        EXPECT_EQ(dialog.ranges().monate.years, (printing::YearPair{2030, 2030}));
    }
}

TEST(PersonalWindowCommands, OpenOneWindowOfEachKind) {
    MainWindowHarness harness;
    core::ui::TF_Main& main = harness.main;
    numerology::ui::RegisterNumerologyWindows(main, main);

    // The commands are enabled for a database together with a current person, so both are set
    // before RefreshCommands.
    harness.state.currentDatabase = std::make_unique<persons::TDatenbank>(harness.fake.services);
    harness.state.currentPerson = persons::TPerson(
        "Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "KRO", persons::SexMale);
    main.RefreshCommands();
    for (const char* command : {"persnlichesJahr1", "persnlicherMonat1"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(main.command(command)->isEnabled());
        main.command(command)->trigger();
        // Each command is triggered twice, and the counts below show that the second trigger opens
        // no second window.
        main.command(command)->trigger();
    }
    EXPECT_EQ(harness.OpenWindows<TF_PersJahr>().size(), 1u);
    EXPECT_EQ(harness.OpenWindows<TF_PersMonat>().size(), 1u);
    EXPECT_EQ(main.LastChildOf<TF_PersJahr>()->property("helpContext").toInt(), 29);
    EXPECT_EQ(main.LastChildOf<TF_PersMonat>()->property("helpContext").toInt(), 30);
    // The windows are closed while the harness is still alive.
    main.CloseAllChildren();
}

} // namespace
