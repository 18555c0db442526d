#pragma once
// "Suchen nach": the criteria of a search in the person database. Empty fields match
// everyone; the birth date starts at today, which matches every birth date.

#include "persons/TDatenbank.h"

#include <QDialog>

class QLineEdit;

namespace platform {
class Dialogs;
}

namespace widgets {
class DateEdit;
}

namespace persons::ui {

class TF_Suchen : public QDialog {
    Q_OBJECT
public:
    TF_Suchen(double today, char dateSeparator, platform::Dialogs& dialogs,
              QWidget* parent = nullptr);

    persons::SearchPattern Pattern() const;

    // Closes only with a birth date that exists.
    void accept() override;

private:
    // The fields with their control names.
    QLineEdit* vorname_;              // "Edit1"
    QLineEdit* nachname_;             // "Edit2"
    QLineEdit* kurzzeichen_;          // "MaskEdit1"
    widgets::DateEdit* geburtsdatum_; // "DateEdit1"
};

} // namespace persons::ui
