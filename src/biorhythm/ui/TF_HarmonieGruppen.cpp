/*
 * Shows the rhythm harmony between all members of the host's current group. It has five grid
 * pages, one for each curve and one for the average; each has the members' short signs on both
 * axes and a value in the cell of each pair. A further page lists every member's curve values on
 * the chosen date, and a box shows the group averages. Compute rebuilds all of this from members_
 * and the date with the grids' signals blocked. Selecting a pair cell records the pair (column as
 * first, row as second) and names it in the memo, and a double click opens that pair's window. On
 * the single-values page, a row picks one member and a double click opens that member's biorhythm.
 * The charts button and Print both work on the same member list.
 */
#include "TF_HarmonieGruppen.h"

#include "BioWindows.h"
#include "TF_BioGruppe.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/GroupBars.h"
#include "biorhythm/GroupHarmonyReport.h"
#include "biorhythm/PairHarmony.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "persons/TGruppe.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtText.h"
#include "widgets/CellGrid.h"
#include "widgets/DateEdit.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace biorhythm::ui {
namespace {

using platform::qt::ToQString;

constexpr int Margin = 8;
// x of the right column that holds the memo, the averages and the buttons. The notebook on the
// left is RightColumn − 2 × Margin wide.
constexpr int RightColumn = 352;
constexpr int CellWidth = 48;
constexpr int CellHeight = 20;
// A pair's names go on two lines when the one-line form is longer than this.
constexpr std::size_t OneLineLimit = 32;

const char* const HarmonyHint = "Klick/Doppelklick auf Kurzzeichen für Detail";

struct GridSpec {
    const char* name;
    const char* tab;
};
// Entry curve − 1 names the grid and tab of curve number curve; the last entry is the average
// page.
const GridSpec Grids[CurveCount] = {
    {"KoerperGrid", "&Körperkurve"},  {"SeelenGrid", "&Seelenkurve"},
    {"GeistesGrid", "&Geisteskurve"}, {"IntuitivGrid", "&Intuitivkurve"},
    {"alleGrid", "&Durchschnitt"},
};
const char* const AverageCaptions[CurveCount] = {
    "Körperkurve", "Seelenkurve", "Geistes- oder Intellektkurve",
    "Feinsinnigkeits- oder Intuitivkurve", "Durchschnitt"};
// Entry 0 is empty because column 0 holds the members' short signs; entries 1–5 head the curve
// columns.
const char* const EinzelHeadings[6] = {
    "", "Körperzyklus", "Seelenzyklus", "Geisteszyklus", "Intuitivzyklus", "Durchschnitt"};

// Numbers are right-aligned by default. The item is returned so callers can style it further.
QTableWidgetItem* SetCell(QTableWidget* grid, int row, int column, const std::string& text,
                          Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setTextAlignment(alignment);
    grid->setItem(row, column, item);
    return item;
}

QLabel* HeadingLabel(QWidget* parent, const char* name, const char* text, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont big("Arial");
    big.setBold(true);
    big.setPixelSize(24);
    label->setFont(big);
    label->setGeometry(Margin, y, RightColumn - 2 * Margin, 30);
    return label;
}

} // namespace

TF_HarmonieGruppen::TF_HarmonieGruppen(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host) {
    // The busy cursor covers all of construction, including the first Compute.
    const platform::BusyCursor busy(host_.Services().progress);
    setObjectName("TF_HarmonieGruppen");
    setWindowTitle("Rhythmenharmonie für Gruppe");
    setProperty("helpContext", HelpContext);
    // The order of the members fixes each member's row and column in every grid and the indices
    // used by every selection.
    for (const persons::TPerson* member : host_.CurrentGroup().Members())
        members_.push_back(member);
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    // SetDate blocks the field's signal, and the connection is made only afterwards, so
    // construction computes once.
    SetDate(host_.Services().clock.today());
    connect(date_, &widgets::DateEdit::dateValueChanged, this, [this] { Compute(); });
}

