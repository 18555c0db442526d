/*
 * Builds the evaluation window for one person: a period given as two month and year pairs, a
 * choice between a search for critical values and one for specific values, buttons, and a table of
 * the days found. The constructor puts both ends of the period on today's month. It then lets
 * periodChanged pass them through SearchPeriod and write the corrected period back into the
 * fields, with the updating_ flag stopping its own writes from re-entering. BerechneClick runs
 * Search with the current parameters() and shows the result in the table. Print hands the model's
 * last result to PrintSearchReport, and AuswahlClick changes the filter_ that the next search
 * uses.
 */
#include "TF_Bioauswertungen.h"

#include "SearchResultModel.h"
#include "TF_BioAuswertungOption.h"
#include "biorhythm/BioSearchReport.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/FormParts.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/ScopedFlag.h"
#include "platform/Services.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>

namespace biorhythm::ui {
namespace {

// The table starts below the mode group box (152 + 78 = 230) with an 8-pixel gap. resizeEvent
// keeps this top and changes only the table's height.
constexpr int TableTop = 238;
constexpr int Margin = 8;

// Index i of the list holds month i + 1, and every caller converts with +1 and −1 on that basis.
QComboBox* MonthField(QWidget* parent, const char* name) {
    auto* field = new QComboBox(parent);
    field->setObjectName(name);
    for (const char* month : printing::GermanMonthNames)
        field->addItem(QString::fromUtf8(month));
    return field;
}

// A year field that only its arrows change.
QSpinBox* YearField(QWidget* parent, const char* name, int birthYear) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    // The lowest year is the birth year, so no period before the person's birth can be chosen. The
    // highest is 200 years later.
    field->setRange(birthYear, birthYear + 200);
    // With its line edit read-only, the value changes only through the arrows and the arrow keys.
    // If findChild finds no line edit, the field stays typeable.
    if (auto* text = field->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return field;
}

// Puts `button` into the column of buttons at the right, its top at `y`.
void Place(QPushButton& button, int y) {
    // x = 322 puts the buttons 8 pixels to the right of the group boxes, which end at 8 + 306 =
    // 314.
    button.setGeometry(322, y, 120, 28);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int y) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    Place(*button, y);
    return button;
}

// Holds the boxes of a search back until its rows are in the table, so that the message
// about the row limit appears over the rows found so far.
class BoxesAfterTheRows : public platform::Dialogs {
public:
    explicit BoxesAfterTheRows(platform::Dialogs& target) : target_(target) {}
    // Stores the box instead of showing it, so Search can go on while the rows are still being
    // built.
    void show(platform::Box kind, const std::string& text, const std::string& title) override {
        held_.push_back({kind, text, title});
    }
    // Confirmations are passed on at once, because Search needs the answer before it can continue.
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& title) override {
        return target_.confirm(text, buttons, title);
    }
    // Shows the held boxes in the order they arrived and then clears them, so a second call shows
    // nothing.
    void ShowHeldBoxes() {
        for (const Held& box : held_)
            target_.show(box.kind, box.text, box.title);
        held_.clear();
    }

private:
    struct Held {
        platform::Box kind;
        std::string text;
        std::string title;
    };
    platform::Dialogs& target_;
    std::vector<Held> held_;
};

} // namespace

TF_Bioauswertungen::TF_Bioauswertungen(core::ui::AnalysisHost& host, const persons::TPerson& person,
                                       QWidget* parent)
    : TSuperForm(parent), host_(host), person_(person) {
    setObjectName("TF_Bioauswertungen");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Biorhythmus Auswertungen");
    // Only the height may change.
    resize(FormWidth, FormHeight);
    setMinimumSize(FormWidth, MinHeight);
    setMaximumSize(FormWidth, MaxHeight);
    buildControls();

    // Today comes from the host's clock service, and dateOf splits it into year and month for the
    // fields.
    const platform::datetime::Date today =
        platform::datetime::dateOf(host_.Services().clock.today());
    {
        const platform::ScopedFlag updating(updating_);
        for (QComboBox* month : {fromMonth_, toMonth_})
            month->setCurrentIndex(today.month - 1);
        for (QSpinBox* year : {fromYear_, toYear_})
            year->setValue(today.year);
    }
    // A single explicit call corrects the starting period. The change signals are connected only
    // afterwards, so this first correction does not call the method again through them.
    periodChanged();
    for (QComboBox* month : {fromMonth_, toMonth_})
        connect(month, &QComboBox::currentIndexChanged, this, [this] { periodChanged(); });
    for (QSpinBox* year : {fromYear_, toYear_})
        connect(year, &QSpinBox::valueChanged, this, [this] { periodChanged(); });
    // Sets Auswahl to match the default critical mode, which leaves it disabled.
    modeChanged();
}

