#include "TimeField.h"

#include "persons/EditorRules.h"

#include <QLineEdit>
#include <QValidator>

namespace persons::ui {
namespace {

// The time field takes digits and the time separator in use, whether typed or pasted.
class TimeFieldValidator : public QValidator {
public:
    TimeFieldValidator(const char& separator, QObject* parent)
        : QValidator(parent), separator_(separator) {}
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (c.unicode() > 0x7F ||
                !IsTimeFieldCharacter(static_cast<char>(c.unicode()), separator_))
                return Invalid;
        return Acceptable;
    }

private:
    const char& separator_;
};

} // namespace

void MakeTimeField(QLineEdit& edit, const char& separator) {
    edit.setMaxLength(5);
    edit.setValidator(new TimeFieldValidator(separator, &edit));
}

} // namespace persons::ui
