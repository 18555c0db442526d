/*
 * Shows one person's bio day for a chosen date together with its interpretation texts. The
 * constructor creates the text store, builds the fixed-size window, and puts the birth date in the
 * field. It calls DateUpdate once itself; after that, both a value change and Enter in the date
 * field call it. DateUpdate moves the date to no earlier than the birth, loads one or two day
 * modules into texts_ under keys 1 and 2, and composes them into buffer_ for the memo.
 * PreparePrintSettings seeds the bio-day print ranges with the shown date and its year. Print
 * refreshes a one-day view first and then hands everything to PrintBioYearReport.
 */
#include "TF_Biojahr.h"

#include "BioWindows.h"
#include "biorhythm/BioYearReport.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "platform/DateTime.h"
#include "platform/ScopedFlag.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"
#include "widgets/DateEdit.h"
#include "widgets/RichTextView.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace biorhythm::ui {

TF_Biojahr::TF_Biojahr(core::ui::AnalysisHost& host, const persons::TPerson& person,
                       QWidget* parent)
    : TSuperForm(parent), host_(host), person_(person),
      texts_(std::make_unique<texts::TNumTexts>(host.Services().files, host.Services().dialogs,
                                                host.CurrentSettings().general.textschluessel)) {
    const core::Settings& settings = host_.CurrentSettings();
    setObjectName("TF_Biojahr");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Biojahr");
    // Equal minimum and maximum sizes keep the window at one size.
    setMinimumSize(FormWidth, FormHeight);
    setMaximumSize(FormWidth, FormHeight);
    buildControls();
    name_->setText(QString::fromStdString(
        person_.FullName() + " " +
        platform::datetime::formatDate(person_.BirthDateTime(), settings.dateSeparator)));
    date_->setDateValue(person_.BirthDateTime());
    // Called directly because the field's signals are connected only below.
    DateUpdate();
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { DateUpdate(); });
    // Enter refreshes the texts even when the value has not changed.
    connect(date_, &widgets::DateEdit::enterPressed, this, [this] { DateUpdate(); });
}

TF_Biojahr::~TF_Biojahr() = default;

void TF_Biojahr::buildControls() {
    const core::Settings& settings = host_.CurrentSettings();
    core::ui::AddHeading(this, "Biojahr", FormWidth);

    name_ = new QLabel(this);
    name_->setObjectName("Label3");
    QFont nameFont("Arial");
    nameFont.setBold(true);
    nameFont.setPixelSize(16);
    name_->setFont(nameFont);
    name_->setAlignment(Qt::AlignCenter);
    name_->setGeometry(0, 36, FormWidth, 22);

    auto* forLabel = new QLabel("Berechnung für:", this);
    forLabel->setGeometry(12, 68, 100, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(settings.dateSeparator);
    date_->setGeometry(112, 68, 120, 24);

    auto* dayCaption = new QLabel("Biotag:", this);
    dayCaption->setGeometry(270, 68, 50, 24);
    bioDay_ = new QLabel(this);
    bioDay_->setObjectName("Label4");
    bioDay_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont bold = bioDay_->font();
    bold.setBold(true);
    bioDay_->setFont(bold);
    bioDay_->setAlignment(Qt::AlignCenter);
    bioDay_->setGeometry(322, 68, 60, 24);

    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setJustified(settings.einstellungen.memoalignment);
    memo_->setGeometry(12, 100, FormWidth - 24, 206);

    core::ui::AddPrintAndCloseButtons(*this, host_, 316, FormWidth);
}

double TF_Biojahr::date() const {
    return date_->dateValue();
}

void TF_Biojahr::SetDate(double date) {
    date_->setDateValue(date);
    DateUpdate();
}

void TF_Biojahr::DateUpdate() {
    // Returns while an update is already running or while the field holds no valid date; the last
    // texts stay on screen.
    if (updating_ || !date_->hasValidDate())
        return;
    const platform::ScopedFlag updating(updating_);
    const double date = NotBeforeBirth(date_->dateValue(), person_);
    // Dates are compared by day, so a difference only in the time of day does not rewrite the
    // field. When the field is rewritten, its signal arrives while updating_ is set and is
    // ignored.
    if (platform::datetime::dayOf(date) != platform::datetime::dayOf(date_->dateValue()))
        date_->setDateValue(date);
    const BioTextFolder folder = BioTextFolderOf(host_);
    const BioDayTexts day = DayTextsOf(date, person_);
    // The first text uses key 1. Key 2 is used only when the day has a second text.
    texts_->Add(folder.DayModule(day.first), 1);
    if (!day.second.empty())
        texts_->Add(folder.DayModule(day.second), 2);
    // When there is no second text, the range ends at key 1, so a key-2 module added for an
    // earlier date is left out.
    texts::ComposeRange(*texts_, buffer_, 1, day.second.empty() ? 1 : 2,
                        core::HeadingStyleOf(host_.CurrentSettings()));
    memo_->setComposedText(buffer_);
    // DayCount counts the days from the birth, and BioDayAt turns that count into the bio day
    // shown.
    bioDay_->setText(QString::number(BioDayAt(DayCount(date, person_.BirthDateTime()))));
}

void TF_Biojahr::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::BiotagePage);
    printing::ReportRanges ranges = dialog.ranges();
    const int year = platform::datetime::dateOf(date()).year;
    // Preset to month grids rather than a single day, for the year of the shown date.
    ranges.biotage.singleDay = false;
    ranges.biotage.day = date();
    ranges.biotage.months.from.year = year;
    ranges.biotage.months.to.year = year;
    // Print years run from the birth year to 200 years after the shown year.
    dialog.setYearLimits(printing::BiotagePage,
                         platform::datetime::dateOf(person_.BirthDateTime()).year, year + 200);
    dialog.setRanges(ranges);
}

void TF_Biojahr::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // For a one-day printout, the window's texts are first brought up to the date in the field.
    if (ranges.biotage.singleDay)
        DateUpdate();
    PrintBioYearReport(job, host_.Services(), person_, ranges.biotage, date(),
                       BioTextFolderOf(host_));
}

} // namespace biorhythm::ui
