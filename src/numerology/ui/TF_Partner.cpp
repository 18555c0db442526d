/*
 * Shows the numerological partner analysis of the host's current person and partner. Two
 * calculators and two Vedic squares, one pair per side, share one set of eight tick boxes.
 * zeigeTexte hands the same ticks to both calculators, recomputes both squares and both
 * main-analysis reports, and sends them to every open TF_PartneranalyseTexte. The person's
 * calculator also holds the partner, which the combination text in the middle memo and the
 * printout use; closing the window clears that partner again.
 */
#include "TF_Partner.h"

#include "MainNumberBoxes.h"
#include "TF_PartneranalyseTexte.h"
#include "VedicSquareBox.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/PartnerCombination.h"
#include "numerology/PartnerReport.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "widgets/RichTextView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

// The fields of the person and of the partner beside each tick box, in display order.
struct NumberFields {
    // These are the object names of the person's and the partner's field in one row; they are
    // fixed per row and not numbered in row order.
    const char* person;
    const char* partner;
};
constexpr std::array<NumberFields, MainNumberCount> FieldNames{{
    {"Edit2", "Edit8"},
    {"Edit3", "Edit9"},
    {"Edit4", "Edit10"},
    {"Edit5", "Edit11"},
    {"Edit6", "Edit12"},
    {"Edit15", "Edit16"},
    {"Edit7", "Edit13"},
    {"Edit1", "Edit14"},
}};

// These are the outer margin, the side of each Vedic square and the width of each number field, in
// pixels; the squares, the memo and the fields are placed from them.
constexpr int Margin = 8;
constexpr int SquareSide = 122;
constexpr int FieldWidth = 72;

} // namespace

