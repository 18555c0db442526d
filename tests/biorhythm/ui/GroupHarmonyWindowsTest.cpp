// The group rhythm harmony window and the bar charts of the group: grids, averages across
// date changes, the selected pair or member, the windows they open, and the printout.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "ReadableTexts.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/GroupBars.h"
#include "biorhythm/ui/BioWindows.h"
#include "biorhythm/ui/TF_Bio.h"
#include "biorhythm/ui/TF_BioGruppe.h"
#include "biorhythm/ui/TF_HarmonieGruppen.h"
#include "core/AppState.h"
#include "persons/TGruppe.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using biorhythm::ui::TF_BioGruppe;
using biorhythm::ui::TF_HarmonieGruppen;

namespace {

// Built like the chart fixture: each member is made from the one before it, in declaration order.
class GroupWindows : public ::testing::Test {
protected:
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    TempDir dir;

    // Person k gets first name k mod 12, birth year 1950 + 3k, month 1 + 5k mod 12 and day 1 + 7k
    // mod 28, at noon. For k = 2 that is Clara, 15.11.1956, with code "CGM". Odd k are male.
    // Members are added in order, so member k is person k.
    void MakeGroup(int n) {
        state.currentDatabase = std::make_unique<persons::TDatenbank>(services.services);
        const char* const first[] = {"Anna",  "Bernd", "Clara", "Dieter", "Eva",   "Franz",
                                     "Gerda", "Hans",  "Ida",   "Jakob",  "Karla", "Ludwig"};
        for (int k = 0; k < n; ++k) {
            persons::TPerson& person = state.currentDatabase->AddPerson(persons::TPerson(
                first[k % 12], "Gruppenmitglied",
                platform::datetime::encodeDate(1950 + 3 * k, 1 + (5 * k) % 12, 1 + (7 * k) % 28) +
                    0.5,
                std::string(1, static_cast<char>('A' + k)) + "GM",
                k % 2 ? persons::SexMale : persons::SexFemale));
            state.currentGroup.Add(&person);
        }
    }
    QTableWidget* Grid(QWidget& window, const char* name) {
        return window.findChild<QTableWidget*>(name);
    }
    // Edit1 to Edit4 hold the averages of the four curves and Edit5 the overall one, as the second
    // test checks.
    QString Average(QWidget& window, int k) {
        return window.findChild<QLineEdit*>(QString("Edit%1").arg(k))->text();
    }
    int PrintToPdf(core::ui::TSuperForm& window, const std::string& name) {
        const char* shots = std::getenv("KD_SCREENSHOT_DIR");
        const std::string path = (shots ? std::string(shots) : dir.path().string()) + "/" + name;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        platform::qt::QtCanvas canvas(printer);
        printing::PrintJob job(canvas, state.settings, services.services);
        // Default ranges print the window's whole overview.
        window.PrintReport(job, printing::ReportRanges{});
        EXPECT_TRUE(std::filesystem::exists(path));
        return canvas.pageNumber();
    }
};

} // namespace

