/*
 * Builds the Pythagoras arrows window for the host's current person and keeps it in step with two
 * check boxes. The constructor creates a TNumerologie and an ArrowAnalysis from the host's
 * settings and services, lays out the controls, sets the person if there is one and calls Refresh.
 * Refresh recomputes counts_ from the ticked sources, fills the three text views and asks the
 * paint box to repaint. paintSquares then draws from the same counts_. Print uses the same sources
 * and shows a note instead when none is ticked.
 */
#include "TF_Pfeile.h"

#include "ArrowWidgets.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/ArrowReport.h"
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

// Used both as the window title and as the text of the large heading label.
constexpr const char* Title = "Die Pfeile von Pythagoras";
constexpr QRect PaintBoxPlace(8, 56, 440, 160);
constexpr platform::Point ReferenceSquare{60, 20};
// The same part goes to ArrowSquare in Refresh (through ScreenSquare) and to DrawScreenPart when
// painting, so the computed square and the drawn one match.
constexpr ScreenPart PersonPart{{305, 20}, 242, false};
// Top edge shared by the memo column on the left and the text view on the right.
constexpr int ListsTop = 224;

} // namespace

// analysis_ is built from *numerology_, so numerology_ must stay declared before analysis_ in the
// class.
TF_Pfeile::TF_Pfeile(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      analysis_(std::make_unique<ArrowAnalysis>(*numerology_, host.CurrentSettings(),
                                                host.Services().files)) {
    // The busy cursor lasts through the first Refresh at the end of the constructor.
    const platform::BusyCursor busy(host_.Services().progress);
    setObjectName("F_Pfeile");
    setWindowTitle(Title);
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    buildControls();
    // Comes after buildControls because texts_ exists only from then on.
    texts_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
    // Without a person the name label stays empty and numerology_ has no person, so paintSquares
    // draws only the reference square.
    if (const persons::TPerson* person = host_.CurrentPerson()) {
        numerology_->SetPerson(*person);
        name_->setText(
            ToQString(person->FullName() + ", " +
                      platform::datetime::formatDate(person->BirthDateTime(),
                                                     host_.CurrentSettings().dateSeparator)));
        name_->adjustSize();
        // Centres the label once its width is known, e.g. a 300-pixel label lands at (598 - 300) /
        // 2 = 149.
        name_->move((FormWidth - name_->width()) / 2, name_->y());
    }
    Refresh();
}

TF_Pfeile::~TF_Pfeile() = default;

void TF_Pfeile::buildControls() {
    auto* title = new QLabel(Title, this);
    title->setObjectName("Label1");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(14);
    title->setFont(big);
    title->adjustSize();
    title->move((FormWidth - title->width()) / 2, 8);
    name_ = new QLabel(this);
    name_->setObjectName("Name");
    // Only the vertical place is set here; the constructor centres the label after it gets its
    // text.
    name_->move(0, title->y() + title->height() + 4);

    DecorativePicture(this, host_.Services().files.programDir(), QSize(96, 64))
        ->move(FormWidth - 112, 96);

    paintBox_ = new ArrowPaintBox(this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setGeometry(PaintBoxPlace);
    paintBox_->onPaint = [this](platform::Canvas& canvas) { paintSquares(canvas); };

    useName_ = new QCheckBox("&Name", this);
    useName_->setObjectName("CheckBox1");
    useBirthDate_ = new QCheckBox("&Geburtstag", this);
    useBirthDate_->setObjectName("CheckBox2");
    // Both sources start ticked, so the first Refresh counts name and birth date; every toggle
    // recomputes everything.
    for (QCheckBox* box : {useName_, useBirthDate_}) {
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
    }
    useName_->move(470, 168);
    useBirthDate_->move(470, 192);

    arrowList_ = new QPlainTextEdit(this);
    arrowList_->setObjectName("Memo2");
    arrowList_->setGeometry(8, ListsTop, 180, 28);
    countLines_ = new QPlainTextEdit(this);
    countLines_->setObjectName("Memo3");
    // The count lines fill the rest of the column above the buttons: 503 - 224 - 36 - 48 = 195
    // pixels high.
    countLines_->setGeometry(8, ListsTop + 36, 180, FormHeight - ListsTop - 36 - 48);
    for (QPlainTextEdit* memo : {arrowList_, countLines_}) {
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    texts_ = new widgets::RichTextView(this);
    texts_->setObjectName("Memo1");
    // Right of the 180-pixel memos: 394 pixels wide and 231 high, which leaves an 8-pixel margin
    // on the right.
    texts_->setGeometry(196, ListsTop, FormWidth - 204, FormHeight - ListsTop - 48);

    const auto buttons = core::ui::AddPrintAndClose(
        *this, host_, {.printName = "Button2", .closeName = "Button1", .closeIsDefault = true});
    // The two 120-pixel buttons sit 20 pixels apart around the centre, at x 169 and 309.
    buttons.print->setGeometry(FormWidth / 2 - 130, FormHeight - 38, 120, 28);
    buttons.close->setGeometry(FormWidth / 2 + 10, FormHeight - 38, 120, 28);
}

ArrowSources TF_Pfeile::Sources() const {
    return {useName_->isChecked(), useBirthDate_->isChecked()};
}

void TF_Pfeile::Refresh() {
    const ArrowSources sources = Sources();
    // Counts are taken even when nothing is ticked, because paintSquares reads counts_ in either
    // case.
    counts_ = analysis_->DigitCounts(sources.name, sources.birthDate);
    if (sources.Any()) {
        int y = 0;
        // Runs ArrowSquare on the new counts for the person part's screen square before the arrow
        // texts are read, with a local y starting at 0.
        analysis_->ArrowSquare(counts_, nullptr, ScreenSquare(PersonPart.square), y, true, true);
        texts_->setComposedText(analysis_->ArrowTexts(true, true));
        arrowList_->setPlainText(ToQString(analysis_->ArrowList(sources.name, sources.birthDate)));
        countLines_->setPlainText(
            ToQString(analysis_->CountLines(sources.name, sources.birthDate)));
    } else {
        // Nothing ticked: all three views are emptied instead of filled.
        texts_->setComposedText("");
        arrowList_->clear();
        countLines_->clear();
    }
    // Repaints in both branches so the drawing follows the check boxes.
    paintBox_->update();
}

void TF_Pfeile::paintSquares(platform::Canvas& canvas) {
    // The reference square is drawn even when no person is set.
    DrawReferenceSquare(canvas, ReferenceSquare);
    if (const persons::TPerson* person = numerology_->Person())
        DrawScreenPart(canvas, PersonPart, *person, host_.CurrentSettings().dateSeparator,
                       Sources(), counts_);
}

void TF_Pfeile::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    const ArrowSources sources = Sources();
    // Same test as in Refresh; the report ranges are not used by this window.
    if (!sources.Any()) {
        host_.Services().dialogs.show(platform::Box::Information, NothingToPrintNote);
        return;
    }
    PrintArrows(job, *analysis_, sources, host_.Services().progress);
}

} // namespace numerology::ui