TF_Bioauswertungen::~TF_Bioauswertungen() = default;

void TF_Bioauswertungen::buildControls() {
    core::ui::AddHeading(this, windowTitle(), FormWidth)->setObjectName("Label4");
    auto* name = new QLabel(this);
    name->setObjectName("Label5");
    QFont nameFont("Arial");
    nameFont.setBold(true);
    nameFont.setPixelSize(16);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(0, 36, FormWidth, 22);
    name->setText(QString::fromStdString(
        person_.FullName() + " " +
        platform::datetime::formatDate(person_.BirthDateTime(),
                                       host_.CurrentSettings().dateSeparator)));

    // The birth year is the lowest year both year fields accept.
    const int birthYear = BirthMonthOf(person_).year;
    auto* period = new QGroupBox("Zeitraum", this);
    period->setGeometry(Margin, 64, 306, 84);
    auto* von = new QLabel("&von", period);
    von->setGeometry(12, 22, 30, 24);
    fromMonth_ = MonthField(period, "ComboBox1");
    fromMonth_->setGeometry(46, 22, 150, 24);
    fromYear_ = YearField(period, "SpinEdit1", birthYear);
    fromYear_->setGeometry(204, 22, 90, 24);
    // With the buddy set, the mnemonic of "&von" moves the focus to the from-month field; the same
    // applies to "&bis" below.
    von->setBuddy(fromMonth_);
    auto* bis = new QLabel("&bis", period);
    bis->setGeometry(12, 52, 30, 24);
    toMonth_ = MonthField(period, "ComboBox2");
    toMonth_->setGeometry(46, 52, 150, 24);
    toYear_ = YearField(period, "SpinEdit2", birthYear);
    toYear_->setGeometry(204, 52, 90, 24);
    bis->setBuddy(toMonth_);

    auto* mode = new QGroupBox("Suche nach", this);
    mode->setGeometry(Margin, 152, 306, 78);
    critical_ = new QRadioButton("&kritische Werte (0%)", mode);
    critical_->setObjectName("RadioButton1");
    critical_->setGeometry(12, 20, 180, 24);
    critical_->setChecked(true);
    criticalCount_ = new QComboBox(mode);
    criticalCount_->setObjectName("ComboBox3");
    // parameters() casts the selected index straight to CriticalCount, so the order of these
    // entries must follow that enum.
    for (const char* entry : CriticalCountNames)
        criticalCount_->addItem(entry);
    criticalCount_->setGeometry(196, 20, 98, 24);
    specific_ = new QRadioButton("&spezifische Werte", mode);
    specific_->setObjectName("RadioButton2");
    specific_->setGeometry(12, 48, 180, 24);
    // Only critical_ is connected. The two radio buttons are exclusive within their box, so
    // checking either one toggles critical_.
    connect(critical_, &QRadioButton::toggled, this, [this] { modeChanged(); });

    auto* berechne = Button(this, "Berechne", "&Berechne", 70);
    berechne->setDefault(true);
    connect(berechne, &QPushButton::clicked, this, [this] { BerechneClick(); });
    auswahl_ = Button(this, "Auswahl", "Auswahl...", 104);
    connect(auswahl_, &QPushButton::clicked, this, [this] { AuswahlClick(); });
    const auto buttons = core::ui::AddPrintAndClose(*this, host_, {.mnemonics = false});
    drucken_ = buttons.print;
    Place(*drucken_, 164);
    // Stays disabled until a search returns at least one row.
    drucken_->setEnabled(false);
    Place(*buttons.close, 198);

    model_ = new SearchResultModel(host_.CurrentSettings().dateSeparator, this);
    table_ = new QTableView(this);
    table_->setObjectName("StringGrid1");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Fixed row heights and column widths: the view never measures the rows' contents,
    // which keeps a table of thousands of rows fast.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one text line high plus 4 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    // The date column as wide as a date; the five values share the rest.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Column 0 is the width of a sample date string plus 16 pixels of padding.
    table_->setColumnWidth(0, table_->fontMetrics().horizontalAdvance("00.00.0000") + 16);
    // Sized from FormHeight here; resizeEvent sizes it from the actual height afterwards.
    table_->setGeometry(Margin, TableTop, FormWidth - 2 * Margin, FormHeight - TableTop - Margin);
}

