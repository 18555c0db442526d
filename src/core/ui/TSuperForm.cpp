#include "TSuperForm.h"

#include <QKeyEvent>

namespace core::ui {

TSuperForm::TSuperForm(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

TSuperForm::~TSuperForm() { emit closing(this); }

void TSuperForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace core::ui
