/*
 * Runs the modal print settings dialog. The constructor builds a row of clickable tabs over a
 * QTabWidget whose own tab bar is hidden, and fills both with ten pages. PrintPages decides which
 * tabs may be opened. run reloads the general settings and the ranges, then blocks in exec until
 * OK, "Vorschau" or a cancel ends it through finish. OK and "Vorschau" check the typed values and
 * then write them into the application settings through takeOver. The printer combo box selects
 * what the single QPrinter prints to, with the PDF entry always last.
 */
#include "TF_DruckEinstellung.h"

#include "TF_RegisterWechsel.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "printing/MarginCheck.h"
#include "widgets/DateEdit.h"
#include "widgets/FileDialog.h"
#include "widgets/OkCancelButtons.h"
#include "widgets/TabRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace printing::ui {

namespace {

struct PageInfo {
    const char* caption;
    int helpContext;
};
// Indexed by PrintPage value. The caption labels both the tab row and the QTabWidget page, and "&"
// marks its accelerator key.
constexpr PageInfo Pages[PrintPageCount] = {
    {"&Drucker", 14},    {"&Allgemein", 10},     {"&Optionen", 19},       {"&Biotage", 11},
    {"&Monate", 12},     {"&Tage/Rhythmus", 13}, {"&Partneranalyse", 15}, {"P&sychologie", 16},
    {"Pers. &Jahr", 17}, {"Ta&belle", 18},
};
constexpr int DialogHelpContext = 8;

} // namespace