void TF_Bioauswertungen::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    // max(0, …) prevents a negative height. At MinHeight 300 the table is still 300 − 238 − 8 = 54
    // pixels high.
    table_->setGeometry(Margin, TableTop, width() - 2 * Margin,
                        std::max(0, height() - TableTop - Margin));
}

// Return and Enter run the search and are consumed here, whichever control has the focus. All
// other keys go to the base form.
void TF_Bioauswertungen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        BerechneClick();
        return;
    }
    TSuperForm::keyPressEvent(event);
}

void TF_Bioauswertungen::periodChanged() {
    // The setValue and setCurrentIndex calls below emit the signals connected to this method. The
    // flag makes those nested calls return at once.
    if (updating_)
        return;
    const platform::ScopedFlag updating(updating_);
    // Months are sent as index + 1: December at index 11 becomes month 12. SearchPeriod corrects
    // the pair against the birth month, and the corrected values are written back into all four
    // fields.
    const printing::MonthPair period =
        SearchPeriod({{fromMonth_->currentIndex() + 1, fromYear_->value()},
                      {toMonth_->currentIndex() + 1, toYear_->value()}},
                     BirthMonthOf(person_));
    fromYear_->setValue(period.from.year);
    fromMonth_->setCurrentIndex(period.from.month - 1);
    toYear_->setValue(period.to.year);
    toMonth_->setCurrentIndex(period.to.month - 1);
}

void TF_Bioauswertungen::modeChanged() {
    auswahl_->setEnabled(specific_->isChecked());
}

// Reads the controls as they are now, which need not match the last search. The critical count and
// filter_ are filled in for either mode.
SearchParameters TF_Bioauswertungen::parameters() const {
    SearchParameters p;
    p.period = {{fromMonth_->currentIndex() + 1, fromYear_->value()},
                {toMonth_->currentIndex() + 1, toYear_->value()}};
    p.mode = specific_->isChecked() ? SearchMode::Specific : SearchMode::Critical;
    p.critical = static_cast<CriticalCount>(criticalCount_->currentIndex());
    p.filter = filter_;
    return p;
}

const SearchResult& TF_Bioauswertungen::result() const {
    return model_->result();
}

void TF_Bioauswertungen::BerechneClick() {
    // Message boxes raised by Search are collected here; confirmations still appear at once.
    BoxesAfterTheRows boxes(host_.Services().dialogs);
    {
        const platform::BusyCursor busy(host_.Services().progress);
        // The old rows are dropped from the model before Search runs.
        model_->setResult({});
        model_->setResult(Search(person_, parameters(), boxes));
    }
    // Printing is possible only after a search that found rows.
    drucken_->setEnabled(!model_->result().rows.empty());
    // Shown only after the busy cursor is gone and the rows are in the table.
    boxes.ShowHeldBoxes();
}

// filter_ changes only when the dialog is accepted. The new filter applies from the next Berechne;
// rows already listed are not changed.
void TF_Bioauswertungen::AuswahlClick() {
    TF_BioAuswertungOption dialog(filter_, host_.Services().dialogs, this);
    if (dialog.exec() == QDialog::Accepted)
        filter_ = dialog.filter();
}

void TF_Bioauswertungen::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    // The print dialog opens on the general page and also offers the table page.
    dialog.SetPrintMode(printing::AllgemeinPage);
    dialog.AllowPage(printing::TabellePage);
}

void TF_Bioauswertungen::Print(printing::PrintJob& job, const printing::ReportRanges&) {
    // The ranges are ignored. The printout uses the model's last result, not the current control
    // values.
    PrintSearchReport(job, host_.Services().progress, person_, model_->result());
}

} // namespace biorhythm::ui
