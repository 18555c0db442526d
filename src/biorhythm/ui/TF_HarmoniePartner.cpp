/*
 * Shows the rhythm harmony of two persons. The constructor builds the controls, fills the five
 * harmony fields once from the two persons, sets the date, and only then connects a change of date
 * to a repaint. The three bar charts hold no values: each paint reads the date field and computes
 * A, B or their mean anew, so a new date needs only a repaint. Showing and activating the window
 * re-read the setting that enables the texts button, and printing presets the day report to the
 * shown month.
 */
#include "TF_HarmoniePartner.h"

#include "BioWindows.h"
#include "PaintBox.h"
#include "TF_BioPartnerTexte.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/PairHarmony.h"
#include "biorhythm/PartnerHarmonyReport.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtText.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "widgets/DateEdit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace biorhythm::ui {
namespace {

using platform::qt::ToQString;

// Caption of a harmony row and the object name of its read-only value field.
struct FieldSpec {
    const char* label;
    const char* field;
};

// In curve order; each row's text is in its curve's colour.
const FieldSpec Fields[CurveCount] = {
    {"Körperkurve", "KWert"},
    {"Seelenkurve", "SWert"},
    {"Geistes- oder Intellektkurve", "GWert"},
    {"Feinsinnigkeits- oder Intuitivkurve", "IWert"},
    {"Durchschnitt", "DWert"},
};

// Size of each bar chart in pixels; the gaps between and beside the three charts follow from it
// and FormWidth.
constexpr int ChartWidth = 170;
constexpr int ChartHeight = 145;

QLabel* Heading(QWidget* parent, const char* name, const char* text, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(24);
    label->setFont(font);
    label->setGeometry(8, y, 280, 30);
    return label;
}

// A centred caption exactly as wide as a chart, so placing it at a chart's x centres it over that
// chart.
QLabel* ChartLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                   bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(x, y, ChartWidth, 16);
    return label;
}

} // namespace

TF_HarmoniePartner::TF_HarmoniePartner(core::ui::AnalysisHost& host, const persons::TPerson& a,
                                       const persons::TPerson& b, double date, QWidget* parent)
    : TSuperForm(parent), host_(host), a_(a), b_(b) {
    setObjectName("TF_HarmoniePartner");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Rhythmenharmonie für Partner");
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    fillHarmonies();
    date_->setDateValue(date);
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { repaintCharts(); });
    refreshSettings();
}

void TF_HarmoniePartner::buildControls() {
    const core::Settings& settings = host_.CurrentSettings();
    Heading(this, "Label1", "Rhythmenharmonie", 8);
    Heading(this, "Label2", "für Partner", 40);
    auto* forDay = new QLabel("Biorhythmus für Tag:", this);
    forDay->setGeometry(8, 92, 130, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(settings.dateSeparator);
    date_->setGeometry(140, 92, 120, 24);

    auto* group = new QGroupBox("Übereinstimmung", this);
    group->setObjectName("GroupBox1");
    group->setGeometry(268, 4, 324, 130);
    // Row i shows curve i + 1 because curves are counted from 1 and the fields from 0; the fifth
    // row is the mean.
    for (int i = 0; i < CurveCount; ++i) {
        auto* label = new QLabel(QString::fromUtf8(Fields[i].label), group);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        const platform::Color ink = CurveOf(i + 1).color;
        platform::qt::SetReadableInk(*label, ink);
        label->setGeometry(8, 20 + i * 21, 244, 20);
        auto* field = new QLineEdit(group);
        field->setObjectName(Fields[i].field);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignRight);
        // The field's base takes the button colour before SetReadableInk is called with the Text
        // and Base roles, so these steps keep their order.
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::Base, fieldPalette.color(QPalette::Button));
        field->setPalette(fieldPalette);
        platform::qt::SetReadableInk(*field, ink, QPalette::Text, QPalette::Base);
        field->setFont(bold);
        field->setGeometry(252, 20 + i * 21, 64, 20);
        fields_[i] = field;
    }

    const char* const names[3] = {"PaintBox1", "PaintBox2", "PaintBox3"};
    // With FormWidth 600 and ChartWidth 170 the four gaps are (600 - 510) / 4 = 22, so the charts
    // start at x 22, 214 and 406, and the name labels above them use the same three positions.
    const int gap = (FormWidth - 3 * ChartWidth) / 4;
    const QString birthA =
        ToQString(platform::datetime::formatDate(a_.BirthDateTime(), settings.dateSeparator));
    const QString birthB =
        ToQString(platform::datetime::formatDate(b_.BirthDateTime(), settings.dateSeparator));
    for (int i = 0; i < 3; ++i) {
        const int x = gap + i * (ChartWidth + gap);
        auto* chart = new PaintBox(this);
        chart->setObjectName(names[i]);
        chart->setGeometry(x, 186, ChartWidth, ChartHeight);
        // Chart 0 draws A, chart 1 draws B and chart 2 draws the mean, each for the date in the
        // field at the time of painting and on the window's face colour.
        chart->onPaint = [this, i, chart](platform::Canvas& canvas) {
            const DayValues values = i == 0 ? valuesA() : i == 1 ? valuesB() : valuesMean();
            HarmonyBarChart(canvas, chart->width(), chart->height(), values, FaceColorOf(*this));
        };
        // Only the two person charts open a chart window on double-click, and index i becomes
        // chart number i + 1 of OpenChartOf; the mean chart has no person to open.
        if (i < 2) {
            chart->setToolTip("Doppelklicken für Biorhythmus");
            connect(chart, &PaintBox::doubleClicked, this, [this, i] { OpenChartOf(i + 1); });
        }
        charts_[i] = chart;
    }
    ChartLabel(this, "person", ToQString(a_.FullName()), gap, 148, true);
    ChartLabel(this, "person_datum", birthA, gap, 166, false);
    ChartLabel(this, "partner", ToQString(b_.FullName()), 2 * gap + ChartWidth, 148, true);
    ChartLabel(this, "partner_datum", birthB, 2 * gap + ChartWidth, 166, false);
    ChartLabel(this, "Durchschnitt", "Durchschnitt", 3 * gap + 2 * ChartWidth, 148, true);
    ChartLabel(this, "beider", "beider Personen", 3 * gap + 2 * ChartWidth, 166, false);

    // The three buttons are 120 wide with gaps of 10 around the centre at 300: print starts at
    // 110, Auswertung at 240 and close at 370.
    const int buttonTop = 350;
    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.closeIsDefault = true});
    buttons.print->setGeometry(FormWidth / 2 - 190, buttonTop, 120, 28);
    auswertung_ = new QPushButton("&Auswertung", this);
    auswertung_->setObjectName("Auswertung");
    auswertung_->setToolTip("Einstellung für Auswertung unter Optionen/Einstellungen");
    auswertung_->setGeometry(FormWidth / 2 - 60, buttonTop, 120, 28);
    connect(auswertung_, &QPushButton::clicked, this, [this] { AuswertungClick(); });
    buttons.close->setGeometry(FormWidth / 2 + 70, buttonTop, 120, 28);
    core::ui::TabBetween(buttons, auswertung_);
}

