/*
 * A base widget for analysis windows: it deletes itself when closed and closes on Escape. While
 * PrintReport runs, a ScopedFlag keeps printing_ set for the whole Print call, and closeEvent
 * refuses to close meanwhile. The destructor emits closing so the main window can re-check
 * printing. The default Print draws nothing.
 */
#include "TSuperForm.h"

#include "platform/ScopedFlag.h"
#include "printing/PrintRanges.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace core::ui {

TSuperForm::TSuperForm(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

TSuperForm::~TSuperForm() {
    emit closing(this);
}

void TSuperForm::PrintReport(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    const platform::ScopedFlag printing(printing_);
    Print(job, ranges);
}

void TSuperForm::Print(printing::PrintJob&, const printing::ReportRanges&) {}

void TSuperForm::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::AllgemeinPage);
}

void TSuperForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSuperForm::closeEvent(QCloseEvent* event) {
    if (printing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace core::ui
