/*
 * A fixed-size window with a date field and four bar charts, one for each cycle 1 to 4, over the
 * members handed in. Each chart computes its values when painted, from the date field and the
 * first shownMembers() members, so a date change only has to repaint the charts. Moving the mouse
 * over any chart picks a member by x; that member's name, short sign and birth date then appear in
 * the bold panel below, in the member's colour. A double click opens the chart of that member for
 * the shown date.
 */
#include "TF_BioGruppe.h"

#include "BioWindows.h"
#include "PaintBox.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/GroupBars.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtText.h"
#include "widgets/DateEdit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace biorhythm::ui {
namespace {

using platform::qt::ToQString;

const char* const ChartCaptions[4] = {"Körperzyklus", "Seelenzyklus", "Geisteszyklus",
                                      "Intuitivzyklus"};

} // namespace

TF_BioGruppe::TF_BioGruppe(core::ui::AnalysisHost& host, std::vector<persons::TPerson> members,
                           double date, QWidget* parent)
    : TSuperForm(parent), host_(host), members_(std::move(members)) {
    setObjectName("TF_BioGruppe");
    setWindowTitle("Rhythmenharmonie Gruppe");
    setProperty("helpContext", HelpContext);
    // The controls are built before SetDate, which needs date_ and the charts.
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    SetDate(date);
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] {
        for (PaintBox* chart : charts_)
            chart->update();
    });
}

void TF_BioGruppe::buildControls() {
    auto* heading = new QLabel("Rhythmenharmonie Gruppe", this);
    heading->setObjectName("Label1");
    QFont big("Arial");
    big.setBold(true);
    big.setPixelSize(21);
    heading->setFont(big);
    heading->setGeometry(8, 6, 330, 28);

    auto* forDay = new QLabel("Biorhythmus für Tag", this);
    forDay->setObjectName("Label2");
    forDay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forDay->setGeometry(296, 8, 140, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(host_.CurrentSettings().dateSeparator);
    date_->setGeometry(444, 8, 121, 24);

    // The charts sit in a 2×2 grid at x 8 or 290 and y 56 or 231, leaving 30 pixels between the
    // rows for the lower captions.
    const int columns[2] = {8, 8 + ChartWidth + 7};
    const int rows[2] = {56, 56 + ChartHeight + 30};
    for (int c = 0; c < 4; ++c) {
        // Chart c = 3 gives column 1 and row 1, the lower right chart; each caption sits 20 pixels
        // above its chart.
        const int x = columns[c % 2];
        const int y = rows[c / 2];
        auto* caption = new QLabel(ChartCaptions[c], this);
        caption->setObjectName(QString("Label%1").arg(c + 3));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setGeometry(x, y - 20, ChartWidth, 18);
        auto* chart = new PaintBox(this);
        chart->setObjectName(QString("PaintBox%1").arg(c + 1));
        chart->setToolTip("Doppelklicken für Biorhythmus");
        chart->setGeometry(x, y, ChartWidth, ChartHeight);
        // Chart c shows cycle c + 1.
        const int curve = c + 1;
        chart->onPaint = [this, chart, curve](platform::Canvas& canvas) {
            // The values are computed at each paint, so they always match the date in the field.
            GroupBarChart(canvas, chart->width(), chart->height(), valuesOf(curve),
                          FaceColorOf(*this));
        };
        connect(chart, &PaintBox::mouseMovedTo, this,
                [this](int at, int) { PaintBoxMouseMove(at); });
        connect(chart, &PaintBox::doubleClicked, this,
                [this](int at, int) { PaintBoxDoubleClick(at); });
        charts_[static_cast<std::size_t>(c)] = chart;
    }

    memo_ = new QLabel(this);
    memo_->setObjectName("Memo1");
    QFont bold = memo_->font();
    bold.setBold(true);
    memo_->setFont(bold);
    memo_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    memo_->setMargin(2);
    // The panel and the button start 12 pixels below the lower charts, at y 388. The panel takes
    // the width left of the 120-pixel button, which is 429 pixels.
    const int bottom = rows[1] + ChartHeight + 12;
    memo_->setGeometry(8, bottom, FormWidth - 8 - 8 - 120 - 8, 28);
    auto* close = new QPushButton("Schliessen", this);
    close->setObjectName("Button1");
    close->setGeometry(FormWidth - 8 - 120, bottom, 120, 28);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

double TF_BioGruppe::date() const {
    return date_->dateValue();
}

void TF_BioGruppe::SetDate(double date) {
    date_->setDateValue(date);
    for (PaintBox* chart : charts_)
        chart->update();
}

int TF_BioGruppe::shownMembers() const {
    // At most GroupChartMembers members are shown, however many were passed in.
    return std::min(static_cast<int>(members_.size()), GroupChartMembers);
}

std::vector<int> TF_BioGruppe::valuesOf(int curve) const {
    std::vector<int> values;
    // One value for each shown member, in member order, for cycle `curve` on the date in the
    // field.
    for (int k = 0; k < shownMembers(); ++k)
        values.push_back(CurveValue(curve, date(), members_[static_cast<std::size_t>(k)]));
    return values;
}

void TF_BioGruppe::PaintBoxMouseMove(int x) {
    // ChartWidth stands for the width of whichever chart reported the move, since buildControls
    // gives every chart that width.
    const int member = GroupBarMemberAt(x, ChartWidth, shownMembers());
    // Moving within the same bar changes nothing, so the panel is not rewritten on every move.
    if (member == selected_)
        return;
    selected_ = member;
    // Off the bars the selection becomes -1, but the panel keeps the last member's text.
    if (member < 0)
        return;
    const persons::TPerson& person = members_[static_cast<std::size_t>(member)];
    platform::qt::SetReadableInk(*memo_, GroupMemberColors[static_cast<std::size_t>(member)]);
    memo_->setText(ToQString(person.FullName() + ", " + persons::TrimmedShortSign(person) + ", " +
                             platform::datetime::formatDate(
                                 person.BirthDateTime(), host_.CurrentSettings().dateSeparator)));
}

void TF_BioGruppe::PaintBoxDoubleClick(int x) {
    // The move is replayed first, so the selection matches the clicked x even if no move event
    // came before.
    PaintBoxMouseMove(x);
    if (selected_ >= 0)
        OpenBio(host_, members_[static_cast<std::size_t>(selected_)], date());
}

} // namespace biorhythm::ui
