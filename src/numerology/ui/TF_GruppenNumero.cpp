/*
 * Rates each pair of the current group's members and shows the results in three square grids, one
 * per tab for private, business and both, beside the three group averages. The members are copied
 * from the host's group once, when the window opens. Changing the basis in the combo box runs
 * Compute again, which refills every grid from RateGroup. Selecting a cell stores the pair's
 * indexes and writes their names in the panel at the top; a double click opens the pair's text
 * window. The button opens the Vedic square of the whole group for the chosen basis.
 */
#include "TF_GruppenNumero.h"

#include "NumerologyWindows.h"
#include "TF_GruppenNumeroText.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/GroupReport.h"
#include "persons/TGruppe.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "widgets/CellGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

constexpr int Margin = 8;
// The narrowest a grid column may be; makeGrid widens the columns when the widest value needs more
// room.
constexpr int CellWidth = 66;
constexpr int CellHeight = 20;
// A pair's names go on two lines when the one-line form is longer than this.
constexpr std::size_t OneLineLimit = 32;

// Every call makes a new centred item, which the grid owns once it is set.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setTextAlignment(Qt::AlignCenter);
    grid->setItem(row, column, item);
}

} // namespace

TF_GruppenNumero::TF_GruppenNumero(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host) {
    const platform::BusyCursor busy(host_.Services().progress);
    setObjectName("F_GruppenNumero");
    setWindowTitle("Numerologische Gruppenanalyse");
    setProperty("helpContext", HelpContext);
    // The member pointers are copied once, so changes to the group's membership after opening do
    // not reach this window.
    for (const persons::TPerson* member : host_.CurrentGroup().Members())
        members_.push_back(member);
    buildControls();
    setFixedSize(FormWidth, FormHeight);
    // Compute fills the grids and fields made by buildControls, so it must come after it.
    Compute();
    // The first pair is chosen from the start, so its names show and a double click
    // opens its text.
    if (members_.size() > 1)
        privat_->setCurrentCell(2, 1);
}

TF_GruppenNumero::~TF_GruppenNumero() = default;

