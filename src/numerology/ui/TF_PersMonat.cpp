/*
 * Builds the personal-month window on PeriodForm: twelve month cells in four rows of three below a
 * year spin, plus the base's square and text area. Each change of the spin refills the month
 * values for that year and selects the first month's cell. cellText turns the zero-based cell
 * index into the month number 1 to 12 for PersonalMonthText. The spin's year is also the year the
 * print settings start from.
 */
#include "TF_PersMonat.h"

#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/PersonalYearReport.h"
#include "platform/qt/QtText.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "widgets/ArrowSpinBox.h"

#include <QLabel>
#include <algorithm>

namespace numerology::ui {

namespace {

// The grid: twelve cells in four rows of three, each a month box and a value box.
constexpr int GridLeft = 8;
constexpr int GridTop = 100;
constexpr int BoxWidth = 42;
constexpr int ValueWidth = 44;
constexpr int CellGap = 5;
constexpr int RowHeight = 36;
constexpr int RowGap = 5;

} // namespace

TF_PersMonat::TF_PersMonat(core::ui::AnalysisHost& host, QWidget* parent)
    : PeriodForm(host, parent) {
    setObjectName("F_PersMonat");
    setWindowTitle("Persönlicher Monat");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    fillGrid();
    selectCell(0);
}

TF_PersMonat::~TF_PersMonat() = default;

void TF_PersMonat::buildControls() {
    core::ui::AddHeading(this, "Persönlicher Monat", FormWidth);
    addNameLine(38, FormWidth);

    auto* spinCaption = new QLabel("Jahr:", this);
    spinCaption->setGeometry(GridLeft, 68, 40, 22);
    jahr_ = new widgets::ArrowSpinBox(this);
    jahr_->setObjectName("Jahr");
    jahr_->setGeometry(GridLeft + 42, 66, 72, 26);
    // The range runs from the birth year to 200 years after it. The same limits are given to the
    // print dialog.
    jahr_->setRange(birthYear(), birthYear() + 200);
    // The start year is currentYear() clamped into that range, so a birth year later than
    // currentYear() starts the spin at the birth year.
    jahr_->setValue(std::clamp(currentYear(), birthYear(), birthYear() + 200));
    connect(jahr_, &QSpinBox::valueChanged, this, [this] { JahrChange(); });

    for (int m = 1; m <= 12; ++m) {
        // Cell 12 sits in column 2, row 3, at left 8 + 2 × 91 = 190 and top 100 + 3 × 41 = 223.
        const int left = GridLeft + (m - 1) % 3 * (BoxWidth + ValueWidth + CellGap);
        const int top = GridTop + (m - 1) / 3 * (RowHeight + RowGap);
        QLabel* month = addPeriodBox(ShortMonthNames[static_cast<std::size_t>(m - 1)],
                                     QRect(left, top, BoxWidth, RowHeight));
        month->setObjectName(QString("Monat%1").arg(m));
        // The month number is padded to two digits, so the names run from "Shape101" to
        // "Shape112".
        addValueCell(QString("Shape1%1").arg(m, 2, 10, QChar('0')), QString("Wert%1").arg(m),
                     QRect(left + BoxWidth - 1, top, ValueWidth, RowHeight));
    }
    const int gridBottom = GridTop + 4 * RowHeight + 3 * RowGap;
    // The grid ends at 259. The square fills the height from there to 48 above the bottom, less
    // 10, and is centred under the three columns, which are 273 wide.
    const int square = FormHeight - 48 - gridBottom - 10;
    addSquareAndText(QRect(GridLeft + (3 * (BoxWidth + ValueWidth + CellGap) - square) / 2,
                           gridBottom + 8, square, square),
                     QRect(284, 66, FormWidth - 284 - 8, FormHeight - 48 - 66));
    core::ui::AddPrintAndCloseButtons(*this, host_, FormHeight - 38, FormWidth);
}

// The spin is the only place the year is kept, so grid, texts and print settings always agree with
// it.
int TF_PersMonat::Year() const {
    return jahr_->value();
}

void TF_PersMonat::fillGrid() {
    const std::array<std::string, 12> values = PersonalMonthCells(*numerology_, Year());
    for (std::size_t m = 0; m < values.size(); ++m)
        cells_[m]->label()->setText(platform::qt::ToQString(values[m]));
}

void TF_PersMonat::JahrChange() {
    fillGrid();
    selectCell(0);
}

std::string TF_PersMonat::cellText(int index) {
    // Cell indexes are 0 to 11, while months are 1 to 12.
    return PersonalMonthText(*numerology_, Year(), index + 1, headingStyle());
}

void TF_PersMonat::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::MonatePage);
    printing::ReportRanges ranges = dialog.ranges();
    // The print range starts as the shown year alone.
    ranges.monate.years = {Year(), Year()};
    dialog.setYearLimits(printing::MonatePage, birthYear(), birthYear() + 200);
    dialog.setRanges(ranges);
}

void TF_PersMonat::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    PrintPersonalMonths(job, *numerology_, ranges.monate, host_.Services());
}

} // namespace numerology::ui
