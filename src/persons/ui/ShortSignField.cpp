#include "ShortSignField.h"

#include <QLineEdit>
#include <QValidator>

namespace persons::ui {
namespace {

// Accepts every text and turns it into upper case on the way in.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Character by character, so that the length never changes ("ß" stays one
        // character).
        for (QChar& c : input)
            c = c.toUpper();
        return Acceptable;
    }
};

} // namespace

void MakeShortSignField(QLineEdit& edit) {
    edit.setMaxLength(3);
    edit.setValidator(new UpperCaseValidator(&edit));
}

} // namespace persons::ui