TF_HarmonieGruppen::~TF_HarmonieGruppen() = default;

void TF_HarmonieGruppen::buildControls() {
    HeadingLabel(this, "Label1", "Rhythmenharmonie", 4);
    HeadingLabel(this, "Label2", "für Gruppe", 32);

    auto* forDay = new QLabel("Biorhythmus für Tag", this);
    forDay->setObjectName("Label3");
    forDay->setGeometry(Margin, 70, 130, 24);
    date_ = new widgets::DateEdit(host_.Services().dialogs, this);
    date_->setObjectName("DateEdit1");
    date_->setDateSeparator(host_.CurrentSettings().dateSeparator);
    date_->setGeometry(Margin + 132, 70, 120, 24);

    memo_ = new QLabel(this);
    memo_->setObjectName("Memo1");
    QFont bold = memo_->font();
    bold.setBold(true);
    memo_->setFont(bold);
    memo_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    memo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memo_->setMargin(3);
    memo_->setGeometry(RightColumn, 8, FormWidth - RightColumn - Margin, 52);

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("TabbedNotebook1");
    notebook_->setGeometry(Margin, 102, RightColumn - 2 * Margin, FormHeight - 102 - Margin);
    for (int curve = 1; curve <= CurveCount; ++curve)
        grids_[static_cast<std::size_t>(curve - 1)] =
            addGrid(Grids[curve - 1].name, Grids[curve - 1].tab, HarmonyHint);
    einzel_ = addGrid("Einzel", "&einzelne Werte", "Doppelklick für Biorhythmus");
    // Wider columns so the curve names fit on the single-values page.
    einzel_->horizontalHeader()->setDefaultSectionSize(96);

    buildAverages();

    auto* charts = new QPushButton("Grafische Aus&wertung", this);
    charts->setObjectName("Button3");
    const auto buttons = core::ui::AddPrintAndClose(
        *this, host_, {.printName = "Button1", .closeName = "Button2", .closeIsDefault = true});
    const int width = FormWidth - RightColumn - Margin;
    // The buttons stack up from the bottom edge, 28 pixels high with 8 pixels between them: close
    // at the bottom, print above it, charts at the top.
    charts->setGeometry(RightColumn, FormHeight - Margin - 3 * 28 - 2 * 8, width, 28);
    buttons.print->setGeometry(RightColumn, FormHeight - Margin - 2 * 28 - 8, width, 28);
    buttons.close->setGeometry(RightColumn, FormHeight - Margin - 28, width, 28);
    connect(charts, &QPushButton::clicked, this, [this] { OpenCharts(); });
}

// Five caption-and-value rows, 44 pixels apart (an 18-pixel caption and a 22-pixel field). The
// last field ends at 198 + 18 + 22 = 238, inside the 246-pixel box.
void TF_HarmonieGruppen::buildAverages() {
    auto* box = new QGroupBox("Gruppendurchschnitt", this);
    box->setObjectName("GroupBox1");
    box->setGeometry(RightColumn, 68, FormWidth - RightColumn - Margin, 246);
    int y = 22;
    for (int curve = 1; curve <= CurveCount; ++curve) {
        auto* label = new QLabel(AverageCaptions[curve - 1], box);
        // Numbering starts at Label4 because Label1 to Label3 are used at the top of the window.
        label->setObjectName(QString("Label%1").arg(curve + 3));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        platform::qt::SetReadableInk(*label, CurveOf(curve).color);
        label->setGeometry(5, y, box->width() - 7, 18);
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString("Edit%1").arg(curve));
        edit->setReadOnly(true);
        // The fields only display values and take no focus.
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignRight);
        edit->setFont(bold);
        edit->setGeometry(8, y + 18, 90, 22);
        averages_[static_cast<std::size_t>(curve - 1)] = edit;
        y += 44;
    }
}

