// The day analysis window offscreen, on texts of the test's own: the day number, square and
// text of the chosen day, the print settings it prepares, its printout, and the command
// of the main window that opens it.

#include "AnalysisWindowFixture.h"
#include "FixtureTexts.h"
#include "MainWindowHarness.h"
#include "PdfPictures.h"
#include "PrinterPdf.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_TageVar.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using numerology::ui::TF_TageVar;

namespace {

// A body about as long as the texts of the program (some 100 words in two paragraphs).
std::string DayBody(int k) {
    // The number k appears at the start and end of the body. The two paragraphs are split by \r\n,
    // like the program's texts.
    const std::string n = std::to_string(k);
    return "An einem Tag der Zahl " + n +
           " gelingt vor allem, was Geduld und einen ruhigen Blick braucht. Nehmen Sie sich "
           "Zeit fuer das, was Ihnen wirklich wichtig ist, und lassen Sie den Rest ruhen. "
           "Begonnenes fuehren Sie an diesem Tag leichter zu Ende als Neues. Wer mit Ihnen "
           "arbeitet, schaetzt Ihre Klarheit; sagen Sie offen, was Sie brauchen.\r\nDer Abend "
           "eignet sich fuer Gespraeche mit Menschen, die Ihnen nahestehen, und fuer einen "
           "Spaziergang, der den Kopf frei macht. Schreiben Sie abends auf, was der Tag Ihnen "
           "gezeigt hat: So erkennen Sie mit der Zeit, welche Tage der Zahl " +
           n + " Ihnen besonders liegen.";
}

// The base fixture provides dir, services, state and host.
class DayWindow : public AnalysisWindowFixture {
protected:
    void SetUp() override {
        // Day base 39 + 34 = 73: the day number of day d is (d + 1) reduced to 1 … 9.
        state.currentPerson =
            persons::TPerson("Anna", "Müller", platform::datetime::encodeDate(1965, 11, 29), "AMU",
                             persons::SexFemale);
        // One text per day number 1 … 9. The window's memo starts with the text after the \t1
        // marker, so the tests look for "Tageszahl k".
        for (int k = 1; k <= 9; ++k)
            kdtest::WriteFixtureText(dir, "gutschl/sie/gs" + std::to_string(k) + ".txt",
                                     "\\t1Tageszahl " + std::to_string(k) + "\r\n" + DayBody(k) +
                                         "\r\n");
        kdtest::WriteFixtureText(dir, "gutschl/sie/gse.txt",
                                 "\\t1Die Tageszahlen\r\nJeder Tag des Monats traegt fuer Sie eine "
                                 "Zahl von 1 bis 9.\r\n");
    }
    // The window is not shown here, so tests call show where they need it. WA_DeleteOnClose is off
    // so the unique_ptr alone owns it.
    std::unique_ptr<TF_TageVar> open() {
        auto window = std::make_unique<TF_TageVar>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    static QString memoText(TF_TageVar& w) {
        return w.findChild<QTextEdit*>("Memo1")->toPlainText();
    }
    static QString label(TF_TageVar& w, const char* name) {
        return w.findChild<QLabel*>(name)->text();
    }
};

} // namespace

TEST_F(DayWindow, OpensOnTodayAndFollowsTheChosenDay) {
    // The fake clock stands at 12 December 2026: day 12 gives 85, 13, 4.
    auto window = open();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Gute oder schlechte Tage");
    EXPECT_EQ(window->size(), QSize(515, 400));
    // Help context 31 matches the page 31.html checked in the command test.
    EXPECT_EQ(window->property("helpContext").toInt(), 31);
    EXPECT_EQ(label(*window, "Label3"), "Gute oder schlechte Tage");
    EXPECT_EQ(label(*window, "Label1"), "Wert:");
    EXPECT_EQ(window->date(), platform::datetime::encodeDate(2026, 12, 12));
    EXPECT_EQ(label(*window, "Label4"), "4");
    EXPECT_TRUE(memoText(*window).startsWith("Tageszahl 4"));
    // The Vedic square draws only the single day digit.
    EXPECT_EQ(window->Vedic().DigitString(), "4");
    saveWindowShot(*window, "TageVar");

    // Another day: number, text and square follow; the month and year do not matter.
    struct Case {
        int day, month, year;
        const char* number;
    } cases[] = {{7, 3, 2025, "8"}, {8, 7, 1999, "9"}, {9, 2, 2030, "1"}, {27, 6, 2024, "1"}};
    // Only the day enters the sum. Day 7 gives 73 + 7 = 80 → 8, and day 9 gives 82 → 10 → 1. Day
    // 27 gives 100 → 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        window->SetDate(platform::datetime::encodeDate(c.year, c.month, c.day));
        EXPECT_EQ(label(*window, "Label4"), c.number);
        EXPECT_TRUE(memoText(*window).startsWith(QString("Tageszahl ") + c.number));
        EXPECT_EQ(window->Vedic().DigitString(), c.number);
    }
    // Every day text exists, so no dialog appears.
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(DayWindow, NameAndBirthDateStandUnderTheHeading) {
    auto window = open();
    const QLabel* heading = window->findChild<QLabel*>("Label3");
    const QLabel* name = window->findChild<QLabel*>("Name");
    const QLabel* datum = window->findChild<QLabel*>("Datum");
    const int centre = heading->geometry().center().x();
    // A tolerance of one pixel allows for rounding when odd widths are centred.
    EXPECT_NEAR(name->geometry().center().x(), centre, 1);
    EXPECT_GT(name->y(), heading->y());
    // The heading is narrower than the name with the date plus 50 pixels: two lines.
    if (heading->width() < name->width() + 50) {
        EXPECT_EQ(name->text(), "für Anna Müller");
        EXPECT_EQ(datum->text(), "29.11.1965");
        EXPECT_NEAR(datum->geometry().center().x(), centre, 1);
        EXPECT_GT(datum->y(), name->y());
    } else {
        EXPECT_EQ(name->text(), "für Anna Müller 29.11.1965");
        EXPECT_TRUE(datum->text().isEmpty());
    }
}

TEST_F(DayWindow, PreparesTheDaysPageOfThePrintSettings) {
    auto window = open();
    window->SetDate(platform::datetime::encodeDate(2031, 4, 20));
    printing::ui::TF_DruckEinstellung dialog(state, services.dialogs);
    window->PreparePrintSettings(dialog);
    EXPECT_TRUE(dialog.pageAllowed(printing::TagePage));
    EXPECT_TRUE(dialog.pageAllowed(printing::TabellePage));
    EXPECT_FALSE(dialog.pageAllowed(printing::JahrPage));
    const printing::MonthYear april{4, 2031};
    // Both ends of the months range are set to the chosen month, April 2031.
    EXPECT_EQ(dialog.ranges().tage.months, (printing::MonthPair{april, april}));
    // The month combo boxes count from 0, so April is index 3.
    EXPECT_EQ(dialog.findChild<QComboBox*>("tage_vonmonat")->currentIndex(), 3);
    EXPECT_EQ(dialog.findChild<QComboBox*>("tage_bismonat")->currentIndex(), 3);
    for (const char* spin : {"tage_vonjahr", "tage_bisjahr"}) {
        const auto* year = dialog.findChild<QSpinBox*>(spin);
        EXPECT_EQ(year->value(), 2031) << spin;
        // The year range runs from the birth year 1965 to 1965 + 200 = 2165.
        EXPECT_EQ(year->minimum(), 1965) << spin;
        EXPECT_EQ(year->maximum(), 2165) << spin;
    }
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("tage_zyklen")->isEnabled());
}