TF_Partner::TF_Partner(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      person_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      partner_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      personVedic_(host.CurrentSettings()), partnerVedic_(host.CurrentSettings()) {
    const platform::BusyCursor busy(host_.Services().progress);
    const core::Settings& settings = host_.CurrentSettings();
    setObjectName("F_Partner");
    setWindowTitle("Numerologische Partneranalyse");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    memo_->setJustified(settings.einstellungen.memoalignment);

    // Either pointer may be null; a side without a person keeps empty fields and labels, because
    // fillPerson returns early.
    const persons::TPerson* person = host_.CurrentPerson();
    const persons::TPerson* partner = host_.CurrentPartner();
    if (person)
        person_->SetPerson(*person);
    if (partner) {
        partner_->SetPerson(*partner);
        // The partner also goes into the person's calculator, which the combination text and the
        // printout read; it is set only when there is a partner.
        person_->SetPartner(*partner);
    }
    // The settings decide whether the Lebenszahl legend is part of the combination text.
    combination_ = ComposePartnerCombination(*person_, headingStyle(),
                                             settings.numerologie.lebenszahl_legende);
    memo_->setComposedText(combination_);
    fillPerson(0, *person_);
    fillPerson(1, *partner_);
    // This runs last, once the tick boxes and both calculators are set, and fills both squares and
    // both reports.
    zeigeTexte();
}

TF_Partner::~TF_Partner() = default;

void TF_Partner::buildControls() {
    auto* heading = new QLabel("Numerologische Partneranalyse", this);
    heading->setObjectName("Label1");
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSize(14);
    heading->setFont(big);
    heading->adjustSize();
    heading->move((FormWidth - heading->width()) / 2, Margin);

    // The person at the left, the partner right-aligned at the right; each name above its
    // birth date and its square.
    const int half = FormWidth / 2 - Margin;
    for (int side = 0; side < 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        const QString number = QString::number(side + 1);
        const Qt::Alignment align = side == 0 ? Qt::AlignLeft : Qt::AlignRight;
        // The right column starts at FormWidth − Margin − half, which comes to the window's
        // centre, so the two columns are equally wide and meet there.
        const int x = side == 0 ? Margin : FormWidth - Margin - half;
        names_[i] = new QLabel(this);
        names_[i]->setObjectName("Name" + number);
        names_[i]->setAlignment(align | Qt::AlignVCenter);
        names_[i]->setGeometry(x, 36, half, 18);
        QFont bold = names_[i]->font();
        bold.setBold(true);
        names_[i]->setFont(bold);
        dates_[i] = new QLabel(this);
        dates_[i]->setObjectName("Datum" + number);
        dates_[i]->setAlignment(align | Qt::AlignVCenter);
        dates_[i]->setGeometry(x, 54, half, 18);

        const TVedisch& vedic = side == 0 ? personVedic_ : partnerVedic_;
        auto* box = new VedicSquareBox(vedic, host_.CurrentSettings(), this);
        box->setObjectName("PaintBox" + number);
        box->setToolTip("Doppelklick für Vedisch Quadrat");
        // The left square starts at the margin and the right one ends at the margin, both 76
        // pixels down, below the date labels.
        box->setGeometry(side == 0 ? Margin : FormWidth - Margin - SquareSide, 76, SquareSide,
                         SquareSide);
        // The lambda keeps the side's calculator rather than its person, so a double click opens
        // whichever person that calculator holds at that moment; nothing happens without an opener
        // or without a person.
        const TNumerologie* numerology = side == 0 ? person_.get() : partner_.get();
        box->SetOnDoubleClick([this, numerology] {
            if (vedicOpener_ && numerology->Person())
                vedicOpener_(*numerology->Person());
        });
        paintBoxes_[i] = box;
    }

    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setToolTip("Partnervergleich");
    // The memo fills the gap between the squares: it starts a margin after the left square (8 +
    // 122 + 8 = 138) and keeps the same distance from the right edge.
    const int memoLeft = Margin + SquareSide + Margin;
    memo_->setGeometry(memoLeft, 76, FormWidth - 2 * memoLeft, SquareSide);

    auto* group = new QGroupBox("Auswertungen", this);
    group->setObjectName("GroupBox1");
    group->setGeometry(Margin, 206, FormWidth - 2 * Margin, 208);
    const int boxWidth = 200;
    for (std::size_t i = 0; i < MainNumberBoxes.size(); ++i) {
        const int y = 20 + static_cast<int>(i) * 23;
        auto* box = new QCheckBox(QString::fromUtf8(MainNumberBoxes[i].caption), group);
        box->setObjectName(MainNumberBoxes[i].objectName);
        // The boxes are centred in the group and then shifted 20 pixels right; for example, a
        // group 560 wide would give x = 180 + 20 = 200.
        box->setGeometry((group->width() - boxWidth) / 2 + 20, y, boxWidth, 21);
        box->setChecked(i == 0);
        connect(box, &QCheckBox::clicked, this, [this] { zeigeTexte(); });
        boxes_[i] = box;
        for (int side = 0; side < 2; ++side) {
            auto* field = new QLineEdit(group);
            field->setObjectName(side == 0 ? FieldNames[i].person : FieldNames[i].partner);
            field->setReadOnly(true);
            field->setFocusPolicy(Qt::NoFocus);
            // The person's field stands 10 pixels from the group's left edge and the partner's 10
            // pixels from its right edge, on the row's line.
            field->setGeometry(side == 0 ? 10 : group->width() - 10 - FieldWidth, y, FieldWidth,
                               21);
            // fields_ is indexed by side first (0 for the person, 1 for the partner), then by row.
            fields_[static_cast<std::size_t>(side)][i] = field;
        }
    }

    auto* auswertung = new QPushButton("&Auswertung", this);
    auswertung->setObjectName("Auswertung");
    const auto buttons =
        core::ui::AddPrintAndClose(*this, host_, {.printName = "Print", .closeIsDefault = true});
    // Three 110-wide buttons with 20-pixel gaps take 370 pixels; starting at half the remaining
    // width centres them, with a pitch of 130.
    int x = (FormWidth - 3 * 110 - 2 * 20) / 2;
    for (QPushButton* b : {auswertung, buttons.print, buttons.close}) {
        b->setGeometry(x, 424, 110, 28);
        x += 130;
    }
    connect(auswertung, &QPushButton::clicked, this, [this] { AuswertungClick(); });
}

void TF_Partner::fillPerson(int side, const TNumerologie& numerology) {
    const persons::TPerson* person = numerology.Person();
    // With no person on this side, the fields and labels keep whatever they already hold.
    if (!person)
        return;
    const auto s = static_cast<std::size_t>(side);
    const MainNumbers numbers = numerology.Numbers();
    for (int i = 0; i < MainNumberCount; ++i)
        fields_[s][static_cast<std::size_t>(i)]->setText(
            " " + ToQString(DisplayText(numbers, MainNumberAt(i))));
    names_[s]->setText(ToQString(person->FullName()));
    dates_[s]->setText(ToQString(platform::datetime::formatDate(
        person->BirthDateTime(), host_.CurrentSettings().dateSeparator)));
}

texts::HeadingStyle TF_Partner::headingStyle() const {
    return core::HeadingStyleOf(host_.CurrentSettings());
}

void TF_Partner::zeigeTexte() {
    const platform::BusyCursor busy(host_.Services().progress);
    std::array<bool, MainNumberCount> ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = boxes_[i]->isChecked();
    // The direction is read once and used for both squares, so the two squares agree.
    const bool forward = host_.CurrentSettings().einstellungen.vedisch_vorwaerts;
    person_->SetSectionSwitches(ticks);
    partner_->SetSectionSwitches(ticks);
    SetMainAnalysisSquare(personVedic_, *person_, forward);
    SetMainAnalysisSquare(partnerVedic_, *partner_, forward);
    for (QWidget* box : paintBoxes_)
        box->update();
    personReport_ = ComposeMainAnalysis(*person_, headingStyle());
    partnerReport_ = ComposeMainAnalysis(*partner_, headingStyle());
    // Each open TF_PartneranalyseTexte among the host's children gets both new reports through
    // showTexts.
    for (QWidget* child : host_.Children())
        if (auto* texts = qobject_cast<TF_PartneranalyseTexte*>(child))
            showTexts(*texts);
}

void TF_Partner::showTexts(TF_PartneranalyseTexte& window) {
    // Each side is passed as its person, which may be null, together with its report; the window
    // is also given this analysis.
    window.showTexts(*this, {person_->Person(), personReport_},
                     {partner_->Person(), partnerReport_});
}

void TF_Partner::AuswertungClick() {
    // Only the person's ticked numbers are checked, and the warning does not stop the texts window
    // from opening.
    if (MainAnalysisNumberString(*person_).empty())
        host_.Services().dialogs.show(platform::Box::Warning,
                                      "Sie haben keine Auswertung ausgewählt.\rWählen Sie eine "
                                      "aus, ansonsten Sie keine\rAuswertungstexte sehen werden.");
    const platform::BusyCursor busy(host_.Services().progress);
    auto* window = new TF_PartneranalyseTexte(host_);
    host_.AddChild(window);
    showTexts(*window);
}

void TF_Partner::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    // The print dialog gets the partner-analysis mode.
    dialog.SetPrintMode(printing::PartneranalysePage);
}

void TF_Partner::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    // Of the ranges, only the withMainTexts choice is used; both calculators go in as zeigeTexte
    // last set them.
    PrintPartnerAnalysis(job, *person_, *partner_, ranges.partneranalyse.withMainTexts,
                         host_.Services());
}

void TF_Partner::closeEvent(QCloseEvent* event) {
    // The base class decides whether the close goes ahead, so it runs first and the partner is
    // cleared only when the event stays accepted.
    TSuperForm::closeEvent(event);
    // The partner belongs to this analysis only: a closed window's calculator holds none.
    if (event->isAccepted())
        person_->ClearPartner();
}

} // namespace numerology::ui