// A grid on a page of its own; the short signs stand in row 0 and column 0.
QTableWidget* TF_HarmonieGruppen::addGrid(const char* name, const char* tab, const char* hint) {
    QTableWidget* grid = widgets::NewCellGrid(notebook_, name, hint, CellWidth, CellHeight);
    notebook_->addTab(grid, tab);
    // Only the single-values grid sends selections to the member handlers; every other grid sends
    // them to the pair handlers.
    const bool einzel = std::string(name) == "Einzel";
    // currentCellChanged covers keyboard moves. cellClicked below also covers a click on the cell
    // that is already current, which does not change the current cell.
    connect(grid, &QTableWidget::currentCellChanged, this, [this, einzel](int row, int column) {
        einzel ? MemberRowSelected(row) : GridCellSelected(row, column);
    });
    connect(grid, &QTableWidget::cellClicked, this, [this, einzel](int row, int column) {
        einzel ? MemberRowSelected(row) : GridCellSelected(row, column);
    });
    // The cell is selected before opening, so the window that opens is always for the
    // double-clicked cell.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, einzel](int row, int column) {
        if (einzel) {
            MemberRowSelected(row);
            OpenMember();
        } else {
            GridCellSelected(row, column);
            OpenPair();
        }
    });
    return grid;
}

