/*
 * A fixed-size window that draws a month of curves for one person in one paint box and the values
 * of a single day in another. The year spin, the month combo and the five curve boxes are read
 * back whenever painting happens, so each change only has to request a repaint. Moving the mouse
 * over the chart picks a day by x, which repaints the value panel; a click passes that day's date
 * to ShowBioYear. Printing presets the dialog to the shown month and prints the chart report with
 * the curves ticked at that moment.
 */
#include "TF_Bio.h"

#include "BioWindows.h"
#include "PaintBox.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/BioReport.h"
#include "biorhythm/MonthChart.h"
#include "biorhythm/ValuePanel.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtColors.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace biorhythm::ui {
namespace {

struct BoxSpec {
    const char* name;
    const char* caption;
};

// In curve order; each caption is in its curve's colour.
const BoxSpec Boxes[CurveCount] = {
    {"Koerper", "Körperkurve"},
    {"Seelen", "Seelenkurve"},
    {"Geistes", "Geistes- oder Intellektkurve"},
    {"Intuitiv", "Feinsinnigkeits- oder Intuitivkurve"},
    {"Durchschnitt", "Durchschnitt"},
};

} // namespace

TF_Bio::TF_Bio(core::ui::AnalysisHost& host, const persons::TPerson& person, double date,
               QWidget* parent)
    : TSuperForm(parent), host_(host), person_(person) {
    setObjectName("TF_Bio");
    setProperty("helpContext", HelpContext);
    setWindowTitle(QString::fromStdString("Biorhythmus Zyklen für " + person_.FirstName() + " " +
                                          person_.LastName()));
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    const platform::datetime::Date d = platform::datetime::dateOf(date);
    const int birthYear = platform::datetime::dateOf(person_.BirthDateTime()).year;
    // Because of this minimum, the spin field cannot reach a year before the birth year.
    year_->setRange(birthYear, birthYear + 200);
    year_->setValue(d.year);
    month_->setCurrentIndex(d.month - 1);
    // days_ is set here because the signals are connected only below, so the setValue and
    // setCurrentIndex calls above do not reach monthChanged.
    days_ = platform::datetime::daysInMonth(year(), month());
    // The label starts empty; paintValues fills it once it draws a valid day.
    day_->clear();
    connect(year_, &QSpinBox::valueChanged, this, [this] { yearChanged(); });
    connect(month_, &QComboBox::currentIndexChanged, this, [this] { monthChanged(); });
}

void TF_Bio::buildControls() {
    auto* display = new QGroupBox("Darstellung", this);
    display->setGeometry(8, 2, 450, 104);
    year_ = new QSpinBox(display);
    year_->setObjectName("SpinEdit1");
    year_->setGeometry(12, 24, 70, 24);
    // Only the arrows change the year.
    if (auto* text = year_->findChild<QLineEdit*>())
        text->setReadOnly(true);
    month_ = new QComboBox(display);
    month_->setObjectName("ComboBox1");
    month_->setGeometry(90, 24, 110, 24);
    // The combo index is the month less one, which month() and the constructor rely on.
    for (const char* name : printing::GermanMonthNames)
        month_->addItem(QString::fromUtf8(name));
    for (int i = 0; i < CurveCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(Boxes[i].caption), display);
        box->setObjectName(Boxes[i].name);
        box->setGeometry(212, 16 + i * 17, 232, 17);
        box->setChecked(true);
        // Curve numbers start at 1, so box i shows curve i + 1.
        platform::qt::SetReadableInk(*box, CurveOf(i + 1).color);
        // The curve set is read at paint time, so a toggle only needs both boxes repainted.
        connect(box, &QCheckBox::toggled, this, [this] {
            chart_->update();
            values_->update();
        });
        boxes_[i] = box;
    }

    chart_ = new PaintBox(this);
    chart_->setObjectName("PaintBox1");
    chart_->setGeometry(9, 110, 447, 171);
    chart_->setCursor(Qt::CrossCursor);
    chart_->setToolTip("Klicken für Biotag");
    chart_->onPaint = [this](platform::Canvas& canvas) { paintChart(canvas); };
    connect(chart_, &PaintBox::mouseMovedTo, this, [this](int x, int) { PaintBox1MouseMove(x); });
    connect(chart_, &PaintBox::clicked, this, [this] { PaintBox1Click(); });

    auto* valuesGroup = new QGroupBox("Werte", this);
    valuesGroup->setGeometry(8, 284, 300, 130);
    auto* dayCaption = new QLabel("Tag:", valuesGroup);
    dayCaption->setGeometry(12, 56, 30, 18);
    day_ = new QLabel(valuesGroup);
    day_->setObjectName("Tag");
    day_->setGeometry(44, 56, 40, 18);
    values_ = new PaintBox(valuesGroup);
    values_->setObjectName("PaintBox2");
    values_->setGeometry(130, 6, 162, 121);
    values_->onPaint = [this](platform::Canvas& canvas) { paintValues(canvas); };

    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.closeIsDefault = true});
    buttons.print->setGeometry(330, 320, 120, 28);
    buttons.close->setGeometry(330, 360, 120, 28);
}

