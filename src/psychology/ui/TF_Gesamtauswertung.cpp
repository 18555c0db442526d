/*
 * Computes summary rows from the given tests once, in the constructor, and shows them in a
 * read-only three-column table under a header row, with print and close buttons. The table is not
 * updated afterwards. Print hands the same tests to PrintGesamtauswertung, so they must outlive
 * the window.
 */
#include "TF_Gesamtauswertung.h"

#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "persons/TPerson.h"
#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

// Only ItemIsEnabled is set, so a cell can be neither selected nor edited.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TF_Gesamtauswertung::TF_Gesamtauswertung(core::ui::AnalysisHost& host, std::vector<TQATest*> tests,
                                         QWidget* parent)
    : TSuperForm(parent), host_(host), tests_(std::move(tests)) {
    setObjectName("F_Gesamtauswertung");
    setWindowTitle("Gesamtauswertung");
    setProperty("helpContext", HelpContext);
    setFixedSize(FormWidth, FormHeight);

    // The busy cursor stays up for the rest of the constructor, through computing the rows and
    // filling the table.
    const platform::BusyCursor busy(host_.Services().progress);
    const std::vector<SummaryRow> rows =
        SummaryRows(tests_, TestContextFor(host_.CurrentSettings(), host_.Services()));
    // One extra table row holds the column titles, because both Qt headers are hidden; summary row
    // r lands in table row r + 1.
    grid_ = new QTableWidget(static_cast<int>(rows.size()) + 1, 3, this);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // The columns take 187 + 185 + 60 = 432 of the table's 446 pixels.
    grid_->setColumnWidth(0, 187);
    grid_->setColumnWidth(1, 185);
    grid_->setColumnWidth(2, 60);
    grid_->setGeometry(8, 8, FormWidth - 16, FormHeight - 56);
    const char* header[3] = {"Testname", "Kategorie", "Punkte"};
    for (int c = 0; c < 3; ++c)
        grid_->setItem(0, c, Cell(header[c]));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid_->setItem(row, 0, Cell(ToQString(rows[r].test)));
        grid_->setItem(row, 1, Cell(ToQString(rows[r].category)));
        grid_->setItem(row, 2, Cell(QString::number(rows[r].score)));
    }

    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.mnemonics = false});
    // Both buttons are 90 wide with 16 pixels between them around the middle of the 462-wide form:
    // print spans x 133–223 and close spans 239–329.
    buttons.print->setGeometry(FormWidth / 2 - 98, FormHeight - 38, 90, 25);
    buttons.close->setGeometry(FormWidth / 2 + 8, FormHeight - 38, 90, 25);
}

TF_Gesamtauswertung::~TF_Gesamtauswertung() = default;

void TF_Gesamtauswertung::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    platform::Services& services = host_.Services();
    const platform::BusyCursor busy(services.progress);
    const persons::TPerson* current = host_.CurrentPerson();
    // Without a current person, a default-constructed TPerson is printed.
    const persons::TPerson person = current ? *current : persons::TPerson();
    PrintGesamtauswertung(job, TestContextFor(host_.CurrentSettings(), services), tests_, person);
}

} // namespace psychology::ui
