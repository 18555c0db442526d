/*
 * Builds the personal-year window on PeriodForm: nine year cells in a three-by-three grid, a cycle
 * spin, a caption with the cycle's years, and the base's square and text area. The spin drives
 * ZyklusChange, which works out the absolute cycle with NavigateCycle, refills the grid and
 * selects the first cell. The base asks cellText for the selected cell's text, which uses the year
 * fillGrid stored for that cell.
 */
#include "TF_PersJahr.h"

#include "NumerologyWindows.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/PersonalYearReport.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "widgets/ArrowSpinBox.h"

#include <QLabel>
#include <QSignalBlocker>

namespace numerology::ui {

namespace {

// The grid: nine cells in three rows, each a year box and a value box side by side.
constexpr int GridLeft = 8;
constexpr int GridTop = 116;
constexpr int BoxWidth = 40;
constexpr int ValueWidth = 44;
constexpr int CellGap = 5;
constexpr int RowHeight = 40;
constexpr int RowGap = 5;

} // namespace

TF_PersJahr::TF_PersJahr(core::ui::AnalysisHost& host, QWidget* parent) : PeriodForm(host, parent) {
    setObjectName("F_PersJahr");
    setWindowTitle("Persönliches Jahr");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    fillGrid();
    selectCell(0);
}

TF_PersJahr::~TF_PersJahr() = default;

void TF_PersJahr::buildControls() {
    core::ui::AddHeading(this, "Persönliches Jahr", FormWidth);
    addNameLine(38, FormWidth);

    auto* spinCaption = new QLabel("Zyklus:", this);
    spinCaption->setGeometry(GridLeft, 68, 48, 22);
    zyklus_ = new widgets::ArrowSpinBox(this);
    zyklus_->setObjectName("Zyklus");
    zyklus_->setGeometry(GridLeft + 50, 66, 52, 26);
    // One beyond either end, so that an arrow at 9 or at 1 moves to the next or the previous
    // cycle.
    zyklus_->setRange(0, 10);
    zyklus_->setValue(1);
    connect(zyklus_, &QSpinBox::valueChanged, this, [this](int value) { ZyklusChange(value); });
    lateCycle_ = new QLabel("(ab Alter 81)", this);
    lateCycle_->setObjectName("Label3");
    lateCycle_->setGeometry(GridLeft + 112, 68, 120, 22);
    lateCycle_->hide();
    caption_ = new QLabel(this);
    caption_->setObjectName("Label5");
    caption_->setGeometry(GridLeft, 92, 250, 20);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);

    for (int k = 1; k <= 9; ++k) {
        // Cells run left to right, then down. Cell 5 sits in column 1, row 1, at left 8 + 89 = 97
        // and top 116 + 45 = 161.
        const int left = GridLeft + (k - 1) % 3 * (BoxWidth + ValueWidth + CellGap);
        const int top = GridTop + (k - 1) / 3 * (RowHeight + RowGap);
        QLabel* year = addPeriodBox(QString(), QRect(left, top, BoxWidth, RowHeight));
        year->setObjectName(QString("Jahr%1").arg(k));
        yearBoxes_[static_cast<std::size_t>(k - 1)] = year;
        // The value box starts one pixel inside the year box's right edge.
        addValueCell(QString("Shape11%1").arg(k), QString("Wert%1").arg(k),
                     QRect(left + BoxWidth - 1, top, ValueWidth, RowHeight));
    }
    const int gridBottom = GridTop + 3 * RowHeight + 2 * RowGap;
    // The grid ends at 246, so the square is 393 - 48 - 246 - 10 = 89 wide. It is centred under
    // the 267-pixel grid at x 97 and y 254, ending 12 above the buttons.
    const int square = FormHeight - 48 - gridBottom - 10;
    addSquareAndText(QRect(GridLeft + (3 * (BoxWidth + ValueWidth + CellGap) - square) / 2,
                           gridBottom + 8, square, square),
                     QRect(272, 66, FormWidth - 272 - 8, FormHeight - 48 - 66));
    core::ui::AddPrintAndCloseButtons(*this, host_, FormHeight - 38, FormWidth);
}

void TF_PersJahr::fillGrid() {
    const persons::TPerson* person = numerology_->Person();
    // Without a person the caption gets a default YearRange, while the cells still come from
    // PersonalYearCells.
    const YearRange years = person ? CycleYearsOf(*person, cycle_) : YearRange{};
    // The caption takes the spin's position, while the cells take the absolute cycle_.
    caption_->setText(platform::qt::ToQString(CycleCaption(zyklus_->value(), years)));
    const std::array<YearCell, 9> cells = PersonalYearCells(*numerology_, cycle_);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // The years are kept so that YearOf and cellText refer to the years on screen.
        years_[k] = cells[k].year;
        yearBoxes_[k]->setText(QString::number(cells[k].year));
        cells_[k]->label()->setText(platform::qt::ToQString(cells[k].value));
    }
}

void TF_PersJahr::ZyklusChange(int value) {
    // NavigateCycle judges the new value against the current cycle and the last spin value. It
    // returns the cycle to show and the value the spin must show, which can differ from `value`
    // after a step to 0 or 10.
    const CycleStep step = NavigateCycle(cycle_, lastSpin_, value);
    cycle_ = step.cycle;
    lastSpin_ = step.spin;
    {
        // The spin shows the position within the cycle's run of nine; setting it is no new
        // step.
        const QSignalBlocker quiet(zyklus_);
        zyklus_->setValue(step.spin);
    }
    // The late-cycle note shows from FirstLateCycle onwards and hides again when stepping back
    // below it.
    lateCycle_->setVisible(cycle_ >= FirstLateCycle);
    fillGrid();
    selectCell(0);
}

std::string TF_PersJahr::cellText(int index) {
    return PersonalYearText(*numerology_, YearOf(index), headingStyle());
}

void TF_PersJahr::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::JahrPage);
    printing::ReportRanges ranges = dialog.ranges();
    const int year = currentYear();
    // The dialog starts in single-year mode, with the range being currentYear() alone, whichever
    // cycle is on screen.
    ranges.persJahr.cycles = false;
    ranges.persJahr.years = {year, year};
    dialog.setYearLimits(printing::JahrPage, birthYear(), birthYear() + 200);
    ShowCycleYears(dialog, numerology_->Person());
    dialog.setRanges(ranges);
}

void TF_PersJahr::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    PrintPersonalYears(job, *numerology_, ranges.persJahr, host_.Services());
}

} // namespace numerology::ui
