/*
 * Shows the divine triangle of the host's current person on two tab pages and opens or prints its
 * evaluation texts. The constructor computes numbers_ once from the person and the calculation
 * method in the general settings. It then builds the controls, fixes the size and applies the
 * procedure through SetProcedure, which needs label2_ and label3_ to exist already. Each page
 * holds a TrianglePaintBox that draws its own figure from a reference to numbers_. The tab shown
 * decides which figure Button2Click and Print use.
 */
#include "TF_Pythagoras.h"

#include "TF_Pythagorastext.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/DivineTriangleFigure.h"
#include "numerology/DivineTriangleReport.h"
#include "platform/DateTime.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

// Where each page draws its figure: the corner with the right angle and the vertical leg.
constexpr TriangleFigurePlace FirstFigurePlace{{130, 185}, 72};
// The page "ab Alter 81" draws its figure with a longer leg, 90 instead of 72.
constexpr TriangleFigurePlace SecondFigurePlace{{150, 160}, 90};
// Also places the procedure labels: QRect::right() is 344, so each label starts at x 352.
constexpr QRect PaintBoxArea(0, 0, 345, 320);

// The paint box of a page: the figure on a white ground.
class TrianglePaintBox : public QWidget {
public:
    // Keeps references, not copies: the box paints whatever the form's numbers_ and settings hold
    // at paint time, and these must outlive the page.
    TrianglePaintBox(const TriangleNumbers& numbers, TriangleFigure figure,
                     const core::Settings& settings, QWidget* parent)
        : QWidget(parent), numbers_(numbers), figure_(figure), settings_(settings) {}

protected:
    // The ground is filled white on every paint before the figure is drawn.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        platform::qt::QtCanvas canvas(painter);
        // The figure alone picks the place: BisAlter81 takes the first place, AbAlter81 the
        // second.
        const bool first = figure_ == TriangleFigure::BisAlter81;
        DrawTriangleFigure(canvas, numbers_, figure_, first ? FirstFigurePlace : SecondFigurePlace,
                           settings_.drucker.fontname);
    }

private:
    const TriangleNumbers& numbers_;
    TriangleFigure figure_;
    const core::Settings& settings_;
};

// Creates the bold label right of a page's paint box with no text; SetProcedure fills it in.
QLabel* ProcedureLabel(const char* objectName, QWidget* page) {
    auto* label = new QLabel(page);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(PaintBoxArea.right() + 8, 12, 160, 20);
    return label;
}

} // namespace

TF_Pythagoras::TF_Pythagoras(core::ui::AnalysisHost& host, TriangleProcedure procedure,
                             QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())),
      procedure_(procedure) {
    setObjectName("F_Pythagoras");
    // Without a person numbers_ keeps its default value and numerology_ has no person, so
    // Button2Click does nothing.
    if (const persons::TPerson* person = host_.CurrentPerson()) {
        numerology_->SetPerson(*person);
        // Computed before buildControls, but the paint boxes hold a reference to numbers_, so the
        // order matters only for the first paint.
        numbers_ = ComputeTriangle(*person, CalculationMethod(host_.CurrentSettings().general));
    }
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    // Must follow buildControls, because SetProcedure writes into label2_ and label3_.
    SetProcedure(procedure);
}

TF_Pythagoras::~TF_Pythagoras() = default;