TEST_F(DayWindow, PrintsTheChosenMonthsAndKeepsTheSettings) {
    auto window = open();
    const core::DruckerSettings before = state.settings.drucker;
    printing::ReportRanges ranges;
    // The range crosses a year boundary, December 1999 to March 2000.
    ranges.tage.months = {{12, 1999}, {3, 2000}};
    const std::string pdf = dir.file("tage.pdf");
    kdtest::PrintThroughPrinter(pdf, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, state.settings, services.services);
        window->PrintReport(job, ranges);
        // After PrintReport returns, the job has no document open.
        EXPECT_FALSE(job.DocumentStarted());
        // Inside the print job the left margin and font size are still the values from before.
        EXPECT_EQ(job.Settings().drucker.left, before.left);
        EXPECT_EQ(job.Settings().drucker.fontsize, before.fontsize);
    });
    // The program's printer settings are also unchanged after printing.
    EXPECT_EQ(state.settings.drucker.left, before.left);
    EXPECT_EQ(state.settings.drucker.right, before.right);
    EXPECT_EQ(state.settings.drucker.fontsize, before.fontsize);
    EXPECT_EQ(state.settings.drucker.zeilenabstand, before.zeilenabstand);
    // Printing writes no settings file into the test folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file("KALIDORA.INI")));
    // The title picture is not there yet; everything else is.
    EXPECT_TRUE(services.dialogs.shown.empty());
    ASSERT_EQ(TempDir::read(pdf).substr(0, 5), "%PDF-");
    kdtest::SavePdfPictures(pdf, "TageVar-pdf");
}

TEST_F(DayWindow, MissingTextsAreReportedAndTheNumberStillShows) {
    // All day texts are removed before the window opens.
    std::filesystem::remove_all(dir.file("dat/gutschl"));
    auto window = open();
    EXPECT_EQ(label(*window, "Label4"), "4");
    EXPECT_TRUE(memoText(*window).trimmed().isEmpty());
    // One dialog names the missing file gs4.txt of the day number shown.
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_NE(services.dialogs.shown[0].text.find("gs4.txt"), std::string::npos);
}

TEST(DayAnalysisCommand, TheMenuCommandOpensOneWindowWithItsHelpPage) {
    MainWindowHarness harness;
    core::AppState& state = harness.state;
    core::ui::TF_Main& main = harness.main;
    numerology::ui::RegisterNumerologyWindows(main, main);

    // A database and a person are set, and RefreshCommands then recomputes which commands are
    // enabled.
    state.currentDatabase = std::make_unique<persons::TDatenbank>(harness.fake.services);
    state.currentPerson = persons::TPerson(
        "Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "KRO", persons::SexMale);
    main.RefreshCommands();
    ASSERT_TRUE(main.command("GuteoderschlechteTageVar11")->isEnabled());

    const auto openWindows = [&] { return harness.OpenWindows<TF_TageVar>(); };
    main.command("GuteoderschlechteTageVar11")->trigger();
    main.command("GuteoderschlechteTageVar11")->trigger();
    // Triggering the command twice still leaves one window.
    ASSERT_EQ(openWindows().size(), 1u);
    EXPECT_EQ(openWindows()[0]->property("helpContext").toInt(), 31);
    // With a window open, the print command becomes available.
    EXPECT_TRUE(main.command("Drucken1")->isEnabled());
    main.CloseAllChildren();
    EXPECT_TRUE(openWindows().empty());

    // Its help page exists in the built help and the contents link to it.
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "help";
    EXPECT_TRUE(std::filesystem::exists(help / "31.html"));
    EXPECT_NE(TempDir::read((help / "index.html").string()).find("href=\"31.html\""),
              std::string::npos);
}
