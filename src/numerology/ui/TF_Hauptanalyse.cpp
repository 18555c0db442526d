/*
 * Shows the main numerology analysis of the host's current person. One calculator and one Vedic
 * square, both built from the current settings, live as long as the window. The constructor fills
 * the eight number fields, the name and the date once. After that, each tick-box click goes
 * through zeigeTexte, which sets the switches, recomputes the square, recomposes the report and
 * pushes it into every open TF_Haupttext. The Auswertung button opens one more texts window, and
 * printing hands the calculator and the square to the shared main-analysis printout.
 */
#include "TF_Hauptanalyse.h"

#include "MainNumberBoxes.h"
#include "NumerologyWindows.h"
#include "TF_Haupttext.h"
#include "VedicSquareBox.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/MainAnalysisReport.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerology::ui {

using platform::qt::ToQString;

TF_Hauptanalyse::TF_Hauptanalyse(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      vedic_(host.CurrentSettings()) {
    const platform::BusyCursor busy(host_.Services().progress);
    const core::Settings& settings = host_.CurrentSettings();
    setObjectName("F_Hauptanalyse");
    setWindowTitle("Numerologie Hauptanalyse");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);
    // The controls must exist before the person block below, which writes into the fields and
    // labels and, through zeigeTexte, reads the tick boxes.
    buildControls();

    // Without a current person, the fields, name and date stay empty and no report is composed;
    // the introduction below is shown all the same.
    if (const persons::TPerson* current = host_.CurrentPerson()) {
        const persons::TPerson& person = *current;
        numerology_->SetPerson(person);
        const MainNumbers numbers = numerology_->Numbers();
        // Each field gets one leading space before the display text, and NumberString strips
        // exactly that one character again.
        for (int i = 0; i < MainNumberCount; ++i)
            fields_[static_cast<std::size_t>(i)]->setText(
                " " + ToQString(DisplayText(numbers, MainNumberAt(i))));
        name_->setText("für " + ToQString(person.FullName()));
        datum_->setText(ToQString(
            platform::datetime::formatDate(person.BirthDateTime(), settings.dateSeparator)));
        placeNameAndDate();
        zeigeTexte();
    }
    memo_->setJustified(settings.einstellungen.memoalignment);
    memo_->setComposedText(MainAnalysisIntroduction(*numerology_, headingStyle()));
}

TF_Hauptanalyse::~TF_Hauptanalyse() = default;