void TF_Pythagoras::buildControls() {
    core::ui::AddHeading(this, WindowTitle, FormWidth);
    name_ = new QLabel(this);
    name_->setObjectName("Name");
    name_->setAlignment(Qt::AlignCenter);
    name_->setGeometry(0, 38, FormWidth, 20);
    // The line reads "Lebensplan für", then the full name, then the birth date, centred across the
    // whole width.
    if (const persons::TPerson* person = host_.CurrentPerson())
        name_->setText(
            ToQString("Lebensplan für " + person->FullName() + " " +
                      platform::datetime::formatDate(person->BirthDateTime(),
                                                     host_.CurrentSettings().dateSeparator)));

    auto* picture = new QLabel(this);
    picture->setObjectName("LrsBmp1");
    picture->setGeometry(8, 6, 57, 38);
    picture->setScaledContents(true);
    // The picture is loaded from the program directory and scaled into the 57 × 38 label.
    picture->setPixmap(
        QPixmap(ToQString(host_.Services().files.programDir() + "dat/pythagor/pythagor.bmp")));

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("Notebook");
    notebook_->setGeometry(8, 64, FormWidth - 16, 366);
    const core::Settings& settings = host_.CurrentSettings();
    // Page index 0 gets BisAlter81 and index 1 AbAlter81; ActiveFigure and ShowFigure depend on
    // this order.
    for (const TriangleFigure figure : {TriangleFigure::BisAlter81, TriangleFigure::AbAlter81}) {
        const bool first = figure == TriangleFigure::BisAlter81;
        auto* page = new QWidget(notebook_);
        auto* box = new TrianglePaintBox(numbers_, figure, settings, page);
        box->setObjectName(first ? "PaintBox1" : "PaintBox2");
        box->setGeometry(PaintBoxArea);
        (first ? label2_ : label3_) = ProcedureLabel(first ? "Label2" : "Label3", page);
        notebook_->addTab(page, first ? "bis Alter 81" : "ab Alter 81");
    }

    const int buttonTop = FormHeight - 44;
    const auto buttons = core::ui::AddPrintAndClose(
        *this, host_, {.printName = "Button1", .closeName = "Button3", .closeIsDefault = true});
    auto* auswertung = new QPushButton("&Auswertung", this);
    auswertung->setObjectName("Button2");
    connect(auswertung, &QPushButton::clicked, this, &TF_Pythagoras::Button2Click);
    // Three 100-pixel buttons at x 97, 217 and 337 with 20-pixel gaps, so both outer margins are
    // 97 pixels in the 534-pixel window.
    int x = 97;
    for (QPushButton* button : {buttons.print, auswertung, buttons.close}) {
        button->setGeometry(x, buttonTop, 100, 28);
        x += 120;
    }
    core::ui::TabBetween(buttons, auswertung);
}

void TF_Pythagoras::SetProcedure(TriangleProcedure procedure) {
    procedure_ = procedure;
    // The title becomes WindowTitle followed by the procedure name in brackets, and both page
    // labels show that name.
    const QString name = ToQString(ProcedureName(procedure));
    setWindowTitle(QString(WindowTitle) + " (" + name + ")");
    label2_->setText(name);
    label3_->setText(name);
    // Help context 38 for Klein, 39 for any other procedure; a text window opened later copies
    // this property.
    setProperty("helpContext",
                procedure == TriangleProcedure::Klein ? HelpContextKlein : HelpContextGross);
}

TriangleFigure TF_Pythagoras::ActiveFigure() const {
    // Any index other than 1, including -1 for no page, counts as BisAlter81.
    return notebook_->currentIndex() == 1 ? TriangleFigure::AbAlter81 : TriangleFigure::BisAlter81;
}

void TF_Pythagoras::ShowFigure(TriangleFigure figure) {
    notebook_->setCurrentIndex(figure == TriangleFigure::AbAlter81 ? 1 : 0);
}

void TF_Pythagoras::Button2Click() {
    // No person set: no text window is opened.
    if (!numerology_->Person())
        return;
    const platform::BusyCursor busy(host_.Services().progress);
    const core::Settings& settings = host_.CurrentSettings();
    const TriangleFigure figure = ActiveFigure();
    // The texts follow the current procedure and the page shown when the button is pressed.
    const std::string& text = ComposeTriangleTexts(*numerology_, numbers_, procedure_, figure,
                                                   settings, host_.Services());
    QString caption = procedure_ == TriangleProcedure::Klein
                          ? "Auswertungstexte zu Kleines Verfahren"
                          : "Auswertungstexte zu Grosses Verfahren";
    // The second page adds " ab Alter 81" to the caption, e.g. "Auswertungstexte zu Grosses
    // Verfahren ab Alter 81".
    if (figure == TriangleFigure::AbAlter81)
        caption += " ab Alter 81";
    host_.AddChild(new TF_Pythagorastext(*this, caption, text, settings));
}

void TF_Pythagoras::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // Prints the figure of the page shown; the report ranges are not used.
    PrintDivineTriangle(job, *numerology_, numbers_, procedure_, ActiveFigure(), host_.Services());
}

} // namespace numerology::ui
