/*
 * Shows the arrow analysis of the current person and the current partner side by side. Each side
 * has its own TNumerologie and ArrowAnalysis, two tick boxes choosing whether the name and the
 * birth date feed its digit count, and two read-only lists. Every toggle calls Refresh, which
 * recounts both sides, fills their lists, builds the joined texts and asks the paint box to
 * repaint. paintSquares then draws the reference square and each side that has a person, from the
 * counts Refresh stored.
 */
#include "TF_Partnerpfeile.h"

#include "ArrowWidgets.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

// The squares' x positions in Parts are offsets within this rectangle. Its bottom edge is 155, so
// the tick boxes sit at 159 and 175, at x 270 for the person and 470 for the partner.
constexpr QRect PaintBoxPlace(8, 44, 562, 112);
constexpr platform::Point ReferenceSquare{58, 15};
constexpr std::array<ScreenPart, 2> Parts{{{{262, 15}, 200, true}, {{462, 15}, 400, true}}};
// The right edge of the partner's labels: 16 pixels from the window's right edge.
constexpr int RightLabelEdge = 578 - 16;
// Both the count lines and the text view end 48 pixels above the bottom edge, at 427, leaving room
// for the buttons at 437.
constexpr int ListsTop = 200;

// The captions of the two sides differ only in where the ampersand sits, which gives each tick box
// its own keyboard accelerator.
struct SideNames {
    const char* name;
    const char* date;
    const char* nameBox;
    const char* nameCaption;
    const char* birthDateBox;
    const char* birthDateCaption;
    const char* arrowList;
    const char* countLines;
};
constexpr std::array<SideNames, 2> Names{{
    {"Name1", "Datum1", "CheckBox1", "&Name", "CheckBox2", "&Geburtstag", "Memo2", "Memo4"},
    {"Name2", "Datum2", "CheckBox3", "N&ame", "CheckBox4", "G&eburtstag", "Memo3", "Memo5"},
}};

} // namespace

TF_Partnerpfeile::TF_Partnerpfeile(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host) {
    const platform::BusyCursor busy(host_.Services().progress);
    const core::Settings& settings = host_.CurrentSettings();
    setObjectName("F_Partnerpfeile");
    setWindowTitle("Die Pfeile von Pythagoras - Partneranalyse");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    // Both sides get their calculator and analysis even when there is no person. Refresh and
    // paintSquares dereference them without checking.
    for (Side& side : sides_) {
        side.numerology = std::make_unique<TNumerologie>(settings, host_.Services());
        side.analysis =
            std::make_unique<ArrowAnalysis>(*side.numerology, settings, host_.Services().files);
    }
    buildControls();
    texts_->setJustified(settings.einstellungen.memoalignment);
    const std::array<const persons::TPerson*, 2> persons{host_.CurrentPerson(),
                                                         host_.CurrentPartner()};
    for (int i = 0; i < 2; ++i) {
        // A missing person or partner leaves that side's labels empty and its calculator without a
        // person, and Refresh and paintSquares then skip that side.
        if (!persons[i])
            continue;
        sides_[i].numerology->SetPerson(*persons[i]);
        auto* name = findChild<QLabel*>(Names[i].name);
        auto* date = findChild<QLabel*>(Names[i].date);
        name->setText(ToQString(persons[i]->FullName()));
        date->setText(ToQString(
            platform::datetime::formatDate(persons[i]->BirthDateTime(), settings.dateSeparator)));
        // Each label is sized to its text. The partner's labels are then right-aligned at
        // RightLabelEdge, so a label 120 wide moves to x 442.
        for (QLabel* label : {name, date}) {
            label->adjustSize();
            if (i == 1)
                label->move(RightLabelEdge - label->width(), label->y());
        }
    }
    // This runs only after both persons are set, so the first painting already shows both squares.
    Refresh();
}

TF_Partnerpfeile::~TF_Partnerpfeile() = default;