void TF_Hauptanalyse::buildControls() {
    heading_ = new QLabel("Numerologische Hauptanalyse", this);
    heading_->setObjectName("Label1");
    QFont big = heading_->font();
    big.setBold(true);
    big.setPointSize(14);
    heading_->setFont(big);
    heading_->adjustSize();
    heading_->move(8, 8);

    name_ = new QLabel(this);
    name_->setObjectName("Name");
    datum_ = new QLabel(this);
    datum_->setObjectName("Datum");

    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setGeometry(8, 84, 304, 258);

    paintBox_ = new VedicSquareBox(vedic_, host_.CurrentSettings(), this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setToolTip("Doppelklick für Vedisch Quadrat");
    paintBox_->setGeometry(391, 6, 122, 122);
    // The person is looked up at double-click time, so it is the host's current person at that
    // moment; nothing opens when there is none.
    paintBox_->SetOnDoubleClick([this] {
        if (const persons::TPerson* person = host_.CurrentPerson())
            OpenVedisch(host_, *person);
    });

    auto* group = new QGroupBox("Auswertungen", this);
    group->setObjectName("GroupBox1");
    group->setGeometry(320, 134, 264, 208);
    // Row i sits at y = 20 + 23·i inside the group; the third row (i = 2), for example, is at 66.
    // Its field stands on the same line at x 208 and is read-only and unfocusable, so only code
    // writes it.
    for (std::size_t i = 0; i < MainNumberBoxes.size(); ++i) {
        const int y = 20 + static_cast<int>(i) * 23;
        auto* box = new QCheckBox(QString::fromUtf8(MainNumberBoxes[i].caption), group);
        box->setObjectName(MainNumberBoxes[i].objectName);
        box->setGeometry(8, y, 198, 21);
        box->setChecked(i == 0);
        connect(box, &QCheckBox::clicked, this, [this] { zeigeTexte(); });
        boxes_[i] = box;
        auto* field = new QLineEdit(group);
        field->setObjectName(QString("Zahl") + QString::number(i + 1));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setGeometry(208, y, 48, 21);
        fields_[i] = field;
    }

    const auto buttons = core::ui::AddPrintAndClose(*this, host_);
    auto* anzeigen = new QPushButton("&Auswertung", this);
    anzeigen->setObjectName("Anzeigen");
    anzeigen->setDefault(true);
    int x = 110;
    // Print, Auswertung and Close are placed in that order at x 110, 240 and 370, each 110 wide
    // with 20 pixels between them.
    for (QPushButton* b : {buttons.print, anzeigen, buttons.close}) {
        b->setGeometry(x, 352, 110, 28);
        x += 130;
    }
    core::ui::TabBetween(buttons, anzeigen);
    connect(anzeigen, &QPushButton::clicked, this, [this] { AnzeigenClick(); });
}

void TF_Hauptanalyse::placeNameAndDate() {
    name_->adjustSize();
    datum_->adjustSize();
    const int centre = heading_->x() + heading_->width() / 2;
    const int top = heading_->y() + heading_->height() + 6;
    // The labels stack when the heading is narrower than both labels plus a 10-pixel gap;
    // otherwise they share one row centred under the heading. For example, a heading 300 wide with
    // a name of 150 and a date of 80 needs 240, so one row starts 120 left of the heading's
    // centre.
    if (heading_->width() < name_->width() + datum_->width() + 10) {
        name_->move(centre - name_->width() / 2, top);
        datum_->move(centre - datum_->width() / 2, top + name_->height() + 5);
    } else {
        const int left = centre - (name_->width() + 10 + datum_->width()) / 2;
        name_->move(left, top);
        datum_->move(left + name_->width() + 10, top);
    }
}

texts::HeadingStyle TF_Hauptanalyse::headingStyle() const {
    return core::HeadingStyleOf(host_.CurrentSettings());
}

std::array<bool, MainNumberCount> TF_Hauptanalyse::ticks() const {
    std::array<bool, MainNumberCount> on{};
    for (std::size_t i = 0; i < on.size(); ++i)
        on[i] = boxes_[i]->isChecked();
    return on;
}

std::string TF_Hauptanalyse::NumberString() const {
    std::string result;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            result += fields_[i]->text().mid(1).toStdString();
    return result;
}

const std::string& TF_Hauptanalyse::ReportText() const {
    return report_;
}

void TF_Hauptanalyse::zeigeTexte() {
    const platform::BusyCursor busy(host_.Services().progress);
    // The switches must be set first, because the square and the report both follow them.
    numerology_->SetSectionSwitches(ticks());
    SetMainAnalysisSquare(vedic_, *numerology_,
                          host_.CurrentSettings().einstellungen.vedisch_vorwaerts);
    paintBox_->update();
    report_ = ComposeMainAnalysis(*numerology_, headingStyle());
    // Every TF_Haupttext among the host's children gets this report and from then on prints this
    // analysis, whichever window opened it.
    for (QWidget* child : host_.Children())
        if (auto* texts = qobject_cast<TF_Haupttext*>(child))
            texts->showReport(*this, report_);
}

void TF_Hauptanalyse::AnzeigenClick() {
    // The warning does not return early: the texts window opens regardless.
    if (NumberString().empty())
        host_.Services().dialogs.show(platform::Box::Warning,
                                      "Sie haben keine Auswertung ausgewählt.\rWählen Sie eine "
                                      "aus, ansonsten Sie keine\rAuswertungstexte sehen werden.");
    auto* window = new TF_Haupttext(host_);
    host_.AddChild(window);
    // The report is recomposed with the switches last set by zeigeTexte, which every tick-box
    // click runs.
    report_ = ComposeMainAnalysis(*numerology_, headingStyle());
    window->showReport(*this, report_);
}

void TF_Hauptanalyse::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // The ranges go unused; the printout comes from the calculator and the square as zeigeTexte
    // last set them.
    PrintMainAnalysis(job, *numerology_, vedic_, host_.Services());
}

} // namespace numerology::ui
