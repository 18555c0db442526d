#include "TSuperForm.h"

#include "core/printing/ui/TF_DruckEinstellung.h"

#include <QKeyEvent>

namespace core::ui {

TSuperForm::TSuperForm(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

TSuperForm::~TSuperForm() { emit closing(this); }

void TSuperForm::Print(printing::PrintJob&, const printing::ReportRanges&) {}

void TSuperForm::PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(1);
}

void TSuperForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace core::ui
