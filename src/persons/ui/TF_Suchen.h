#pragma once
// "Suchen nach": the criteria of a search in the person database. Empty fields match
// everyone; the birth date starts at today, which matches every birth date.

#include "persons/TDatenbank.h"

#include <QDialog>

class QLineEdit;

namespace widgets {
class DateEdit;
}

namespace persons::ui {

class TF_Suchen : public QDialog {
    Q_OBJECT
public:
    TF_Suchen(double today, char dateSeparator, QWidget* parent = nullptr);

    persons::SearchPattern Pattern() const;

private:
    QLineEdit* edit1_;     // first name
    QLineEdit* edit2_;     // last name
    QLineEdit* maskEdit1_; // short sign
    widgets::DateEdit* dateEdit1_;
};

} // namespace persons::ui