void TF_GruppenNumero::buildControls() {
    auto* title = new QLabel("Numerologische Gruppenanalyse", this);
    title->setObjectName("Label8");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(12);
    title->setFont(big);
    title->adjustSize();
    title->move(Margin, 8);

    auto* basis = new QLabel("Berechnungsgrundlage:", this);
    basis->setObjectName("Label1");
    basis->adjustSize();
    basis->move(Margin, 46);
    kind_ = new QComboBox(this);
    kind_->setObjectName("ComboBox1");
    // The combo box index counts from 0, while Kind() counts from 1, so the first entry is kind 1.
    for (const char* name : GroupKindNames)
        kind_->addItem(ToQString(name));
    kind_->setGeometry(Margin + basis->width() + 8, 42, 170, 24);
    // Each change of basis recomputes all three grids and the averages.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { Compute(); });

    pair_ = new QLabel(this);
    pair_->setObjectName("Memo1");
    QFont bold = pair_->font();
    bold.setBold(true);
    pair_->setFont(bold);
    pair_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pair_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pair_->setMargin(3);
    // The panel fills the width to the right of the 384-pixel column of the notebook, less the
    // margin.
    pair_->setGeometry(384, 8, FormWidth - 384 - Margin, 58);

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("TabbedNotebook1");
    notebook_->setGeometry(Margin, 76, 368, FormHeight - 76 - Margin);
    // All three pages write into this one footnote variable; each label is also kept in
    // footnotes_, and only that list is used afterwards.
    QLabel* footnote = nullptr;
    privat_ = makeGrid("PrivatGrid", "Doppelklick für Detail", footnote);
    notebook_->addTab(privat_->parentWidget(), "Privat");
    business_ = makeGrid("GeschaeftGrid", "Klick für Detail", footnote);
    notebook_->addTab(business_->parentWidget(), "Geschäftlich");
    both_ = makeGrid("BeideGrid", "Klick für Detail", footnote);
    notebook_->addTab(both_->parentWidget(), "Privat und Geschäftlich");

    auto* box = new QGroupBox("Durchschnitt", this);
    box->setObjectName("GroupBox1");
    box->setGeometry(384, 76, FormWidth - 384 - Margin, 196);
    struct Row {
        const char* label;
        const char* labelName;
        const char* valueName;
        const char* ratingName;
        QLineEdit** value;
        QLineEdit** rating;
    };
    // Each row holds pointers to the two member fields it creates, so the loop below sets all six
    // fields through them.
    const Row rows[] = {
        {"Privat", "Label2", "PrivatEdit1", "PrivatEdit2", &privatValue_, &privatRating_},
        {"Geschäftlich", "Label3", "GeschaeftEdit1", "GeschaeftEdit2", &businessValue_,
         &businessRating_},
        {"Privat und Geschäftlich", "Label4", "BeideEdit1", "BeideEdit2", &bothValue_,
         &bothRating_},
    };
    int y = 24;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label, box);
        label->setObjectName(row.labelName);
        label->adjustSize();
        label->move(10, y);
        *row.value = new QLineEdit(box);
        *row.rating = new QLineEdit(box);
        (*row.value)->setObjectName(row.valueName);
        (*row.rating)->setObjectName(row.ratingName);
        (*row.value)->setGeometry(10, y + 18, 70, 24);
        (*row.rating)->setGeometry(86, y + 18, box->width() - 96, 24);
        // The fields are read-only and take no focus; they only show values.
        for (QLineEdit* edit : {*row.value, *row.rating}) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        (*row.value)->setAlignment(Qt::AlignRight);
        // Rows are 56 pixels apart, with the fields 18 pixels under each label, so the labels
        // stand at 24, 80 and 136.
        y += 56;
    }

    auto* vedic = new QPushButton("Grafische Aus&wertung", this);
    vedic->setObjectName("Button3");
    vedic->setGeometry(384, 284, FormWidth - 384 - Margin, 28);
    // The kind is read at the moment of the click, so the Vedic window shows the basis chosen at
    // that time.
    connect(vedic, &QPushButton::clicked, this, [this] { OpenVedischGruppe(host_, Kind()); });
    const auto buttons = core::ui::AddPrintAndClose(
        *this, host_, {.printName = "Button1", .closeName = "Button2", .closeIsDefault = true});
    // The two buttons split the right-hand column, with 8 pixels between them.
    const int buttonWidth = (FormWidth - 384 - Margin - 8) / 2;
    buttons.print->setGeometry(384, FormHeight - Margin - 28, buttonWidth, 28);
    buttons.close->setGeometry(384 + buttonWidth + 8, FormHeight - Margin - 28, buttonWidth, 28);
}

// A grid on a page of its own with the footnote below it.
QTableWidget* TF_GruppenNumero::makeGrid(const char* name, const char* hint, QLabel*& footnote) {
    auto* page = new QWidget(notebook_);
    QTableWidget* grid = widgets::NewCellGrid(page, name, hint, CellWidth, CellHeight);
    grid->setGeometry(4, 4, 354, 290);
    // The widest value, "100/25%*", fits its cell in the font of this system, with the
    // margins the cells keep on both sides.
    const int textMargin =
        grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // For example, a text 60 pixels wide with a focus margin of 1 gives a margin of 2 each side
    // and a width of 60 + 4 + 4 = 68, so the columns become 68 instead of 66.
    const int widest =
        grid->fontMetrics().horizontalAdvance(QString::fromUtf8(OverflowText)) + 2 * textMargin + 4;
    grid->horizontalHeader()->setDefaultSectionSize(std::max(CellWidth, widest));
    footnote = new QLabel(ToQString(GroupFootnote), page);
    footnote->setObjectName(QString(name) + "Fussnote");
    footnote->setWordWrap(true);
    footnote->setGeometry(4, 296, 354, 34);
    // The footnote stays hidden until Compute finds that the rating needs it.
    footnote->hide();
    footnotes_.push_back(footnote);
    // A click, a move of the current cell and a double click all go through GridCellSelected,
    // which ignores header and diagonal cells. After a header double click, OpenDetail therefore
    // opens the pair stored before.
    connect(grid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { GridCellSelected(row, column); });
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { GridCellSelected(row, column); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        GridCellSelected(row, column);
        OpenDetail();
    });
    return grid;
}

int TF_GruppenNumero::Kind() const {
    // Turns the 0-based combo box index into the 1-based kind used by RateGroup and the Vedic
    // window.
    return kind_->currentIndex() + 1;
}

