/*
 * Shows the Vedic square of a given person's name in a resizable window and prints it. The
 * constructor builds the read-only name field, the VedicControls and a VedicSquareBox that draws
 * vedic_ and asks the controls whether to fill the square. It sets vedic_ to the first kind, the
 * person and forward order, and connects each control change to an update of vedic_ and a repaint.
 * layoutControls runs at construction and on every resize. It sizes the square to the free space
 * and places the buttons.
 */
#include "TF_Vedisch.h"

#include "VedicSquareBox.h"
#include "core/ui/AnalysisHost.h"
#include "numerology/VedicReport.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

constexpr int Margin = 8;
// The kind list below the name; the square below the two groups.
constexpr int KindTop = 36;
constexpr int SquareTopGap = 8;
// The buttons' distance from the bottom and from the centre; the square keeps this much
// more than a button's height free below it.
constexpr int BelowButtons = 35;
constexpr int ButtonGap = 10;
// Room kept free below the square beyond a button's height.
constexpr int BelowSquare = 45;

} // namespace

TF_Vedisch::TF_Vedisch(core::ui::AnalysisHost& host, const persons::TPerson& person,
                       QWidget* parent)
    : TSuperForm(parent), host_(host), person_(person), vedic_(host.CurrentSettings()) {
    setObjectName("F_Vedisch");
    setWindowTitle("Vedisches Quadrat");
    setProperty("helpContext", HelpContext);

    auto* caption = new QLabel("Name:", this);
    caption->setObjectName("Label1");
    caption->setGeometry(Margin, 11, 80, 18);
    name_ = new QLineEdit(ToQString(person_.FullName()), this);
    name_->setObjectName("Edit1");
    name_->setReadOnly(true);
    name_->setGeometry(90, 8, 262, 22);
    controls_ = std::make_unique<VedicControls>(*this, host_, KindTop);

    paintBox_ = new VedicSquareBox(vedic_, host_.CurrentSettings(), this);
    paintBox_->setObjectName("PaintBox1");
    QPalette white = paintBox_->palette();
    white.setColor(QPalette::Window, Qt::white);
    paintBox_->setPalette(white);
    // The fill choice is read from the controls at paint time, so the display radio buttons need
    // only a repaint.
    paintBox_->SetFilledSource([this] { return controls_->Filled(); });

    vedic_.SetKind(TVedisch::FirstKind);
    // Starts from the field text, which holds the person's full name.
    vedic_.SetPerson(name_->text().toStdString(), person_.BirthDateTime());
    vedic_.SetForward(true);

    connect(controls_->kind, &QComboBox::currentIndexChanged, this, [this] {
        vedic_.SetKind(controls_->Kind());
        redraw();
    });
    for (QRadioButton* order : {controls_->forward, controls_->backward})
        connect(order, &QRadioButton::toggled, this, [this](bool on) {
            // toggled also fires for the button being switched off; only the one switched on acts,
            // so each change is handled once.
            if (!on)
                return;
            vedic_.SetForward(controls_->Forward());
            redraw();
        });
    for (QRadioButton* display : {controls_->filled, controls_->grid})
        connect(display, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                redraw();
        });
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        // Enter resets the square from the person's full name and birth time, not from the field
        // text.
        vedic_.SetPerson(person_.FullName(), person_.BirthDateTime());
        redraw();
    });

    resize(FormWidth, FormHeight);
    layoutControls();
}

TF_Vedisch::~TF_Vedisch() = default;

void TF_Vedisch::redraw() {
    paintBox_->update();
}

QRect TF_Vedisch::SquareGeometry(QSize client, int top, int buttonHeight) {
    // E.g. a 400-pixel-high window, top 100 and a 25-pixel button: room = 400 - 100 - 25 - 45 =
    // 230.
    const int room = client.height() - top - buttonHeight - BelowSquare;
    // A larger square would not be drawn at all, so the box stops growing there.
    const int side = std::clamp(room, 0, TVedisch::MaxShowSide);
    // Centred less one pixel: a width of 360 and side 230 give x = 64.
    return {(client.width() - side) / 2 - 1, top, side, side};
}

void TF_Vedisch::layoutControls() {
    const QSize client = size();
    paintBox_->setGeometry(
        SquareGeometry(client, controls_->Bottom() + SquareTopGap, controls_->close->height()));
    controls_->PlaceButtons(client.width(), client.height(), ButtonGap, BelowButtons);
    // A box of 1 pixel or less in either direction is not repainted.
    if (paintBox_->width() > 1 && paintBox_->height() > 1)
        redraw();
}

void TF_Vedisch::resizeEvent(QResizeEvent* event) {
    // The base handling runs first, then the controls follow the new size.
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_Vedisch::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // Prints with the field text and the current fill choice; the report ranges are not used.
    PrintVedicSquare(job, vedic_, name_->text().toStdString(), controls_->Filled(),
                     host_.Services().progress);
}

} // namespace numerology::ui
