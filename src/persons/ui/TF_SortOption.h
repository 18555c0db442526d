#pragma once
// "Sortieren nach": asks for the key the person database is sorted by.

#include "persons/TDatenbank.h"

#include <QDialog>

class QRadioButton;

namespace persons::ui {

class TF_SortOption : public QDialog {
    Q_OBJECT
public:
    explicit TF_SortOption(QWidget* parent = nullptr);

    // The chosen key; the last name unless the user chose another.
    persons::SortKey SelectedKey() const;

private:
    QRadioButton* vorname_;
    QRadioButton* nachname_;
    QRadioButton* geburtsdatum_;
    QRadioButton* kurzzeichen_;
};

} // namespace persons::ui