void TF_Partnerpfeile::buildControls() {
    for (int i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        const SideNames& names = Names[i];
        auto* name = new QLabel(this);
        name->setObjectName(names.name);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        name->move(8, 6);
        auto* date = new QLabel(this);
        date->setObjectName(names.date);
        date->move(8, 24);

        const int boxX = PaintBoxPlace.left() + Parts[i].square.x;
        side.name = new QCheckBox(names.nameCaption, this);
        side.name->setObjectName(names.nameBox);
        side.name->move(boxX, PaintBoxPlace.bottom() + 4);
        side.birthDate = new QCheckBox(names.birthDateCaption, this);
        side.birthDate->setObjectName(names.birthDateBox);
        side.birthDate->move(boxX, PaintBoxPlace.bottom() + 20);
        for (QCheckBox* box : {side.name, side.birthDate}) {
            // Every source starts ticked. Each toggle recomputes both sides, not only its own.
            box->setChecked(true);
            connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
        }

        // The person's lists start at x 8 and the partner's at 150: each is 136 wide, with a
        // 6-pixel gap between them.
        const int listX = 8 + i * 142;
        side.arrowList = new QPlainTextEdit(this);
        side.arrowList->setObjectName(names.arrowList);
        side.arrowList->setGeometry(listX, ListsTop, 136, 28);
        side.countLines = new QPlainTextEdit(this);
        side.countLines->setObjectName(names.countLines);
        side.countLines->setGeometry(listX, ListsTop + 34, 136, FormHeight - ListsTop - 34 - 48);
        for (QPlainTextEdit* memo : {side.arrowList, side.countLines}) {
            memo->setReadOnly(true);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
    }

    paintBox_ = new ArrowPaintBox(this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setGeometry(PaintBoxPlace);
    paintBox_->onPaint = [this](platform::Canvas& canvas) { paintSquares(canvas); };

    texts_ = new widgets::RichTextView(this);
    texts_->setObjectName("Memo1");
    texts_->setGeometry(292, ListsTop, FormWidth - 300, FormHeight - ListsTop - 48);

    // Close is the default button. Both buttons are centred on the form, 20 pixels apart, from 159
    // to 279 and from 299 to 419.
    const auto buttons = core::ui::AddPrintAndClose(
        *this, host_, {.printName = "Button2", .closeName = "Button1", .closeIsDefault = true});
    buttons.print->setGeometry(FormWidth / 2 - 130, FormHeight - 38, 120, 28);
    buttons.close->setGeometry(FormWidth / 2 + 10, FormHeight - 38, 120, 28);
}

ArrowSources TF_Partnerpfeile::Sources(int side) const {
    // The sources are read live from the tick boxes, so painting and printing always follow the
    // current ticks.
    return {sides_[side].name->isChecked(), sides_[side].birthDate->isChecked()};
}

// Each side's lists; the texts of the person, then the partner's, without a second legend
// when the person's texts stand before them.
void TF_Partnerpfeile::Refresh() {
    std::string texts;
    bool personShown = false;
    for (int i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        const ArrowSources sources = Sources(i);
        // The counts are stored even for a side that is skipped below, so paintSquares never draws
        // stale counts.
        side.counts = side.analysis->DigitCounts(sources.name, sources.birthDate);
        side.arrowList->clear();
        side.countLines->clear();
        // A side with no ticked source or no person keeps empty lists and adds no text.
        if (!sources.Any() || !side.numerology->Person())
            continue;
        int y = 0;
        side.analysis->ArrowSquare(side.counts, nullptr, ScreenSquare(Parts[i].square), y, true,
                                   true);
        texts += side.analysis->ArrowTexts(true, !personShown);
        // This is set only once the person's side gets this far. If the person is skipped, the
        // partner's texts keep their own legend.
        personShown = i == 0;
        side.arrowList->setPlainText(
            ToQString(side.analysis->ArrowList(sources.name, sources.birthDate)));
        side.countLines->setPlainText(
            ToQString(side.analysis->CountLines(sources.name, sources.birthDate)));
    }
    texts_->setComposedText(texts);
    paintBox_->update();
}

void TF_Partnerpfeile::paintSquares(platform::Canvas& canvas) {
    DrawReferenceSquare(canvas, ReferenceSquare);
    for (int i = 0; i < 2; ++i)
        if (const persons::TPerson* person = sides_[i].numerology->Person())
            DrawScreenPart(canvas, Parts[i], *person, host_.CurrentSettings().dateSeparator,
                           Sources(i), sides_[i].counts);
}

void TF_Partnerpfeile::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // With nothing ticked on either side, a note is shown and nothing is printed. One ticked side
    // is enough to call PrintPartnerArrows, which gets both sides with their ticks.
    if (!Sources(0).Any() && !Sources(1).Any()) {
        host_.Services().dialogs.show(platform::Box::Information, NothingToPrintNote);
        return;
    }
    PrintPartnerArrows(job, *sides_[0].analysis, Sources(0), *sides_[1].analysis, Sources(1),
                       host_.Services().progress);
}

} // namespace numerology::ui
