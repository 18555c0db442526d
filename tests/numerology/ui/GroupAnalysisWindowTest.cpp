// The group analysis window on texts of the test's own: the three grids and averages of a
// group of three, a new kind, the chosen pair, the detail window with the pair's text but
// not the legend, the command that first asks for a group, and the printout.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "numerology/GroupRating.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_GruppenNumero.h"
#include "numerology/ui/TF_GruppenNumeroText.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using numerology::ui::TF_GruppenNumero;
using numerology::ui::TF_GruppenNumeroText;

namespace {

class GroupWindow : public ::testing::Test {
protected:
    TempDir dir;
    // The services are rooted in the temporary folder, so only the texts written in SetUp exist.
    fakes::Services services{dir.path().string()};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    // Lebenszahl digits 2, 7 and 8.
    persons::TPerson eva{"Eva", "Elf", platform::datetime::encodeDate(1977, 7, 7), "EEL",
                         persons::SexFemale};
    persons::TPerson sven{"Sven", "Sieben", platform::datetime::encodeDate(1965, 11, 29), "SSI",
                          persons::SexMale};
    persons::TPerson anna{"Anna", "Acht", platform::datetime::encodeDate(2006, 1, 8), "AAC",
                          persons::SexFemale};

    void SetUp() override {
        state.settings.general.textschluessel = kdtest::FixtureKey;
        // The European method is fixed because the Lebenszahl digits 2, 7 and 8 depend on it.
        state.settings.general.lebenszahl = core::NumerologyMethod::European;
        // The title page is off, so the printout below has none.
        state.settings.einstellungen.titelblatt = false;
        // Only the 2 / 7 pair text and the legend are written. Other pairs have no text.
        kdtest::WriteFixtureText(dir, "partner/sie/2_7.txt", "\\t1Zwei und Sieben\nText.\n");
        kdtest::WriteFixtureText(dir, "partner/sie/lpa.txt", "\\t1Legende\nZwei Zahlen.\n");
        // The group stores pointers to these members, and the order of adding sets the rows.
        for (persons::TPerson* p : {&eva, &sven, &anna})
            state.currentGroup.Add(p);
    }
    std::unique_ptr<TF_GruppenNumero> open() {
        auto window = std::make_unique<TF_GruppenNumero>(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
    // A cell without an item gives an empty string. That is the case on the diagonal and above it.
    static QString cell(QWidget& w, const char* grid, int row, int column) {
        const QTableWidgetItem* item = w.findChild<QTableWidget*>(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    static QString field(QWidget& w, const char* name) {
        return w.findChild<QLineEdit*>(name)->text();
    }
};

} // namespace

TEST_F(GroupWindow, ShowsTheThreeGridsWithAveragesAndRatings) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Numerologische Gruppenanalyse");
    EXPECT_EQ(window->size(), QSize(597, 444));
    EXPECT_EQ(window->property("helpContext").toInt(), 34);
    auto* grid = window->findChild<QTableWidget*>("GeschaeftGrid");
    // Row 0 and column 0 hold the initials, and rows 1 … 3 hold the three persons.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 0, 1), "EEL");
    EXPECT_EQ(cell(*window, "PrivatGrid", 3, 0), "AAC");
    // Eva–Sven 2/7, Eva–Anna 2/8, Sven–Anna 7/8.
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 2, 1), "25%");
    EXPECT_EQ(cell(*window, "PrivatGrid", 2, 1), "75%");
    EXPECT_EQ(cell(*window, "BeideGrid", 2, 1), "50%");
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 3, 2), "100%");
    // 87.5 shows rounded to 88.
    EXPECT_EQ(cell(*window, "BeideGrid", 3, 2), "88%"); // 87.5
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 1, 2), "");
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 1, 1), "");
    // Business 25, 75, 100; private 75, 75, 75; both 50, 75, 87.5.
    EXPECT_EQ(field(*window, "GeschaeftEdit1"), "66,7%");
    EXPECT_EQ(field(*window, "GeschaeftEdit2"), "gut");
    EXPECT_EQ(field(*window, "PrivatEdit1"), "75,0%");
    EXPECT_EQ(field(*window, "BeideEdit1"), "70,8%");
    EXPECT_EQ(field(*window, "BeideEdit2"), "gut");
    EXPECT_FALSE(window->findChild<QLabel*>("PrivatGridFussnote")->isVisible());
    saveWindowShot(*window, "TF_GruppenNumero");
}

