#include "TF_Buchstaben.h"

#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "numerology/LetterAnalysisReport.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "widgets/RichTextView.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace numerology::ui {
namespace {

using platform::qt::ToQString;

// The grid and the text start below the three labels.
constexpr int ViewTop = 66;
constexpr int Margin = 8;
constexpr int RowHeight = 20;
constexpr QSize ButtonSize(100, 25);

} // namespace

TF_Buchstaben::TF_Buchstaben(core::ui::AnalysisHost& host, QWidget* parent)
    : TSuperForm(parent), host_(host),
      numerology_(std::make_unique<TNumerologie>(host.CurrentSettings(), host.Services())) {
    const platform::BusyCursor busy(host_.Services().progress);
    setObjectName("F_Buchstaben");
    setWindowTitle("Buchstaben Analyse ");
    setProperty("helpContext", HelpContext);
    buildControls();
    memo_->setJustified(host_.CurrentSettings().einstellungen.memoalignment);
    if (const persons::TPerson* person = host_.CurrentPerson()) {
        numerology_->SetPerson(*person);
        name_->setText(ToQString(person->FullName()));
    }
    fillGrid();
    resize(FormWidth, FormHeight);
    layoutControls();
}

TF_Buchstaben::~TF_Buchstaben() = default;

void TF_Buchstaben::buildControls() {
    title_ = new QLabel("Buchstaben Analyse", this);
    title_->setObjectName("Label2");
    QFont big = title_->font();
    big.setBold(true);
    big.setPointSize(12);
    title_->setFont(big);
    name_ = new QLabel(this);
    name_->setObjectName("Label3");
    frequency_ = new QLabel("Häufigkeit", this);
    frequency_->setObjectName("Label1");

    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName("StringGrid1");
    grid_->setToolTip("Klicken auf Buchstabe für Auswertung");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid_->setColumnWidth(0, ColumnWidth);
    grid_->setColumnWidth(1, ColumnWidth);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for both columns and a scroll bar, which appears when a long name has more
    // letters than the grid has rows.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grid_->resize(2 * ColumnWidth + 2 * grid_->frameWidth() + scrollBar, grid_->height());
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int row, int) { StringGrid1Click(row); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                if (row != previousRow)
                    StringGrid1Click(row);
            });

    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");

    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.printName = "Print"});
    print_ = buttons.print;
    close_ = buttons.close;
    print_->resize(ButtonSize);
    close_->resize(ButtonSize);
}

// One row per letter that occurs, in alphabetical order; the text of the first row is
// shown. A name without any letter A … Z leaves the grid empty and says so in the text.
void TF_Buchstaben::fillGrid() {
    const std::vector<LetterRow> rows = OccurringLetters(*numerology_);
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        grid_->setItem(row, 0, new QTableWidgetItem(QString(QChar(rows[i].letter))));
        grid_->setItem(row, 1, new QTableWidgetItem(ToQString(LetterCountCell(rows[i].count))));
    }
    if (rows.empty()) {
        memo_->setComposedText(NoLettersNote);
        return;
    }
    grid_->setCurrentCell(0, 0);
    StringGrid1Click(0);
}

void TF_Buchstaben::StringGrid1Click(int row) {
    const QTableWidgetItem* item = grid_->item(row, 0);
    if (!item || item->text().isEmpty())
        return;
    const platform::BusyCursor busy(host_.Services().progress);
    const char letter = item->text().at(0).toLatin1();
    memo_->setComposedText(
        ComposeLetterText(*numerology_, letter, core::HeadingStyleOf(host_.CurrentSettings())));
}

void TF_Buchstaben::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    PrintLetterAnalysis(job, *numerology_, host_.Services());
}

void TF_Buchstaben::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_Buchstaben::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

// The grid at the left with its height one pixel less than the text's; the text 16 pixels
// right of the grid's width and 28 narrower than the window less the grid; both buttons
// two button heights and 8 pixels above the bottom, 8 pixels either side of the centre.
// Sizes are those of the client area.
void TF_Buchstaben::layoutControls() {
    const int buttonHeight = print_->height();
    const int gridWidth = grid_->width();
    const int memoHeight = height() - 2 * buttonHeight - ViewTop - 16;
    memo_->setGeometry(gridWidth + 16, ViewTop, width() - gridWidth - 28, memoHeight);
    grid_->setGeometry(Margin, ViewTop, gridWidth, memoHeight - 1);

    const int centre = width() / 2;
    const int buttonTop = height() - 2 * buttonHeight - Margin;
    print_->move(centre - Margin - print_->width(), buttonTop);
    close_->move(centre + Margin, buttonTop);

    for (QLabel* label : {title_, name_})
        label->adjustSize();
    title_->move((width() - title_->width()) / 2, 6);
    name_->move((width() - name_->width()) / 2, title_->y() + title_->height() + 2);
    frequency_->adjustSize();
    frequency_->move(Margin, ViewTop - frequency_->height() - 2);
}

} // namespace numerology::ui
