/*
 * Copies the members of the host's current group, builds one image label and one name label per
 * member inside a scroll area, and draws every square with a single TVedisch whose person is
 * switched to each member in turn. The shared VedicControls drive it: a change of kind or order is
 * written into vedic_ and then everything is redrawn, while a change of fill only redraws. The
 * first drawing waits for the first show, guarded by drawn_. Every resize lays out the scroll box
 * and the buttons again.
 */
#include "TF_VedischGruppe.h"

#include "core/ui/AnalysisHost.h"
#include "numerology/VedicReport.h"
#include "persons/TGruppe.h"
#include "platform/Services.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

constexpr int Margin = 8;
constexpr int KindTop = 8;
constexpr int GridTopGap = 8;
// The scroll box leaves this much free on the right, and a button's height plus this
// much at the bottom; the buttons stand this far above the bottom and from the centre.
constexpr int RightOfGrid = 16;
constexpr int BelowGrid = 51;
constexpr int BelowButtons = 35;
constexpr int ButtonGap = 8;
constexpr int LabelGap = 2;

} // namespace

// vedic_ starts from the host's current settings; kind and order are set from the controls below.
TF_VedischGruppe::TF_VedischGruppe(core::ui::AnalysisHost& host, int kind, QWidget* parent)
    : TSuperForm(parent), host_(host), vedic_(host.CurrentSettings()) {
    setObjectName("F_VedischGruppe");
    setWindowTitle("Vedisches Quadrat Gruppenanalyse");
    setProperty("helpContext", HelpContext);
    setMinimumSize(MinimumSide, MinimumSide);

    // members_, images_ and labels_ share their indices, so member i is drawn into images_[i] and
    // named in labels_[i].
    for (const persons::TPerson* member : host_.CurrentGroup().Members())
        members_.push_back(*member);

    controls_ = std::make_unique<VedicControls>(*this, host_, KindTop);
    // A kind outside FirstKind … LastKind is ignored and the list stays on the first entry that
    // VedicControls selects.
    if (kind >= TVedisch::FirstKind && kind <= TVedisch::LastKind)
        controls_->kind->setCurrentIndex(kind - TVedisch::FirstKind);
    // vedic_ is read back from the controls rather than from `kind`, so the list and the square
    // agree even when `kind` was refused; SetForward(true) matches the forward button that
    // VedicControls checks.
    vedic_.SetKind(controls_->Kind());
    vedic_.SetForward(true);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName("ScrollBox1");
    // Not resizable, so the grid keeps the size buildGrid gives it and the scroll bars appear when
    // it is larger than the box.
    scrollBox_->setWidgetResizable(false);
    scrollBox_->move(Margin, controls_->Bottom() + GridTopGap);
    buildGrid();

    connect(controls_->kind, &QComboBox::currentIndexChanged, this, [this] {
        vedic_.SetKind(controls_->Kind());
        RedrawAll();
    });
    // Switching between two radio buttons emits toggled twice, once off and once on; acting only
    // on the `on` signal keeps it to one redraw per change.
    for (QRadioButton* order : {controls_->forward, controls_->backward})
        connect(order, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            vedic_.SetForward(controls_->Forward());
            RedrawAll();
        });
    for (QRadioButton* display : {controls_->filled, controls_->grid})
        connect(display, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RedrawAll();
        });

    // The layout is called directly as well, so the scroll box and buttons fit the opening size at
    // once.
    resize(openingSize());
    layoutControls();
}

// Wide and high enough for the squares of up to four columns and three rows at once;
// larger groups scroll.
QSize TF_VedischGruppe::openingSize() const {
    constexpr int ShownColumns = 4;
    constexpr int ShownRows = 3;
    // At least 1, so an empty group still gives one column and the row count never divides by
    // zero.
    const int count = std::max(1, static_cast<int>(members_.size()));
    // The min keeps a group smaller than the column count from asking for empty columns.
    const int columns = std::min(count, VedicGroupColumns(count));
    const int rows = (count + columns - 1) / columns;
    const int frame = 2 * scrollBox_->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A vertical scroll bar appears only beyond three rows and takes width; a horizontal one
    // appears only beyond four columns and takes height. For example, 10 members in 4 columns give
    // (10 + 3) / 4 = 3 rows, so the width is 136 × 4 plus the frame and no scroll bar is added.
    const int gridWidth =
        ColumnStep * std::min(columns, ShownColumns) + frame + (rows > ShownRows ? scrollBar : 0);
    const int gridHeight =
        RowStep * std::min(rows, ShownRows) + frame + (columns > ShownColumns ? scrollBar : 0);
    return {std::max(FormWidth, gridWidth + RightOfGrid),
            std::max(FormHeight,
                     scrollBox_->y() + gridHeight + controls_->close->height() + BelowGrid)};
}