TEST_F(GroupWindow, AnotherKindRecomputesEverything) {
    auto window = open();
    // Index 1 selects kind 2.
    window->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
    EXPECT_EQ(window->Kind(), 2);
    // Seelenzahl: the vowels of the names.
    const std::vector<unsigned>& d = window->Rating().digits;
    EXPECT_NE(d, (std::vector<unsigned>{2, 7, 8}));
    for (unsigned digit : d)
        EXPECT_NE(digit, 0u);
    // The expected values come from the library functions on the new digits rather than fixed
    // numbers.
    EXPECT_EQ(cell(*window, "GeschaeftGrid", 2, 1).toStdString(),
              numerology::PairValueText(numerology::BusinessValue(d[0], d[1])));
    EXPECT_EQ(cell(*window, "PrivatGrid", 3, 2).toStdString(),
              numerology::PairValueText(numerology::PrivateValue(d[1], d[2])));
    EXPECT_EQ(field(*window, "GeschaeftEdit1").toStdString(),
              QString::fromStdString(numerology::AverageFieldText(window->Rating().business))
                  .trimmed()
                  .toStdString());
}

TEST_F(GroupWindow, EightAndEightShowTheFootnote) {
    // The higher index is deleted first, so index 0 still refers to Eva when she is removed, which
    // leaves Anna.
    state.currentGroup.Delete(1);
    state.currentGroup.Delete(0);
    // Otto shares Anna's birth date, so both have the digit 8.
    persons::TPerson otto{"Otto", "Acht", platform::datetime::encodeDate(2006, 1, 8), "OAC", 1};
    state.currentGroup.Add(&otto);
    // Desktops often use a larger font than the default of these tests.
    const QFont defaultFont = QApplication::font();
    QFont desktopFont = defaultFont;
    desktopFont.setPointSize(11);
    // The larger font is set only while the window opens, so its column widths are computed with
    // it. The default is restored at once.
    QApplication::setFont(desktopFont);
    auto window = open();
    QApplication::setFont(defaultFont);
    EXPECT_EQ(cell(*window, "PrivatGrid", 2, 1), "100/25%*");
    // The cell is wide enough for the whole value.
    auto* grid = window->findChild<QTableWidget*>("PrivatGrid");
    const int textWidth = grid->fontMetrics().horizontalAdvance("100/25%*");
    // The column must fit the text plus the focus margin on both sides and 2 more pixels.
    EXPECT_GE(grid->columnWidth(1),
              textWidth +
                  2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 2);
    EXPECT_EQ(field(*window, "BeideEdit1"), "100,0%");
    EXPECT_EQ(field(*window, "BeideEdit2"), "hervorragend");
    EXPECT_FALSE(window->findChild<QLabel*>("BeideGridFussnote")->isHidden());
}

TEST_F(GroupWindow, AGroupOfOneShowsDashes) {
    state.currentGroup.Delete(2);
    state.currentGroup.Delete(1);
    auto window = open();
    // One person gives the header row and one row, with no pairs. So the average shows a dash and
    // the rating stays empty.
    EXPECT_EQ(window->findChild<QTableWidget*>("PrivatGrid")->rowCount(), 2);
    EXPECT_EQ(field(*window, "PrivatEdit1"), "–");
    EXPECT_EQ(field(*window, "PrivatEdit2"), "");
}

