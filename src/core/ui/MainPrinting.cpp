// Printing from the main window: the printer set-up, and printing or previewing the
// report of the active analysis window on a printer or into a PDF file.

#include "TF_Main.h"
#include "TSuperForm.h"
#include "platform/BorderedCanvas.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Progress.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "printing/ui/TF_Drucken.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QTemporaryFile>

namespace core::ui {
namespace {

// Lets `window` draw its report on `printer`. A PDF file (and the preview of one) has no
// unprintable border of its own, so the report keeps a printer's; on a printer it uses the
// printable area the printer has.
void printOn(QPrinter& printer, TSuperForm& window, const printing::ReportRanges& ranges,
             AppState& state) {
    platform::qt::QtCanvas canvas(printer);
    platform::BorderedCanvas bordered(canvas);
    platform::Canvas& page = printer.outputFormat() == QPrinter::PdfFormat
                                 ? static_cast<platform::Canvas&>(bordered)
                                 : canvas;
    printing::PrintJob job(page, state.settings, state.services);
    window.PrintReport(job, ranges);
}

// Prints `window` into the PDF file the printer names, saved as a database is saved: the
// printer writes a temporary file beside the target, which must be a whole PDF document,
// and the save helper puts it in the target's place. A full disk or an unwritable folder
// ends with a message, and a file that was there stays as it was.
void printIntoPdfFile(QPrinter& printer, TSuperForm& window, const printing::ReportRanges& ranges,
                      AppState& state) {
    const QString target = printer.outputFileName();
    const QFileInfo info(target);
    QTemporaryFile temporary(info.absolutePath() + "/." + info.fileName() + ".kdpdf-XXXXXX");
    if (!temporary.open())
        throw platform::EFWriteError(
            "Datei " + target.toStdString() +
            " kann nicht gespeichert werden: " + temporary.errorString().toStdString() + ".");
    temporary.close();
    printer.setOutputFileName(temporary.fileName());
    try {
        printOn(printer, window, ranges, state);
    } catch (...) {
        printer.setOutputFileName(target);
        throw;
    }
    printer.setOutputFileName(target);
    const std::string document = state.services.files.readAll(temporary.fileName().toStdString());
    // A document cut short (the disk ran full) lacks the end mark of a PDF file.
    if (document.rfind("%%EOF") == std::string::npos)
        throw platform::EFWriteError("Datei " + target.toStdString() +
                                     " kann nicht gespeichert werden: Das Dokument wurde nicht "
                                     "vollständig geschrieben.");
    state.services.files.writeAtomically(target.toStdString(), document);
}

// The print progress for the lifetime of the object, also when printing fails: the
// hourglass, the progress window and the status text.
class PrintProgressScope {
public:
    explicit PrintProgressScope(TF_Main& main, platform::Progress& progress)
        : busy_(progress), main_(main) {
        main_.BeginPrintProgress();
    }
    ~PrintProgressScope() { main_.EndPrintProgress(); }
    PrintProgressScope(const PrintProgressScope&) = delete;
    PrintProgressScope& operator=(const PrintProgressScope&) = delete;

private:
    const platform::BusyCursor busy_; // on before the progress shows, off after it ends
    TF_Main& main_;
};

} // namespace

printing::ui::TF_DruckEinstellung& TF_Main::printSettings() {
    if (!printDialog_)
        printDialog_ = new printing::ui::TF_DruckEinstellung(state_, state_.services.dialogs, this);
    return *printDialog_;
}

void TF_Main::BeginPrintProgress() {
    if (!printProgress_)
        printProgress_ = new printing::ui::TF_Drucken(this);
    printProgress_->begin();
    state_.services.progress.setStatus("Drucke...");
    state_.services.progress.reset();
}

void TF_Main::EndPrintProgress() {
    state_.services.progress.setStatus({});
    state_.services.progress.reset();
    if (printProgress_)
        printProgress_->end();
}

void TF_Main::printerSetup() {
    printing::ui::TF_DruckEinstellung& dialog = printSettings();
    dialog.SetPrintMode(printing::AllgemeinPage);
    dialog.AllowAllPages();
    for (const PrinterSetupStep& step : printerSetupSteps_)
        step(dialog);
    dialog.setSettingsOnly(true);
    dialog.run();
    dialog.setSettingsOnly(false);
    RefreshCommands();
}

void TF_Main::printActiveWindow() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (auto* window = active ? qobject_cast<TSuperForm*>(active->widget()) : nullptr)
        PrintWindow(*window);
}

void TF_Main::PrintWindow(TSuperForm& form) {
    TSuperForm* window = &form;
    printing::ui::TF_DruckEinstellung& dialog = printSettings();
    window->PreparePrintSettings(dialog);
    const auto choice = dialog.run();
    if (choice == printing::ui::TF_DruckEinstellung::Choice::Cancel)
        return;
    try {
        if (choice == printing::ui::TF_DruckEinstellung::Choice::Preview) {
            QPrintPreviewDialog preview(&dialog.printer(), this);
            preview.setObjectName("Vorschau");
            preview.setWindowTitle("Vorschau");
            preview.setProperty("helpContext", 8);
            connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) {
                printOn(*printer, *window, dialog.ranges(), state_);
            });
            // Printing from the preview into a PDF file needs the file name first.
            connect(&preview, &QDialog::accepted, this, [&] {
                if (dialog.printsToPdf())
                    dialog.prepareOutputFile();
            });
            preview.exec();
        } else {
            const PrintProgressScope progress(*this, state_.services.progress);
            if (dialog.printsToPdf())
                printIntoPdfFile(dialog.printer(), *window, dialog.ranges(), state_);
            else
                printOn(dialog.printer(), *window, dialog.ranges(), state_);
        }
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error, e.what());
    }
    RefreshCommands();
}

} // namespace core::ui