TF_VedischGruppe::~TF_VedischGruppe() = default;

// One image and one label per member, row by row in the columns the group size asks for.
void TF_VedischGruppe::buildGrid() {
    // After setWidget the scroll area owns the grid and every label in it.
    auto* grid = new QWidget;
    grid->setObjectName("ScrollBoxGrid");
    const int count = static_cast<int>(members_.size());
    const int columns = VedicGroupColumns(count);
    // A narrow sans serif of 8 points; where the first is missing, one of the same metrics.
    QFont labelFont;
    labelFont.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    labelFont.setPointSize(8);
    for (int i = 0; i < count; ++i) {
        auto* image = new QLabel(grid);
        image->setObjectName(QString("vedisch_%1").arg(i));
        // Member i stands at column i % columns and row i / columns; with 4 columns, i = 5 lands
        // at (136, 144). The 24 pixels that RowStep leaves below each 120-pixel image hold the
        // name label.
        image->setGeometry(ColumnStep * (i % columns), RowStep * (i / columns), ImageSide,
                           ImageSide);
        auto* label = new QLabel(grid);
        label->setObjectName(QString("person_%1").arg(i));
        label->setFont(labelFont);
        images_.push_back(image);
        labels_.push_back(label);
    }
    const int rows = (count + columns - 1) / columns;
    // The width uses min(count, columns), so a group of two in a single row is only two steps
    // wide.
    grid->resize(ColumnStep * std::min(count, columns), RowStep * rows);
    scrollBox_->setWidget(grid);
}

void TF_VedischGruppe::RedrawAll() {
    // The busy cursor lasts for the whole loop over the members.
    const platform::BusyCursor busy(host_.Services().progress);
    const bool filled = controls_->Filled();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const persons::TPerson& member = members_[i];
        vedic_.SetPerson(member.FullName(), member.BirthDateTime());
        QLabel* image = images_[i];
        // A fresh white pixmap the size of the image; the painter lives in its own scope so that
        // painting has ended before the pixmap is handed to the label.
        QPixmap picture(image->size());
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            platform::qt::QtCanvas canvas(painter);
            vedic_.Show(canvas, image->height(), filled);
        }
        image->setPixmap(picture);

        QLabel* label = labels_[i];
        const QFontMetrics metrics(label->font());
        // The text is measured with the label's own font, and the image width is passed along, so
        // that VedicMemberLabel works with the same metrics the label displays.
        label->setText(ToQString(VedicMemberLabel(
            vedic_, member,
            [&metrics](const std::string& text) {
                return metrics.horizontalAdvance(ToQString(text));
            },
            ImageSide)));
        label->adjustSize();
        // The label is centred under its image, 2 pixels below it: a label 80 pixels wide is
        // placed at image x + (120 − 80) / 2 = image x + 20.
        label->move(image->x() + (image->width() - label->width()) / 2,
                    image->y() + image->height() + LabelGap);
    }
    drawn_ = true;
}

void TF_VedischGruppe::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    // Only the first show draws; afterwards every control change already redraws.
    if (!drawn_)
        RedrawAll();
}

void TF_VedischGruppe::layoutControls() {
    const QSize client = size();
    // The scroll box bottom is at height − button height − 51, and the buttons' top is at height −
    // button height − 35, which leaves 16 pixels between them. std::max(0, …) keeps the sizes from
    // going negative in a tiny window.
    scrollBox_->resize(
        std::max(0, client.width() - RightOfGrid),
        std::max(0, client.height() - scrollBox_->y() - controls_->close->height() - BelowGrid));
    controls_->PlaceButtons(client.width(), client.height(), ButtonGap, BelowButtons);
}

void TF_VedischGruppe::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_VedischGruppe::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // The print ranges are ignored: all members are printed, with the fill that is chosen at the
    // moment.
    PrintVedicGroup(job, vedic_, members_, controls_->Filled(), host_.Services().progress);
}

} // namespace numerology::ui
