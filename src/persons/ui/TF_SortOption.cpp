/*
 * Builds the sort dialog: four radio buttons for the keys in one group box, with the last name
 * checked at start, and an OK/Cancel column beside them. After exec(), SelectedKey reads the
 * buttons back.
 */
#include "TF_SortOption.h"

#include "widgets/OkCancelButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace persons::ui {
namespace {

// A radio button named as its caption.
QRadioButton* radio(const char* caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    // Each button's object name equals its caption, so the button can be found by that caption.
    button->setObjectName(caption);
    return button;
}

} // namespace

TF_SortOption::TF_SortOption(QWidget* parent) : QDialog(parent) {
    setObjectName("TF_SortOption");
    setWindowTitle("Sortieren nach");
    setModal(true);

    // Radio buttons that share one parent are auto-exclusive, so at most one of the four is
    // checked at a time.
    auto* keys = new QGroupBox(this);
    vorname_ = radio("Vorname", keys);
    nachname_ = radio("Nachname", keys);
    geburtsdatum_ = radio("Geburtsdatum", keys);
    kurzzeichen_ = radio("Kurzzeichen", keys);
    nachname_->setChecked(true);
    auto* keyLayout = new QVBoxLayout(keys);
    for (QRadioButton* button : {vorname_, nachname_, geburtsdatum_, kurzzeichen_})
        keyLayout->addWidget(button);

    // The OK and Cancel buttons are stacked in a column, and the stretch keeps them at its top.
    QVBoxLayout* buttons = widgets::OkCancelColumn(widgets::AddOkCancelButtons(*this));
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(keys);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The other three buttons are checked in turn, so LastName is returned whenever none of them is
// checked.
persons::SortKey TF_SortOption::SelectedKey() const {
    if (vorname_->isChecked())
        return persons::SortKey::FirstName;
    if (geburtsdatum_->isChecked())
        return persons::SortKey::BirthDate;
    if (kurzzeichen_->isChecked())
        return persons::SortKey::ShortSign;
    return persons::SortKey::LastName;
}

} // namespace persons::ui