int TF_Bio::month() const {
    return month_->currentIndex() + 1;
}

int TF_Bio::year() const {
    return year_->value();
}

CurveSet TF_Bio::curveSet() const {
    return MakeCurveSet(boxes_[0]->isChecked(), boxes_[1]->isChecked(), boxes_[2]->isChecked(),
                        boxes_[3]->isChecked(), boxes_[4]->isChecked());
}

void TF_Bio::yearChanged() {
    // The spin field's minimum already keeps the year from lying before the birth year.
    monthChanged();
}

void TF_Bio::monthChanged() {
    const platform::datetime::Date birth = platform::datetime::dateOf(person_.BirthDateTime());
    // Months before the birth month in the birth year are refused. Setting the combo to the birth
    // month fires currentIndexChanged, which comes back here with a valid month, recounts the days
    // and repaints. For a birth in June 1980, choosing March 1980 ends on June with 30 days.
    if (year() == birth.year && month() < birth.month) {
        month_->setCurrentIndex(birth.month - 1); // comes back here
        return;
    }
    // The day count follows the month, so a selected day past the new end (31 after switching to
    // April) no longer counts as a day.
    days_ = platform::datetime::daysInMonth(year(), month());
    chart_->update();
    values_->update();
}

double TF_Bio::selectedDate() const {
    // The day number of the first of the shown month plus selectedDay_ - 1: day 15 lies 14 days
    // after the first.
    return platform::datetime::dayNumber(year(), month(), 1) + selectedDay_ - 1;
}

void TF_Bio::paintChart(platform::Canvas& canvas) {
    ChartStyle style;
    // Line and pattern settings are read at every paint, so a change applies on the next repaint.
    style.lines = host_.CurrentSettings().einstellungen.kurven;
    style.patterns = host_.CurrentSettings().einstellungen.muster;
    style.face = FaceColorOf(*this);
    int y = 0;
    MonthChart(canvas, chart_->width(), chart_->height(), style, person_, month(), year(),
               curveSet(), y);
}

void TF_Bio::paintValues(platform::Canvas& canvas) {
    // Nothing is drawn when the selected day lies outside the month or before the birth (negative
    // DayCount); the "Tag" label then keeps its last text.
    if (selectedDay_ < 1 || selectedDay_ > days_ ||
        DayCount(selectedDate(), person_.BirthDateTime()) < 0)
        return;
    day_->setText(QString::number(selectedDay_));
    ValuePanel(canvas, values_->width(), values_->height(), CurveValues(selectedDate(), person_),
               curveSet(), FaceColorOf(*this));
}

void TF_Bio::PaintBox1MouseMove(int x) {
    // The day under x is found for the chart's current width. A result outside 1 … days_ means no
    // day, and paintValues and the click both ignore it.
    selectedDay_ = DayAtX(x, chart_->width(), days_);
    values_->update();
}

void TF_Bio::PaintBox1Click() {
    if (selectedDay_ < 1 || selectedDay_ > days_)
        return;
    ShowBioYear(host_, person_, selectedDate());
}

void TF_Bio::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::TagePage);
    printing::ReportRanges ranges = dialog.ranges();
    // Both ends of the month range are set to the shown month, so by default only this month
    // prints.
    ranges.tage.months.from = {month(), year()};
    ranges.tage.months.to = {month(), year()};
    const int birthYear = platform::datetime::dateOf(person_.BirthDateTime()).year;
    // The years offered run from the birth year to 200 years after the shown year.
    dialog.setYearLimits(printing::TagePage, birthYear, year() + 200);
    dialog.setRanges(ranges);
}

void TF_Bio::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // The printed curves follow the boxes ticked when printing starts, and the text folder follows
    // the current settings.
    PrintBioChartReport(job, host_.Services(), person_, ranges.tage, curveSet(),
                        BioTextFolderOf(host_));
}

} // namespace biorhythm::ui
