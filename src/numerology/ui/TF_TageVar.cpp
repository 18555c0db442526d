/*
 * Shows the day number of a chosen date for the host's current person, with its text and Vedic
 * square, and sets up and runs the day printout. The constructor creates the numerology object, a
 * text store built with the general text key, and a TVedisch. After building the controls it
 * registers the day texts, sets the person, puts today into the date field and calls DateUpdate,
 * then connects the field's change and Enter signals to it. DateUpdate derives dayNumber_ from the
 * person's numbers and the day of the month. It then feeds this number to the value label, the
 * text view and vedic_, which the paint box draws.
 */
#include "TF_TageVar.h"

#include "VedicSquareBox.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/DayAnalysisReport.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "texts/TNumTexts.h"
#include "widgets/DateEdit.h"
#include "widgets/RichTextView.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

// The part of the window left of the paint box, across which the heading is centred.
constexpr int HeadingAreaWidth = 376;
// Row of the day field and the value label, below the heading and name lines and above the text
// view at y 136.
constexpr int ControlsTop = 94;

} // namespace

TF_TageVar::TF_TageVar(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      texts_(std::make_unique<texts::TNumTexts>(host.Services().files, host.Services().dialogs,
                                                host.CurrentSettings().general.textschluessel)),
      vedic_(host.CurrentSettings()) {
    const core::Settings& settings = host_.CurrentSettings();
    setObjectName("F_TageVar");
    setWindowTitle(DayAnalysisTitle);
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    // Comes after buildControls because memo_ exists only from then on.
    memo_->setJustified(settings.einstellungen.memoalignment);
    vedic_.SetForward(settings.einstellungen.vedisch_vorwaerts);
    // The day texts must be registered before the first DateUpdate reads DayText.
    RegisterDayTexts(*texts_, TextPlaceOf(settings, host_.Services().files));

    if (const persons::TPerson* person = host_.CurrentPerson()) {
        numerology_->SetPerson(*person);
        placeNameAndDate(*person);
    }
    // Set before the signals are connected, so only the explicit DateUpdate below handles today.
    date_->setDateValue(host_.Services().clock.now());
    DateUpdate();
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { DateUpdate(); });
    connect(date_, &widgets::DateEdit::enterPressed, this, [this] { DateUpdate(); });
}

TF_TageVar::~TF_TageVar() = default;

void TF_TageVar::buildControls() {
    heading_ = new QLabel(DayAnalysisTitle, this);
    heading_->setObjectName("Label3");
    QFont big = heading_->font();
    big.setBold(true);
    big.setPointSize(14);
    heading_->setFont(big);
    heading_->adjustSize();
    // Centred over the 376 pixels left of the paint box, which starts at x 385.
    heading_->move((HeadingAreaWidth - heading_->width()) / 2, 10);

    name_ = new QLabel(this);
    name_->setObjectName("Name");
    datum_ = new QLabel(this);
    datum_->setObjectName("Datum");

    // The box draws vedic_ by reference, so DateUpdate only has to change vedic_ and repaint.
    paintBox_ = new VedicSquareBox(vedic_, host_.CurrentSettings(), this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setGeometry(385, 6, 122, 122);

    auto* dayCaption = new QLabel("Tag:", this);
    dayCaption->setObjectName("Label2");
    dayCaption->setGeometry(8, ControlsTop, 34, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(host_.CurrentSettings().dateSeparator);
    date_->setGeometry(44, ControlsTop, 124, 24);

    auto* valueCaption = new QLabel("Wert:", this);
    valueCaption->setObjectName("Label1");
    valueCaption->setGeometry(206, ControlsTop, 40, 24);
    value_ = new QLabel(this);
    value_->setObjectName("Label4");
    value_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont bold = value_->font();
    bold.setBold(true);
    value_->setFont(bold);
    value_->setAlignment(Qt::AlignCenter);
    value_->setGeometry(248, ControlsTop, 44, 24);

    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    // 499 pixels wide and ending at y 352, ten pixels above the buttons.
    memo_->setGeometry(8, 136, FormWidth - 16, 216);

    const auto buttons =
        core::ui::AddPrintAndClose(*this, host_, {.printName = "Print", .closeName = "Button2"});
    buttons.print->setGeometry(FormWidth / 2 - 130, 362, 120, 28);
    buttons.close->setGeometry(FormWidth / 2 + 10, 362, 120, 28);
}

void TF_TageVar::placeNameAndDate(const persons::TPerson& person) {
    const std::string name = "für " + person.FullName();
    const std::string birth = platform::datetime::formatDate(person.BirthDateTime(),
                                                             host_.CurrentSettings().dateSeparator);
    name_->setText(ToQString(name + " " + birth));
    name_->adjustSize();
    // Cleared first so that the one-line case leaves no old date behind.
    datum_->clear();
    const int centre = heading_->x() + heading_->width() / 2;
    const int top = heading_->y() + heading_->height() + 4;
    if (heading_->width() < name_->width() + 50) {
        name_->setText(ToQString(name));
        datum_->setText(ToQString(birth));
        name_->adjustSize();
        datum_->adjustSize();
        // The date line sits 2 pixels below the shortened name line, centred on the same point.
        datum_->move(centre - datum_->width() / 2, top + name_->height() + 2);
    }
    name_->move(centre - name_->width() / 2, top);
}

double TF_TageVar::date() const {
    return date_->dateValue();
}

void TF_TageVar::SetDate(double date) {
    date_->setDateValue(date);
    DateUpdate();
}

void TF_TageVar::DateUpdate() {
    // With an invalid date or no person the previous number, text and square stay as they were;
    // dayNumber_ stays 0 until a day has been taken.
    if (!date_->hasValidDate() || !numerology_->Person())
        return;
    const platform::BusyCursor busy(host_.Services().progress);
    const platform::datetime::Date day = platform::datetime::dateOf(date_->dateValue());
    // Only the day of the month enters, together with the base taken from the person's numbers.
    dayNumber_ = DayNumberOf(DayBase(numerology_->Numbers()), day.day);
    memo_->setComposedText(
        DayText(*texts_, dayNumber_, core::HeadingStyleOf(host_.CurrentSettings())));
    value_->setText(QString::number(dayNumber_));
    // vedic_ receives the number as its decimal text.
    vedic_.SetNumberFromText(std::to_string(dayNumber_));
    paintBox_->update();
}

void TF_TageVar::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::TagePage);
    const platform::datetime::Date day = platform::datetime::dateOf(date());
    const printing::MonthYear month{day.month, day.year};
    printing::ReportRanges ranges = dialog.ranges();
    // Both ends of the month range are set to the chosen day's month, so the dialog opens on that
    // single month.
    ranges.tage.months = {month, month};
    const persons::TPerson* person = host_.CurrentPerson();
    // Without a person the year of the chosen day becomes the lower limit, so a birth year B gives
    // limits B to B + 200.
    const int birthYear = person ? person->Year() : day.year;
    dialog.setYearLimits(printing::TagePage, birthYear, birthYear + 200);
    dialog.setRanges(ranges);
    dialog.setZyklenAusdruckenEnabled(false);
}

void TF_TageVar::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // Prints the month range from the dialog, not the day shown on screen.
    PrintDayAnalysis(job, *numerology_, *texts_, ranges.tage.months, host_.Services());
}

} // namespace numerology::ui