// The harmonies depend only on the two birth dates; they are shown once.
void TF_HarmoniePartner::fillHarmonies() {
    // Sums the harmonies of cycles 1 to CycleCount into the first fields and writes sum / 4 into
    // the Durchschnitt field; harmonies of 80, 60, 40 and 20 give the text of 50 there.
    double sum = 0;
    for (int curve = 1; curve <= CycleCount; ++curve) {
        const double harmony = CycleHarmony(curve, a_, b_);
        sum += harmony;
        fields_[curve - 1]->setText(ToQString(HarmonyFieldText(harmony)));
    }
    fields_[Durchschnitt - 1]->setText(ToQString(HarmonyFieldText(sum / 4)));
}

// The date lives only in the date field; every value and every chart reads it from there.
double TF_HarmoniePartner::date() const {
    return date_->dateValue();
}

void TF_HarmoniePartner::SetDate(double date) {
    // The repaint is called here directly, whatever the field's change signal does.
    date_->setDateValue(date);
    repaintCharts();
}

DayValues TF_HarmoniePartner::valuesA() const {
    return CurveValues(date(), a_);
}

DayValues TF_HarmoniePartner::valuesB() const {
    return CurveValues(date(), b_);
}

DayValues TF_HarmoniePartner::valuesMean() const {
    return MeanValues(valuesA(), valuesB());
}

void TF_HarmoniePartner::repaintCharts() {
    for (PaintBox* chart : charts_)
        chart->update();
}

// "Auswertung" follows the setting that may have changed while the window was open.
void TF_HarmoniePartner::refreshSettings() {
    auswertung_->setEnabled(host_.CurrentSettings().einstellungen.bio_auswertungstexte);
}

// The base class handles the event first; then the settings are re-read and the charts repainted
// for the current date.
void TF_HarmoniePartner::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    refreshSettings();
    repaintCharts();
}

bool TF_HarmoniePartner::event(QEvent* event) {
    // A child window hears of its activation through ActivationChange (the main window
    // coming back from the settings dialog) or WindowActivate (a window of its own).
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::ActivationChange) {
        refreshSettings();
        repaintCharts();
    }
    // Every event, whether handled above or not, still goes to the base class, and its result is
    // returned.
    return TSuperForm::event(event);
}

void TF_HarmoniePartner::AuswertungClick() {
    const core::Settings& settings = host_.CurrentSettings();
    // Checked again here because the method is public and can be called while the button is
    // disabled.
    if (!settings.einstellungen.bio_auswertungstexte)
        return;
    // The texts come from the pair's text source with the heading style of the settings and are
    // shown in a new text window handed to the host.
    PairTextSource source(host_.Services().files, host_.Services().dialogs,
                          settings.general.textschluessel, BioTextFolderOf(host_));
    const std::string text =
        ComposePairHarmonyTexts(source, a_, b_, core::HeadingStyleOf(settings));
    host_.AddChild(new TF_BioPartnerTexte(text, settings));
}

void TF_HarmoniePartner::OpenChartOf(int chart) {
    // Chart 1 opens A; any other number opens B.
    OpenBio(host_, chart == 1 ? a_ : b_, date());
}

void TF_HarmoniePartner::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    // Switches the dialog to the day report and presets its month range to the single month of the
    // shown date.
    dialog.SetPrintMode(printing::TagePage);
    printing::ReportRanges ranges = dialog.ranges();
    const platform::datetime::Date d = platform::datetime::dateOf(date());
    ranges.tage.months.from = {d.month, d.year};
    ranges.tage.months.to = {d.month, d.year};
    // The earliest selectable year is the later of the two birth years, and the latest is 200
    // years past the shown year.
    const int birthYear = std::max(platform::datetime::dateOf(a_.BirthDateTime()).year,
                                   platform::datetime::dateOf(b_.BirthDateTime()).year);
    dialog.setYearLimits(printing::TagePage, birthYear, d.year + 200);
    dialog.setRanges(ranges);
}

void TF_HarmoniePartner::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // Prints only from the day ranges of the dialog; the shown date enters only through the
    // presets made above.
    PrintPartnerHarmonyReport(job, host_.Services(), a_, b_, ranges.tage, BioTextFolderOf(host_));
}

} // namespace biorhythm::ui