TF_DruckEinstellung::TF_DruckEinstellung(core::AppState& state, platform::Dialogs& dialogs,
                                         QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("TF_DruckEinstellung");
    setWindowTitle("Drucker Einstellungen");
    setModal(true);
    setProperty("helpContext", DialogHelpContext);
    // These callables are members, and OKBtnClick and EigenschaftenClick call through them.
    // Assigning other callables changes how the PDF name is asked for and how printer properties
    // are shown.
    chooseOutputFile = [this](const QString& proposed) {
        return defaultChooseOutputFile(proposed);
    };
    showPrinterProperties = [this](QPrinter& printer) { defaultPrinterProperties(printer); };

    const platform::datetime::Date today = platform::datetime::dateOf(state_.services.clock.now());
    // The months come from the clock's current time, while the single day takes the clock's stored
    // day value.
    ranges_ = StartRanges({today.month, today.year}, state_.services.clock.today());

    QStringList captions;
    for (const PageInfo& info : Pages)
        captions << info.caption;
    // Clicks go through RegisterChange, so a page that is not offered shows the hint instead of
    // opening.
    tabs_ = new widgets::TabRows(captions, TabsPerRow, this);
    connect(tabs_, &widgets::TabRows::tabClicked, this, [this](int page) { RegisterChange(page); });

    register_ = new QTabWidget(this);
    register_->setObjectName("Register");
    // With its bar hidden, the QTabWidget changes page only through showPage, which keeps it and
    // the tab row in step.
    register_->tabBar()->hide();
    // A braced list builds the pages in page order.
    QWidget* const built[PrintPageCount] = {
        buildDruckerPage(), buildAllgemeinPage(), buildOptionenPage(),       buildBiotagePage(),
        buildMonatePage(),  buildTagePage(),      buildPartneranalysePage(), buildPsychologiePage(),
        buildJahrPage(),    buildTabellePage(),
    };
    for (int i = 0; i < PrintPageCount; ++i) {
        QWidget* page = built[i];
        page->setObjectName(QString("Page%1").arg(i));
        page->setProperty("helpContext", Pages[i].helpContext);
        register_->addTab(page, Pages[i].caption);
    }

    const widgets::OkCancelButtons okCancel =
        widgets::AddOkCancelButtons(*this,
                                    {.okName = "OKBtn",
                                     .okCaption = "Drucken",
                                     .cancelName = "CancelBtn",
                                     .cancelCaption = "Abbrechen",
                                     .enter = widgets::EnterKey::AlwaysOk},
                                    [this] { OKBtnClick(); });
    okButton_ = okCancel.ok;
    vorschau_ = new QPushButton("&Vorschau", this);
    vorschau_->setObjectName("Vorschau");
    vorschau_->setAutoDefault(false);
    connect(vorschau_, &QPushButton::clicked, this, &TF_DruckEinstellung::VorschauClick);
    // "Vorschau" between the two, also for the Tab key.
    setTabOrder(okButton_, vorschau_);

    QHBoxLayout* buttons = widgets::OkCancelRow(okCancel);
    buttons->insertWidget(2, vorschau_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(register_, 1);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    // The combo box must be filled before selectPrinterEntry can look up the printer's name in it.
    fillPrinterList();
    // The ranges first: every control change reads all range controls back.
    showRanges();
    loadGeneralSettings();
    // Starts with only the pages 0, 1 and 2 offered, opened on "Allgemein".
    SetPrintMode(AllgemeinPage);
}

TF_DruckEinstellung::~TF_DruckEinstellung() = default;

// ---------------------------------------------------------------------------- pages offered

void TF_DruckEinstellung::SetPrintMode(PrintPage mode) {
    pages_.SetPrintMode(mode);
    showSelectablePages();
    // Resets the year spin limits on the four year pages, dropping any narrower limits set before.
    for (PrintPage page : {BiotagePage, MonatePage, TagePage, JahrPage})
        setYearLimits(page, MinSpinYear, MaxSpinYear);
    // Each new mode falls back to single years and drops the cycle callback, so setCycleYears has
    // to follow SetPrintMode when cycles should be offered.
    ranges_.persJahr.cycles = false;
    cycleYears_ = nullptr;
    showRanges();
    showPage(pages_.OpenPage());
}

void TF_DruckEinstellung::AllowPage(PrintPage n) {
    pages_.AllowPage(n);
    // The tab row must be refreshed after each change to pages_, or it keeps showing the old set.
    showSelectablePages();
}

void TF_DruckEinstellung::AllowAllPages() {
    pages_.AllowAllPages();
    showSelectablePages();
}

void TF_DruckEinstellung::showSelectablePages() {
    for (int i = 0; i < PrintPageCount; ++i)
        tabs_->setSelectable(i, pages_.Allowed(i));
}

void TF_DruckEinstellung::setCycleYears(CycleYears cycleYears) {
    cycleYears_ = std::move(cycleYears);
    showDependentControls();
}

int TF_DruckEinstellung::currentPage() const {
    return register_->currentIndex();
}

void TF_DruckEinstellung::showPage(int page) {
    register_->setCurrentIndex(page);
    tabs_->setCurrent(page);
}

bool TF_DruckEinstellung::RegisterChange(int page) {
    // Returns false with a hint next to the clicked tab, placed relative to the dialog's frame
    // corner, so callers can tell a refused change. The visible page stays unchanged.
    if (!pages_.Allowed(page)) {
        // At most one hint: a new one replaces the one still open.
        if (hint_)
            hint_->close();
        const QPoint corner = frameGeometry().topLeft();
        const ScreenPoint at = TabHintPosition(page, corner.x(), corner.y());
        hint_ = new TF_RegisterWechsel(QPoint(at.x, at.y), this);
        return false;
    }
    showPage(page);
    // The help context follows the opened page.
    setProperty("helpContext", Pages[page].helpContext);
    return true;
}

// ---------------------------------------------------------------------------- showing

TF_DruckEinstellung::Choice TF_DruckEinstellung::run() {
    // Starts at Cancel, so closing by Escape or the window button, which never call finish,
    // returns Cancel.
    choice_ = Choice::Cancel;
    loadGeneralSettings();
    // Another person may have become current since the last print job.
    readRanges();
    // Edited::From means a "to" lying before "from" is raised to it, after both ends are kept from
    // lying before the current birth month.
    ranges_.biotage.months = OrderMonths(ranges_.biotage.months, Edited::From, birthMonth());
    ranges_.tage.months = OrderMonths(ranges_.tage.months, Edited::From, birthMonth());
    showRanges();
    showPage(pages_.OpenPage());
    setProperty("helpContext", DialogHelpContext);
    exec();
    return choice_;
}

void TF_DruckEinstellung::done(int result) {
    // Closes an open hint. Re-enabling the cycles box means a setZyklenAusdruckenEnabled(false)
    // holds only for one showing.
    if (hint_)
        hint_->close();
    tageZyklen_->setEnabled(true);
    QDialog::done(result);
}

void TF_DruckEinstellung::setSettingsOnly(bool settingsOnly) {
    // Settings only: OK shows "Ok", "Vorschau" is hidden, and OKBtnClick asks for no output file.
    settingsOnly_ = settingsOnly;
    okButton_->setText(settingsOnly ? "Ok" : "Drucken");
    vorschau_->setVisible(!settingsOnly);
}

void TF_DruckEinstellung::setZyklenAusdruckenEnabled(bool enabled) {
    tageZyklen_->setEnabled(enabled);
}

void TF_DruckEinstellung::loadGeneralSettings() {
    const core::DruckerSettings& d = state_.settings.drucker;
    const core::EinstellungenSettings& e = state_.settings.einstellungen;
    // The order left, right, top, bottom here is the order margins_ is indexed in everywhere.
    // Example: stored 3000 shows as 251.
    const int margins[4] = {d.left, d.right, d.top, d.bottom};
    for (int i = 0; i < 4; ++i)
        margins_[i]->setText(QString::number(MarginShown(margins[i])));
    const int spacings[3] = {d.zeilenabstand, d.absatzabstand, d.titelabstand};
    for (int i = 0; i < 3; ++i)
        spacings_[i]->setText(QString::number(spacings[i]));
    titelblatt_->setChecked(e.titelblatt);
    einleitung_->setChecked(e.einleitung);
    vedischintext_->setChecked(d.vedischintext);
    datum_->setChecked(d.datum);
    fusszeile_->setText(QString::fromStdString(d.fusszeile));
    wochentage_->setChecked(e.wochentage);
}

// ---------------------------------------------------------------------------- OK

std::optional<TF_DruckEinstellung::GeneralValues> TF_DruckEinstellung::readGeneralValues() const {
    int numbers[7] = {};
    // The field order matches the members of GeneralValues: four margins, then line, paragraph and
    // title spacing. The first field that is not a whole number makes the result empty.
    QLineEdit* const fields[7] = {margins_[0],  margins_[1],  margins_[2], margins_[3],
                                  spacings_[0], spacings_[1], spacings_[2]};
    for (int i = 0; i < 7; ++i) {
        const std::optional<int> n = ParseWholeNumber(fields[i]->text().toStdString());
        if (!n)
            return std::nullopt;
        numbers[i] = *n;
    }
    return GeneralValues{numbers[0], numbers[1], numbers[2], numbers[3],
                         numbers[4], numbers[5], numbers[6]};
}

bool TF_DruckEinstellung::marginsFitPage(const GeneralValues& values) {
    const QRectF page = printer_->pageLayout().paintRect(QPageLayout::Inch);
    // The printable area in inches times MarginUnitsPerInch gives the page size passed to
    // CheckMargins together with the typed margins.
    const auto refusal = CheckMargins({values.left, values.right, values.top, values.bottom},
                                      static_cast<int>(page.width() * core::MarginUnitsPerInch),
                                      static_cast<int>(page.height() * core::MarginUnitsPerInch));
    if (!refusal)
        return true;
    // On refusal the dialog stays open on "Allgemein" with the refused field focused and selected.
    // refusal->field indexes margins_ in the order the margins were passed.
    dialogs_.show(platform::Box::Warning, refusal->message);
    RegisterChange(AllgemeinPage);
    QLineEdit* field = margins_[refusal->field];
    field->setFocus();
    field->selectAll();
    return false;
}

void TF_DruckEinstellung::takeOver(const GeneralValues& values) {
    core::DruckerSettings& d = state_.settings.drucker;
    core::EinstellungenSettings& e = state_.settings.einstellungen;
    e.titelblatt = titelblatt_->isChecked();
    e.einleitung = einleitung_->isChecked();
    // Typed margins are converted back to the stored unit, and spacings go through KeepSpacing
    // before they are stored.
    d.left = MarginStored(values.left);
    d.right = MarginStored(values.right);
    d.top = MarginStored(values.top);
    d.bottom = MarginStored(values.bottom);
    d.fusszeile = fusszeile_->text().toStdString();
    d.datum = datum_->isChecked();
    d.zeilenabstand = core::KeepSpacing(values.zeilenabstand);
    d.absatzabstand = core::KeepSpacing(values.absatzabstand);
    d.titelabstand = core::KeepSpacing(values.titelabstand);
    d.vedischintext = vedischintext_->isChecked();
    e.wochentage = wochentage_->isChecked();
    // Reading the ranges last stores what the range controls show at the moment OK or "Vorschau"
    // is pressed.
    readRanges();
}

void TF_DruckEinstellung::finish(Choice choice) {
    // choice_ must be set before accept or reject, because exec returns and run reads it right
    // after.
    choice_ = choice;
    if (choice == Choice::Cancel)
        reject();
    else
        accept();
}

std::optional<TF_DruckEinstellung::GeneralValues> TF_DruckEinstellung::valuesToTakeOver() {
    // Checks in order: the day (only while its field is enabled), then the numbers, then the
    // margins. Numbers that cannot be read close the dialog as Cancel, while a wrong day or a
    // refused margin keeps it open.
    if (biotageTag_->isEnabled() && !biotageTag_->confirmEntry())
        return std::nullopt; // a typed day that does not exist: the dialog stays open
    const std::optional<GeneralValues> values = readGeneralValues();
    if (!values) {
        dialogs_.show(platform::Box::Error, InvalidValuesMessage);
        finish(Choice::Cancel);
        return std::nullopt;
    }
    if (!marginsFitPage(*values))
        return std::nullopt;
    return values;
}

void TF_DruckEinstellung::OKBtnClick() {
    const std::optional<GeneralValues> values = valuesToTakeOver();
    if (!values)
        return;
    // Without a file name nothing can be printed; the dialog stays open.
    if (!settingsOnly_ && !prepareOutputFile())
        return;
    // Settings are written only after a file name was chosen, so cancelling the file choice leaves
    // them untouched.
    takeOver(*values);
    finish(Choice::Print);
}

void TF_DruckEinstellung::VorschauClick() {
    // The preview needs no output file, so no file name is asked for.
    const std::optional<GeneralValues> values = valuesToTakeOver();
    if (!values)
        return;
    takeOver(*values);
    finish(Choice::Preview);
}

// ---------------------------------------------------------------------------- printer

void TF_DruckEinstellung::fillPrinterList() {
    // Blocking signals keeps drucker_auswahlChange from firing while the list is rebuilt. Each
    // printer entry stores its name as item data; the PDF entry stores none.
    const QSignalBlocker quiet(druckerAuswahl_);
    druckerAuswahl_->clear();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        druckerAuswahl_->addItem(info.printerName(), info.printerName());
    druckerAuswahl_->addItem(PdfEntry);
    selectPrinterEntry();
}

bool TF_DruckEinstellung::printsToPdf() const {
    return printer_->outputFormat() == QPrinter::PdfFormat;
}

// Shows the printer the QPrinter is set to, and what it is.
void TF_DruckEinstellung::selectPrinterEntry() {
    // The PDF entry is used when printing to PDF and also when the QPrinter's printer is not in
    // the list. The output format is then switched to PDF so the QPrinter matches the entry shown.
    int index = druckerAuswahl_->count() - 1; // the PDF entry
    if (!printsToPdf()) {
        const int found = druckerAuswahl_->findData(printer_->printerName());
        if (found >= 0)
            index = found;
    }
    {
        const QSignalBlocker quiet(druckerAuswahl_);
        druckerAuswahl_->setCurrentIndex(index);
    }
    if (index == druckerAuswahl_->count() - 1) {
        if (!printsToPdf())
            printer_->setOutputFormat(QPrinter::PdfFormat);
        druckerInfo_->setText("Die Seiten werden in eine PDF-Datei geschrieben. Ihren Namen "
                              "wählen Sie, wenn das Drucken beginnt.");
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    QStringList lines;
    // Only non-empty details are listed, so a printer with none leaves the text empty.
    if (!info.description().isEmpty())
        lines << "Beschreibung: " + info.description();
    if (!info.location().isEmpty())
        lines << "Standort: " + info.location();
    if (!info.makeAndModel().isEmpty())
        lines << "Typ: " + info.makeAndModel();
    druckerInfo_->setText(lines.join('\n'));
}

void TF_DruckEinstellung::drucker_auswahlChange(int index) {
    const QVariant name = druckerAuswahl_->itemData(index);
    // Null item data marks the PDF entry, the only one added without data.
    if (name.isNull()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(name.toString());
    }
    selectPrinterEntry();
}

void TF_DruckEinstellung::EigenschaftenClick() {
    showPrinterProperties(*printer_);
    // The system's print dialog may have chosen another printer or a file.
    selectPrinterEntry();
}

void TF_DruckEinstellung::defaultPrinterProperties(QPrinter& printer) {
    // A PDF file gets only the page setup. A printer gets the system print dialog with just the
    // PrintShowPageSize option set.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        QPageSetupDialog dialog(&printer, this);
        dialog.setWindowTitle("Seite einrichten");
        dialog.exec();
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle("Eigenschaften");
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        dialog.exec();
    }
}

bool TF_DruckEinstellung::prepareOutputFile() {
    // Printing to a printer needs no file name, so this succeeds at once.
    if (!printsToPdf())
        return true;
    // Proposes the last chosen file, else a fixed PDF name in the start folder for the database
    // file.
    const QString proposed = lastPdfFile_.isEmpty()
                                 ? widgets::StartFolder(state_.databaseFileName()) + "/KALIDORA.pdf"
                                 : lastPdfFile_;
    QString chosen = chooseOutputFile(proposed);
    if (chosen.isEmpty())
        return false;
    // Example: "Bericht" becomes "Bericht.pdf", while "Bericht.txt" keeps its suffix.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += ".pdf";
    lastPdfFile_ = chosen;
    printer_->setOutputFileName(chosen);
    return true;
}

QString TF_DruckEinstellung::defaultChooseOutputFile(const QString& proposed) {
    // A save dialog filtered to PDF files that adds "pdf" when no suffix is typed. An empty result
    // counts as cancelled in prepareOutputFile.
    widgets::FileRequest request;
    request.title = "In PDF-Datei drucken";
    request.filter = "PDF-Dateien (*.pdf)";
    request.preset = proposed;
    request.defaultSuffix = "pdf";
    request.forSaving = true;
    return widgets::AskFileName(this, request);
}

} // namespace printing::ui
