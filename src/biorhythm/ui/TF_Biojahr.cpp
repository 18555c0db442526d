#include "TF_Biojahr.h"
#include "BioWindows.h"

#include "PrintingFlag.h"
#include "biorhythm/BioYearReport.h"
#include "core/AppState.h"
#include "core/printing/PrintJob.h"
#include "core/printing/ui/TF_DruckEinstellung.h"
#include "core/texts/Compose.h"
#include "core/texts/TNumTexts.h"
#include "core/ui/TF_Main.h"
#include "platform/DateTime.h"
#include "widgets/DateEdit.h"
#include "widgets/RichTextView.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace biorhythm::ui {

TF_Biojahr::TF_Biojahr(core::AppState& state, core::ui::TF_Main* main,
                       const persons::TPerson& person, QWidget* parent)
    : TSuperForm(parent), state_(state), main_(main), person_(person),
      texts_(std::make_unique<texts::TNumTexts>(state.services.files, state.services.dialogs,
                                                state.settings.general.textschluessel)) {
    setObjectName("TF_Biojahr");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Biojahr");
    setMinimumSize(FormWidth, FormHeight);
    setMaximumSize(FormWidth, FormHeight);
    buildControls();
    name_->setText(QString::fromStdString(
        person_.FullName() + " " +
        datetime::formatDate(person_.BirthDateTime(), state_.settings.dateSeparator)));
    date_->setDateValue(person_.BirthDateTime());
    DateUpdate();
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { DateUpdate(); });
    connect(date_, &widgets::DateEdit::enterPressed, this, [this] { DateUpdate(); });
}

TF_Biojahr::~TF_Biojahr() = default;

void TF_Biojahr::buildControls() {
    AddHeading(this, "Biojahr", FormWidth);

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
    date_ = new widgets::DateEdit(this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(state_.settings.dateSeparator);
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
    memo_->setJustified(state_.settings.einstellungen.memoalignment);
    memo_->setGeometry(12, 100, FormWidth - 24, 206);

    AddPrintAndCloseButtons(this, main_, 316, FormWidth);
}

double TF_Biojahr::date() const {
    return date_->dateValue();
}

void TF_Biojahr::SetDate(double date) {
    date_->setDateValue(date);
    DateUpdate();
}

void TF_Biojahr::DateUpdate() {
    if (updating_ || !date_->hasValidDate())
        return;
    updating_ = true;
    const double date = NotBeforeBirth(date_->dateValue(), person_);
    if (datetime::dayOf(date) != datetime::dayOf(date_->dateValue()))
        date_->setDateValue(date);
    const BioTextFolder folder = BioTextFolder::Of(state_.programDir(), state_.textFormTag());
    const BioDayTexts day = DayTextsOf(date, person_);
    texts_->Add(folder.DayModule(day.first), 1);
    if (!day.second.empty())
        texts_->Add(folder.DayModule(day.second), 2);
    const texts::HeadingStyle style{state_.settings.einstellungen.titel_fett,
                                    state_.settings.einstellungen.titel_unterstreichen};
    texts::ComposeRange(*texts_, buffer_, 1, day.second.empty() ? 1 : 2, style);
    memo_->setComposedText(buffer_);
    bioDay_->setText(QString::number(BioDayAt(DayCount(date, person_.BirthDateTime()))));
    updating_ = false;
}

void TF_Biojahr::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::BiotagePage);
    printing::ReportRanges ranges = dialog.ranges();
    const int year = datetime::dateOf(date()).year;
    ranges.biotage.singleDay = false;
    ranges.biotage.day = date();
    ranges.biotage.months.from.year = year;
    ranges.biotage.months.to.year = year;
    dialog.setYearLimits(printing::BiotagePage, datetime::dateOf(person_.BirthDateTime()).year,
                         year + 200);
    dialog.setRanges(ranges);
}

void TF_Biojahr::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    const PrintingFlag flag(printing_);
    if (ranges.biotage.singleDay)
        DateUpdate();
    PrintBioYearReport(job, state_.services, person_, ranges.biotage, date(),
                       BioTextFolder::Of(state_.programDir(), state_.textFormTag()));
}

void TF_Biojahr::closeEvent(QCloseEvent* event) {
    if (printing_) {
        event->ignore();
        return;
    }
    TSuperForm::closeEvent(event);
}

} // namespace biorhythm::ui