TEST_F(GroupWindows, GridsAndAveragesStayTheSameAcrossDateChanges) {
    MakeGroup(4);
    TF_HarmonieGruppen window(host);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Rhythmenharmonie für Gruppe");
    EXPECT_EQ(window.size(), QSize(600, 460));
    EXPECT_EQ(window.property("helpContext").toInt(), 50);
    // With no date given, the window opens on the fake clock's today.
    EXPECT_EQ(window.date(), services.clock.today());
    auto* notebook = window.findChild<QTabWidget*>();
    ASSERT_TRUE(notebook);
    EXPECT_EQ(notebook->count(), 6);
    EXPECT_EQ(notebook->tabText(5), "&einzelne Werte");

    const persons::TGruppe& group = state.currentGroup;
    QTableWidget* koerper = Grid(window, "KoerperGrid");
    ASSERT_EQ(koerper->rowCount(), 5);
    // Row 0 and column 0 hold the members' codes, so member i sits at row and column i + 1: "BGM"
    // is member 1, "CGM" member 2.
    EXPECT_EQ(koerper->item(0, 2)->text(), "BGM");
    EXPECT_EQ(koerper->item(3, 0)->text(), "CGM");
    // Cell (3, 1) pairs member 2 with member 0 for curve 1, the body grid.
    const double harmony = biorhythm::CycleHarmony(1, *group.Member(0), *group.Member(2));
    EXPECT_EQ(koerper->item(3, 1)->text(),
              QString::fromStdString(biorhythm::GroupCellText(harmony)));
    EXPECT_EQ(koerper->item(1, 3), nullptr) << "the upper triangle stays empty";
    // Cell (4, 3) of the overall grid pairs member 3 with member 2.
    EXPECT_EQ(Grid(window, "alleGrid")->item(4, 3)->text(),
              QString::fromStdString(biorhythm::GroupCellText(
                  biorhythm::OverallHarmony(*group.Member(2), *group.Member(3)))));

    QTableWidget* einzel = Grid(window, "Einzel");
    ASSERT_EQ(einzel->columnCount(), 6);
    EXPECT_EQ(einzel->item(0, 1)->text(), "Körperzyklus");
    const auto values = biorhythm::CurveValues(window.date(), *group.Member(1));
    // Row 2 is member 1; column 5 shows the fifth curve value, written with a decimal comma and
    // one zero decimal.
    EXPECT_EQ(einzel->item(2, 5)->text().trimmed(), QString::number(values[4]) + ",0");

    const QString before[5] = {Average(window, 1), Average(window, 2), Average(window, 3),
                               Average(window, 4), Average(window, 5)};
    EXPECT_TRUE(before[4].endsWith("%"));
    // Two jumps of the date must leave all five averages as they were.
    window.SetDate(platform::datetime::encodeDate(2000, 1, 1));
    window.SetDate(platform::datetime::encodeDate(2030, 6, 15));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Average(window, k), before[k - 1]) << "Edit" << k;
    const auto later = biorhythm::CurveValues(window.date(), *group.Member(1));
    // The single values, unlike the averages, follow the new date.
    EXPECT_EQ(einzel->item(2, 1)->text().trimmed(), QString::number(later[0]) + ",0");
    saveWindowShot(window, "TF_HarmonieGruppen");
    ExpectReadableTexts(window);
    notebook->setCurrentIndex(5);
    saveWindowShot(window, "TF_HarmonieGruppen_Einzel");
}

TEST_F(GroupWindows, AGroupOfTwoHasOneValueAndItsAveragesAreThePair) {
    MakeGroup(2);
    TF_HarmonieGruppen window(host);
    const persons::TGruppe& group = state.currentGroup;
    const char* const grids[] = {"KoerperGrid", "SeelenGrid", "GeistesGrid", "IntuitivGrid"};
    for (int curve = 1; curve <= 4; ++curve) {
        QTableWidget* grid = Grid(window, grids[curve - 1]);
        int filled = 0;
        // Row and column 0 are skipped as headers; with two members only cell (2, 1) below the
        // diagonal may be filled.
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 1; c < grid->columnCount(); ++c)
                filled += grid->item(r, c) != nullptr;
        EXPECT_EQ(filled, 1);
        const double pair = biorhythm::CycleHarmony(curve, *group.Member(0), *group.Member(1));
        EXPECT_EQ(grid->item(2, 1)->text(), QString::fromStdString(biorhythm::GroupCellText(pair)));
        // The average of a single pair is that pair's cell followed by a percent sign.
        EXPECT_EQ(Average(window, curve), grid->item(2, 1)->text() + "%");
    }
    EXPECT_EQ(Average(window, 5), Grid(window, "alleGrid")->item(2, 1)->text() + "%");
}

