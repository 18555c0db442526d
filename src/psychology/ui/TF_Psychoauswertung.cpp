/*
 * Evaluates one test when the window is built and shows the result: a read-only grid with a
 * heading row and one row per result item (name and score), a rich-text view of the joined result
 * texts below it, and print and close buttons. layoutControls places every control from the
 * current window size, both at the end of construction and after each resize. Printing hands the
 * test itself, not the stored results, to PrintTestEvaluation.
 */
#include "TF_Psychoauswertung.h"

#include "EvaluationWindows.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "persons/TPerson.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TQATest.h"
#include "psychology/TestFiles.h"
#include "widgets/RichTextView.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

constexpr int Margin = 8;
constexpr QSize ButtonSize(90, 25);
constexpr int RowHeight = 20;

// Only ItemIsEnabled is set, so the cell can be neither selected nor edited.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TF_Psychoauswertung::TF_Psychoauswertung(core::ui::AnalysisHost& host, TQATest& test,
                                         const std::string& caption, QWidget* parent)
    : TSuperForm(parent), host_(host), test_(test) {
    setObjectName("F_Psychoauswertung");
    setWindowTitle(ToQString(caption));
    setProperty("helpContext", HelpContext);
    // The results must exist before the grid is built, because the grid's row count comes from
    // them.
    results_ = test_.Evaluate(TestContextFor(host_.CurrentSettings(), host_.Services()));

    // One row more than there are items, for the headings; 5 items give 6 rows.
    grid_ = new QTableWidget(static_cast<int>(results_.Items.size()) + 1, 2, this);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setItem(0, 0, Cell("Kategorie"));
    grid_->setItem(0, 1, Cell("Punkte"));
    // Result r goes to grid row r + 1, below the headings.
    for (std::size_t r = 0; r < results_.Items.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid_->setItem(row, 0, Cell(ToQString(results_.Items[r]->Name)));
        grid_->setItem(row, 1, Cell(QString::number(results_.Items[r]->Score.Value)));
    }
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
    memo_->setComposedText(results_.JoinTexts());
    // layoutControls uses print_ and close_, so they must be set before it runs.
    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.mnemonics = false});
    print_ = buttons.print;
    close_ = buttons.close;
    // 2 * 90 + 64 = 244 pixels keep both buttons and the gap between them on screen.
    setMinimumSize(2 * ButtonSize.width() + 64, 256);
    resize(FormWidth, FormHeight);
    layoutControls();
}

TF_Psychoauswertung::~TF_Psychoauswertung() = default;

void TF_Psychoauswertung::layoutControls() {
    // The buttons sit 32 pixels above the bottom edge; a height of 450 gives y = 450 - 32 - 25 =
    // 393.
    const int buttonsY = height() - 32 - ButtonSize.height();
    // Print ends Margin pixels left of the centre and close starts Margin pixels right of it;
    // width 450 puts print at x 127 and close at x 233.
    print_->setGeometry(width() / 2 - Margin - ButtonSize.width(), buttonsY, ButtonSize.width(),
                        ButtonSize.height());
    close_->setGeometry(width() / 2 + Margin, buttonsY, ButtonSize.width(), ButtonSize.height());
    // Clamped to 1 so that a very narrow window never produces a zero or negative width; width 450
    // gives 418.
    const int gridWidth = std::max(width() - 2 * Margin - 16, 1);
    // Every row plus half a row of slack, so the grid shows all rows without scrolling; 6 rows
    // give 10 + 120 = 130.
    const int gridHeight = RowHeight / 2 + grid_->rowCount() * RowHeight;
    grid_->setGeometry(Margin, Margin, gridWidth, gridHeight);
    // The score column keeps room for its heading "Punkte" in the screen font.
    const int scoreWidth =
        std::max(gridWidth / 20 * 2, grid_->fontMetrics().horizontalAdvance("Punkte") + 12);
    grid_->setColumnWidth(1, scoreWidth);
    // The name column gets 17/20 of the width but always leaves the score column plus 4 pixels; at
    // 418 that is min(340, 414 - scoreWidth).
    grid_->setColumnWidth(0, std::min(gridWidth / 20 * 17, gridWidth - scoreWidth - 4));
    const int memoTop = Margin + gridHeight + Margin;
    // The memo fills the space between grid and buttons, never less than 1 pixel high.
    memo_->setGeometry(Margin, memoTop, gridWidth, std::max(buttonsY - Margin - memoTop, 1));
}

void TF_Psychoauswertung::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first; the new size is then applied to the controls.
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_Psychoauswertung::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    PreparePsychologyPrintSettings(dialog);
}

void TF_Psychoauswertung::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    platform::Services& services = host_.Services();
    const persons::TPerson* current = host_.CurrentPerson();
    // With no current person, a default-constructed person is printed, so printing also works
    // then.
    const persons::TPerson person = current ? *current : persons::TPerson();
    PrintTestEvaluation(job, services, TestContextFor(host_.CurrentSettings(), services), test_,
                        person, ranges.psychologie);
}

} // namespace psychology::ui
