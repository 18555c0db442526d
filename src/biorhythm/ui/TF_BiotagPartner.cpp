/*
 * Shows the bio days of the host's current person and current partner side by side for a chosen
 * date. Both people are looked up on the host at every update, print and print setup, and nothing
 * is done while either one is missing. DateUpdate moves the date to no earlier than the later
 * birth. It then fills each column the same way through one loop: the person's texts go under keys
 * 1 and 2, the partner's under keys 3 and 4, so both sides share one texts_ store without
 * overwriting each other. The constructor opens on today's date; after that, only a change of the
 * field's value refreshes the view.
 */
#include "TF_BiotagPartner.h"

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
#include <algorithm>

namespace biorhythm::ui {
namespace {

// Framed labels are centred boxes that show a bio day number; unframed ones show a name.
QLabel* BoldLabel(QWidget* parent, const char* name, bool framed) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    if (framed) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

} // namespace

TF_BiotagPartner::TF_BiotagPartner(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      texts_(std::make_unique<texts::TNumTexts>(host.Services().files, host.Services().dialogs,
                                                host.CurrentSettings().general.textschluessel)) {
    setObjectName("TF_BiotagPartner");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Biojahr Partneranalyse");
    resize(FormWidth, FormHeight);
    // The window can be resized down to 400 × 400, but the controls keep the positions that
    // buildControls gives them from FormWidth.
    setMinimumSize(400, 400);
    buildControls();
    // Runs the first DateUpdate before the field's signal is connected.
    SetDate(host_.Services().clock.today());
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { DateUpdate(); });
}

TF_BiotagPartner::~TF_BiotagPartner() = default;

void TF_BiotagPartner::buildControls() {
    const core::Settings& settings = host_.CurrentSettings();
    core::ui::AddHeading(this, "Biotag Partneranalyse", FormWidth);

    auto* forLabel = new QLabel("Berechnung für:", this);
    forLabel->setGeometry(12, 42, 100, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(settings.dateSeparator);
    date_->setGeometry(112, 42, 120, 24);

    // half = (439 − 36) / 2 = 201. The columns start at x = 12 and x = 24 + 201 = 225, 12 pixels
    // apart.
    const int half = (FormWidth - 36) / 2;
    personName_ = BoldLabel(this, "Edit1", false);
    personName_->setGeometry(12, 76, half, 22);
    auto* day1 = new QLabel("Biotag:", this);
    day1->setGeometry(12, 102, 50, 22);
    personBiotag_ = BoldLabel(this, "Label3", true);
    personBiotag_->setGeometry(64, 102, 60, 22);
    personTexte_ = new widgets::RichTextView(this);
    personTexte_->setObjectName("Memo1");
    personTexte_->setGeometry(12, 130, half, 284);

    partnerName_ = BoldLabel(this, "Edit2", false);
    partnerName_->setGeometry(24 + half, 76, half, 22);
    auto* day2 = new QLabel("Biotag:", this);
    day2->setGeometry(24 + half, 102, 50, 22);
    partnerBiotag_ = BoldLabel(this, "Label6", true);
    partnerBiotag_->setGeometry(76 + half, 102, 60, 22);
    partnerTexte_ = new widgets::RichTextView(this);
    partnerTexte_->setObjectName("Memo2");
    partnerTexte_->setGeometry(24 + half, 130, half, 284);
    for (widgets::RichTextView* memo : {personTexte_, partnerTexte_})
        memo->setJustified(settings.einstellungen.memoalignment);

    core::ui::AddPrintAndCloseButtons(*this, host_, 424, FormWidth);
}

double TF_BiotagPartner::date() const {
    return date_->dateValue();
}

void TF_BiotagPartner::SetDate(double date) {
    date_->setDateValue(date);
    DateUpdate();
}

void TF_BiotagPartner::DateUpdate() {
    // Returns without changes while an update runs, the date is invalid, or the person or the
    // partner is missing.
    if (updating_ || !date_->hasValidDate() || !host_.CurrentPerson() || !host_.CurrentPartner())
        return;
    const platform::ScopedFlag updating(updating_);
    const persons::TPerson& person = *host_.CurrentPerson();
    const persons::TPerson& partner = *host_.CurrentPartner();
    // Clamping against each birth in turn gives a date no earlier than the later birth. With
    // births in 1980 and 1985, a date in 1982 becomes the 1985 birth date.
    const double date = NotBeforeBirth(NotBeforeBirth(date_->dateValue(), person), partner);
    if (platform::datetime::dayOf(date) != platform::datetime::dayOf(date_->dateValue()))
        date_->setDateValue(date);
    const BioTextFolder folder = BioTextFolderOf(host_);
    const texts::HeadingStyle style = core::HeadingStyleOf(host_.CurrentSettings());
    // Holds one column's person, first text key and widgets, so one loop body fills both columns.
    struct Side {
        const persons::TPerson& person;
        int firstKey;
        QLabel* name;
        QLabel* bioDay;
        widgets::RichTextView* memo;
    };
    // Person keys 1–2 and partner keys 3–4 keep the two sides' modules apart in texts_.
    for (const Side& side : {Side{person, 1, personName_, personBiotag_, personTexte_},
                             Side{partner, 3, partnerName_, partnerBiotag_, partnerTexte_}}) {
        const BioDayTexts day = DayTextsOf(date, side.person);
        texts_->Add(folder.DayModule(day.first), side.firstKey);
        if (!day.second.empty())
            texts_->Add(folder.DayModule(day.second), side.firstKey + 1);
        std::string buffer;
        // The range ends at firstKey when there is no second text, which leaves out any firstKey +
        // 1 module added for an earlier date.
        texts::ComposeRange(*texts_, buffer, side.firstKey,
                            side.firstKey + (day.second.empty() ? 0 : 1), style);
        side.memo->setComposedText(buffer);
        side.name->setText(QString::fromStdString(side.person.FullName()));
        side.bioDay->setText(
            QString::number(BioDayAt(DayCount(date, side.person.BirthDateTime()))));
    }
}

void TF_BiotagPartner::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::BiotagePage);
    printing::ReportRanges ranges = dialog.ranges();
    const int year = platform::datetime::dateOf(date()).year;
    // Unlike the single-person bio year window, this one presets a one-day printout of the shown
    // date.
    ranges.biotage.singleDay = true;
    ranges.biotage.day = date();
    ranges.biotage.months.from.year = year;
    ranges.biotage.months.to.year = year;
    // The lowest print year is the later of the two birth years. If neither person exists it stays
    // 0.
    int birthYear = 0;
    for (const persons::TPerson* person : {host_.CurrentPerson(), host_.CurrentPartner()})
        if (person)
            birthYear =
                std::max(birthYear, platform::datetime::dateOf(person->BirthDateTime()).year);
    dialog.setYearLimits(printing::BiotagePage, birthYear, year + 200);
    dialog.setRanges(ranges);
}

void TF_BiotagPartner::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // With either person missing, nothing is printed.
    if (!host_.CurrentPerson() || !host_.CurrentPartner())
        return;
    PrintBioDayPartnerReport(job, host_.Services(), *host_.CurrentPerson(), *host_.CurrentPartner(),
                             ranges.biotage, date(), BioTextFolderOf(host_));
}

} // namespace biorhythm::ui