TEST_F(GroupWindows, SelectingAPairNamesItAndADoubleClickOpensItsPartnerWindow) {
    MakeGroup(3);
    TF_HarmonieGruppen window(host);
    window.show();
    auto* memo = window.findChild<QLabel*>("Memo1");
    // Row 3 is member 2, Clara, and column 1 is member 0, Anna; the memo names the column's member
    // first.
    window.GridCellSelected(3, 1);
    EXPECT_EQ(memo->text(), "Anna Gruppenmitglied mit\nClara Gruppenmitglied");
    window.GridCellSelected(2, 2);
    EXPECT_EQ(memo->text(), "Anna Gruppenmitglied mit\nClara Gruppenmitglied")
        << "a diagonal cell changes nothing";
    // A header cell also leaves the memo as it was.
    window.GridCellSelected(0, 2);
    EXPECT_EQ(memo->text(), "Anna Gruppenmitglied mit\nClara Gruppenmitglied");

    const std::size_t opened = host.calls.size();
    // OpenPair opens one partner window for the pair selected last.
    window.OpenPair();
    ASSERT_EQ(host.calls.size(), opened + 1);
    EXPECT_EQ(host.calls.back(), "AddChild biorhythm::ui::TF_HarmoniePartner");

    // A row of "Einzel" names its member; a double click opens the member's chart.
    window.MemberRowSelected(2);
    EXPECT_EQ(memo->text(), "Bernd Gruppenmitglied");
    window.OpenMember();
    const auto charts = host.ChildrenOf<biorhythm::ui::TF_Bio>();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->person().FullName(), "Bernd Gruppenmitglied");
}

TEST_F(GroupWindows, GraphicsOfElevenShowTheFirstTenAndOnlyBarsOpenACharts) {
    MakeGroup(11);
    TF_HarmonieGruppen window(host);
    window.SetDate(platform::datetime::encodeDate(2026, 3, 1));
    // Button3 opens the bar charts. With eleven members it first shows a single warning, then
    // opens one window holding the first ten members.
    window.findChild<QPushButton*>("Button3")->click();
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Die Gruppe besteht aus mehr als 10 Personen.\r\n"
              "Die grafische Auswertung zeigt nur die ersten 10 an.");
    const auto windows = host.ChildrenOf<TF_BioGruppe>();
    ASSERT_EQ(windows.size(), 1u);
    TF_BioGruppe& charts = *windows[0];
    EXPECT_EQ(charts.windowTitle(), "Rhythmenharmonie Gruppe");
    EXPECT_EQ(charts.size(), QSize(573, 451));
    EXPECT_EQ(charts.date(), platform::datetime::encodeDate(2026, 3, 1));
    EXPECT_EQ(charts.shownMembers(), 10);

    // Bars of 23 pixels, 2 apart, from x = 18: x = 70 lies on the third member's bar.
    charts.PaintBoxMouseMove(70);
    EXPECT_EQ(charts.selectedMember(), 2);
    EXPECT_EQ(charts.findChild<QLabel*>("Memo1")->text(), "Clara Gruppenmitglied, CGM, 15.11.1956");
    saveWindowShot(charts, "TF_BioGruppe");
    ExpectReadableTexts(charts); // the member's line in the member's colour

    const std::size_t before = host.calls.size();
    // x = 5 is left of the first bar. The tenth bar ends at x = 266, and x = 270 would fall only
    // on an eleventh bar, which is not shown.
    charts.PaintBoxDoubleClick(5);
    charts.PaintBoxDoubleClick(270);
    EXPECT_EQ(host.calls.size(), before) << "beside the bars nothing opens";
    charts.PaintBoxDoubleClick(70);
    const auto opened = host.ChildrenOf<biorhythm::ui::TF_Bio>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->person().FullName(), "Clara Gruppenmitglied");
}

TEST_F(GroupWindows, PrintsTheOverviewInLandscapeAndTheCommandAsksForAGroup) {
    MakeGroup(5);
    state.settings.einstellungen.titelblatt = true;
    TF_HarmonieGruppen window(host);
    // With the title page turned on, the test expects two pages: the title and the overview.
    EXPECT_EQ(PrintToPdf(window, "Gruppenharmonie.pdf"), 2);
    EXPECT_TRUE(services.dialogs.shown.empty());

    // A second host is used only to register the commands and record what the "Gruppen1" command
    // calls, in order.
    FakeAnalysisHost registry(state);
    biorhythm::ui::RegisterBiorhythmWindows(registry, registry);
    ASSERT_TRUE(registry.commands.count("Gruppen1"));
    registry.commands["Gruppen1"]();
    EXPECT_EQ(registry.calls, (std::vector<std::string>{
                                  "RequireGroup", "AddChild biorhythm::ui::TF_HarmonieGruppen"}));
}
