#pragma once
// A spin box whose value changes only by its arrows (and the arrow keys): typing into it is
// ignored, so it never holds a half-typed value.

#include <QLineEdit>
#include <QSpinBox>

namespace widgets {

class ArrowSpinBox : public QSpinBox {
public:
    explicit ArrowSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {
        lineEdit()->setReadOnly(true);
        setAlignment(Qt::AlignRight);
    }
};

} // namespace widgets