// Row 0 and column 0 carry the members' short signs; the header cells stay grey.
void TF_GruppenNumero::prepareGrid(QTableWidget* grid) {
    // One extra row and column holds the signs; for example, 4 members give a 5 × 5 grid with the
    // pairs in rows and columns 1 … 4.
    const int size = static_cast<int>(members_.size()) + 1;
    // Old items are removed before the grid is resized, so a new basis starts from empty cells.
    grid->clearContents();
    grid->setRowCount(size);
    grid->setColumnCount(size);
    for (int i = 1; i < size; ++i) {
        const std::string sign =
            persons::TrimmedShortSign(*members_[static_cast<std::size_t>(i - 1)]);
        SetCell(grid, 0, i, sign);
        SetCell(grid, i, 0, sign);
        for (QTableWidgetItem* item : {grid->item(0, i), grid->item(i, 0)}) {
            // Header cells take the window's button colour and a bold font, which sets them apart
            // from the pair values.
            item->setBackground(palette().button());
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
}

void TF_GruppenNumero::showAverage(QLineEdit* value, QLineEdit* rating,
                                   const std::optional<double>& average) {
    value->setText(ToQString(AverageFieldText(average)).trimmed());
    // Without an average the rating field is cleared.
    rating->setText(average ? ToQString(RatingOf(*average)) : QString());
}

void TF_GruppenNumero::Compute() {
    const platform::BusyCursor busy(host_.Services().progress);
    rating_ = RateGroup(members_, Kind(), CalculationMethod(host_.CurrentSettings().general));
    for (QTableWidget* grid : {privat_, business_, both_}) {
        // Signals are blocked while the grids are resized, so a change of the current cell does
        // not reach GridCellSelected and the shown pair stays as it was.
        const QSignalBlocker quiet(grid);
        prepareGrid(grid);
    }
    for (const GroupPair& pair : rating_.pairs) {
        // A pair goes into row second + 1 and column first + 1, which matches GridCellSelected:
        // the row gives second_ and the column gives first_.
        SetCell(business_, pair.second + 1, pair.first + 1, pair.businessText);
        SetCell(privat_, pair.second + 1, pair.first + 1, pair.privatText);
        SetCell(both_, pair.second + 1, pair.first + 1, pair.bothText);
    }
    showAverage(privatValue_, privatRating_, rating_.privat);
    showAverage(businessValue_, businessRating_, rating_.business);
    showAverage(bothValue_, bothRating_, rating_.both);
    // The footnote shows on all three pages or on none.
    for (QLabel* footnote : footnotes_)
        footnote->setVisible(rating_.footnote);
}

void TF_GruppenNumero::GridCellSelected(int row, int column) {
    const int count = static_cast<int>(members_.size());
    // Header row and column, cells beyond the members and the diagonal are ignored, so first_ and
    // second_ keep the last real pair.
    if (row < 1 || column < 1 || row > count || column > count || row == column)
        return;
    first_ = column - 1;
    second_ = row - 1;
    std::string first = members_[static_cast<std::size_t>(first_)]->FullName();
    std::string second = members_[static_cast<std::size_t>(second_)]->FullName();
    std::string text = first + " mit " + second;
    // The length is counted in CP-1252 characters, so an umlaut counts as one; above 32 characters
    // the second name moves to a new line.
    if (platform::cp1252::length(text) > OneLineLimit)
        text = first + " mit\n" + second;
    pair_->setText(ToQString(text));
}

void TF_GruppenNumero::OpenDetail() {
    // Nothing opens while no pair has been chosen.
    if (first_ < 0 || second_ < 0)
        return;
    // Each call adds another text window; older ones stay open.
    host_.AddChild(new TF_GruppenNumeroText(host_, *members_[static_cast<std::size_t>(first_)],
                                            *members_[static_cast<std::size_t>(second_)]));
}

void TF_GruppenNumero::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // The questions are asked before anything is printed, and they are given the member count.
    const GroupPrintChoices choices =
        AskGroupPrintQuestions(job, static_cast<int>(members_.size()), host_.Services().dialogs);
    // The printout recomputes the ratings with the current kind and method instead of using
    // rating_.
    PrintGroupAnalysis(job, members_, Kind(), CalculationMethod(host_.CurrentSettings().general),
                       choices, host_.Services());
}

} // namespace numerology::ui