TEST_F(GroupWindow, ACellChoosesThePairAndADoubleClickOpensItsText) {
    auto window = open();
    auto* grid = window->findChild<QTableWidget*>("PrivatGrid");
    // The first pair is chosen from the start; the diagonal chooses nothing.
    EXPECT_EQ(window->findChild<QLabel*>("Memo1")->text(), "Eva Elf mit Sven Sieben");
    emit grid->cellClicked(1, 1);
    emit grid->cellClicked(3, 2);
    // Clicks on the diagonal leave the chosen pair unchanged, so Sven–Anna from the click on (3,
    // 2) remains.
    emit grid->cellClicked(2, 2);
    EXPECT_EQ(window->findChild<QLabel*>("Memo1")->text(), "Sven Sieben mit Anna Acht");
    // A double click first chooses its pair and then opens the detail window.
    emit grid->cellDoubleClicked(2, 1);
    EXPECT_EQ(window->findChild<QLabel*>("Memo1")->text(), "Eva Elf mit Sven Sieben");
    const auto details = host.ChildrenOf<TF_GruppenNumeroText>();
    ASSERT_EQ(details.size(), 1u);
    TF_GruppenNumeroText& detail = *details[0];
    EXPECT_EQ(detail.windowTitle(), "Numerologische Partneranalyse Auswertungstext");
    EXPECT_EQ(detail.findChild<QLabel*>("Label1")->text(), "Eva Elf mit Sven Sieben");
    const QString text = detail.findChild<QTextEdit*>("PlusMemo1")->toPlainText();
    EXPECT_TRUE(text.contains("Zwei und Sieben"));
    // The legend is left out of the detail text even though the legend setting is on.
    EXPECT_FALSE(text.contains("Legende"));
    EXPECT_TRUE(state.settings.numerologie.lebenszahl_legende);
    saveWindowShot(detail, "TF_GruppenNumeroText");

    // Long names go on two lines.
    anna.SetFirstName("Annemarie-Charlotte");
    auto again = open();
    emit again->findChild<QTableWidget*>("BeideGrid")->cellClicked(3, 1);
    EXPECT_EQ(again->findChild<QLabel*>("Memo1")->text(), "Eva Elf mit\nAnnemarie-Charlotte Acht");
}

TEST_F(GroupWindow, TheCommandAsksForAGroupFirst) {
    numerology::ui::RegisterNumerologyWindows(host, host);
    ASSERT_TRUE(host.commands.count("Gruppenanalyse1"));
    // With an empty group the command only asks for one.
    state.currentGroup.Clear();
    host.commands["Gruppenanalyse1"]();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RequireGroup"}));
    state.currentGroup.Add(&eva);
    state.currentGroup.Add(&sven);
    host.commands["Gruppenanalyse1"]();
    EXPECT_EQ(host.calls.back(), "AddChild numerology::ui::TF_GruppenNumero");
    EXPECT_EQ(host.ChildrenOf<TF_GruppenNumero>().size(), 1u);
}

TEST_F(GroupWindow, PrintsTheMatricesAndAPartnerPagePerPair) {
    state.settings.numerologie.partnervergleich = true;
    auto window = open();
    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, state.settings, services.services);
    window->PrintReport(job, printing::ReportRanges{});
    // One page of matrices and one partner page for each of the three pairs make 4 pages.
    EXPECT_EQ(canvas.pageNumber(), 4);
    EXPECT_NE(canvas.FindText("KALIDORA 98"), nullptr);
    EXPECT_NE(canvas.FindText("zwischen Eva Elf und Sven Sieben"), nullptr);
    EXPECT_NE(canvas.FindText("Zwei und Sieben"), nullptr);
    // No legend in the printout, and the page stays in portrait.
    EXPECT_EQ(canvas.FindText("Legende"), nullptr);
    EXPECT_FALSE(canvas.landscape());
}