void TF_HarmonieGruppen::prepareGrid(QTableWidget* grid, int columns) {
    // Row 0 is the heading row, so there is one more row than there are members.
    const int rows = static_cast<int>(members_.size()) + 1;
    grid->clearContents();
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    for (int k = 1; k < rows; ++k) {
        const std::string sign =
            persons::TrimmedShortSign(*members_[static_cast<std::size_t>(k - 1)]);
        std::vector<QTableWidgetItem*> heads{SetCell(grid, k, 0, sign, Qt::AlignCenter)};
        // Only square grids get signs along row 0 as well. With exactly five members, rows = 6
        // also matches the single-values grid's six columns; the headings that Compute writes then
        // replace those signs.
        if (columns == rows)
            heads.push_back(SetCell(grid, 0, k, sign, Qt::AlignCenter));
        for (QTableWidgetItem* item : heads) {
            item->setBackground(palette().button());
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
}

double TF_HarmonieGruppen::date() const {
    return date_->dateValue();
}

void TF_HarmonieGruppen::SetDate(double date) {
    {
        // Blocking stops dateValueChanged from running Compute a second time.
        const QSignalBlocker quiet(date_);
        date_->setDateValue(date);
    }
    Compute();
}

void TF_HarmonieGruppen::Compute() {
    const platform::BusyCursor busy(host_.Services().progress);
    harmony_ = ComputeGroupHarmony(members_);
    const int count = static_cast<int>(members_.size());
    for (QTableWidget* grid : grids_) {
        // Blocked so that rebuilding the grid does not call GridCellSelected through
        // currentCellChanged.
        const QSignalBlocker quiet(grid);
        prepareGrid(grid, count + 1);
    }
    for (const GroupPairHarmony& pair : harmony_.pairs) {
        // The pair's value goes to row second + 1 and column first + 1, past the heading row and
        // column. The cycle grids take pair.cycles; the average grid takes pair.mean.
        for (int curve = 1; curve <= CycleCount; ++curve)
            SetCell(grids_[static_cast<std::size_t>(curve - 1)], pair.second + 1, pair.first + 1,
                    GroupCellText(pair.cycles[static_cast<std::size_t>(curve - 1)]));
        SetCell(grids_[Durchschnitt - 1], pair.second + 1, pair.first + 1,
                GroupCellText(pair.mean));
    }

    {
        const QSignalBlocker quiet(einzel_);
        prepareGrid(einzel_, 6);
        einzel_->setColumnWidth(0, 40);
        for (int c = 1; c < 6; ++c) {
            QTableWidgetItem* head = SetCell(einzel_, 0, c, EinzelHeadings[c], Qt::AlignCenter);
            head->setBackground(palette().button());
        }
        for (int k = 0; k < count; ++k) {
            // values holds the member's curve values on the date in the field, with entry curve −
            // 1 for each curve.
            const auto values = CurveValues(date(), *members_[static_cast<std::size_t>(k)]);
            for (int curve = 1; curve <= CurveCount; ++curve)
                SetCell(einzel_, k + 1, curve, GroupCellText(values[curve - 1]));
        }
    }

    for (int curve = 1; curve <= CurveCount; ++curve)
        averages_[static_cast<std::size_t>(curve - 1)]->setText(
            ToQString(GroupAverageText(harmony_.averages, curve)));

    // Selections are cleared without signals, so first_, second_ and member_ keep their values and
    // the memo keeps its text.
    for (QTableWidget* grid : grids_) {
        const QSignalBlocker quiet(grid);
        grid->clearSelection();
        grid->setCurrentItem(nullptr);
    }
    const QSignalBlocker quiet(einzel_);
    einzel_->clearSelection();
    einzel_->setCurrentItem(nullptr);
}

void TF_HarmonieGruppen::GridCellSelected(int row, int column) {
    const int count = static_cast<int>(members_.size());
    // Clicks on the heading row or column, outside the members, or on the diagonal (a member with
    // itself) are ignored, and the previous pair stays chosen.
    if (row < 1 || column < 1 || row > count || column > count || row == column)
        return;
    // Row 3, column 1 makes member 0 the first and member 2 the second.
    first_ = column - 1;
    second_ = row - 1;
    const std::string first = members_[static_cast<std::size_t>(first_)]->FullName();
    const std::string second = members_[static_cast<std::size_t>(second_)]->FullName();
    std::string text = first + " mit " + second;
    // The length is counted in cp1252 characters. Above OneLineLimit, the line breaks after "mit".
    if (platform::cp1252::length(text) > OneLineLimit)
        text = first + " mit\n" + second;
    memo_->setText(ToQString(text));
}

void TF_HarmonieGruppen::OpenPair() {
    // Does nothing until a pair has been chosen.
    if (first_ < 0 || second_ < 0)
        return;
    OpenHarmoniePartner(host_, *members_[static_cast<std::size_t>(first_)],
                        *members_[static_cast<std::size_t>(second_)], date());
}

void TF_HarmonieGruppen::MemberRowSelected(int row) {
    // Row 0 is the heading row and is ignored.
    if (row < 1 || row > static_cast<int>(members_.size()))
        return;
    member_ = row - 1;
    memo_->setText(ToQString(members_[static_cast<std::size_t>(member_)]->FullName()));
}

void TF_HarmonieGruppen::OpenMember() {
    if (member_ < 0)
        return;
    OpenBio(host_, *members_[static_cast<std::size_t>(member_)], date());
}

void TF_HarmonieGruppen::OpenCharts() {
    // A larger group only produces the notice; the full member list is still passed on.
    if (members_.size() > static_cast<std::size_t>(GroupChartMembers))
        host_.Services().dialogs.show(platform::Box::Information,
                                      "Die Gruppe besteht aus mehr als 10 Personen.\r\nDie "
                                      "grafische Auswertung zeigt nur die ersten 10 an.");
    // The chart window gets its own copies of the persons.
    std::vector<persons::TPerson> members;
    for (const persons::TPerson* member : members_)
        members.push_back(*member);
    host_.AddChild(new TF_BioGruppe(host_, std::move(members), date()));
}

void TF_HarmonieGruppen::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // The questions are asked again for each print, and the print ranges are ignored.
    const GroupHarmonyPrintChoices choices = AskGroupHarmonyPrintQuestions(
        job, static_cast<int>(members_.size()), host_.Services().dialogs);
    PrintGroupHarmony(job, members_, date(), choices, host_.Services(), BioTextFolderOf(host_));
}

} // namespace biorhythm::ui
