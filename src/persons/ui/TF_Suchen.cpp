/*
 * Builds the search dialog: a form with first name, last name, short sign and birth date beside an
 * OK/Cancel column. The name and short-sign fields are capped at TPerson's lengths. The date field
 * starts at `today` and uses the given separator. accept() lets the dialog close only once the
 * date field confirms its entry, and Pattern() then copies all four fields into a SearchPattern.
 */
#include "TF_Suchen.h"

#include "ShortSignField.h"
#include "widgets/DateEdit.h"
#include "widgets/OkCancelButtons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace persons::ui {
namespace {

QLineEdit* lineEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The field cannot hold more characters than maxLength, whether typed or pasted.
    edit->setMaxLength(maxLength);
    return edit;
}

void addRow(QFormLayout* form, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    // The caption's & marks a mnemonic; with the buddy set, Alt plus that letter moves focus to
    // the field.
    label->setBuddy(field);
    form->addRow(label, field);
}

} // namespace

TF_Suchen::TF_Suchen(double today, char dateSeparator, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TF_Suchen");
    setWindowTitle("Suchen nach");
    setModal(true);

    vorname_ = lineEdit("Edit1", static_cast<int>(TPerson::MaxNameLength), this);
    nachname_ = lineEdit("Edit2", static_cast<int>(TPerson::MaxNameLength), this);
    kurzzeichen_ = lineEdit("MaskEdit1", static_cast<int>(TPerson::ShortSignLength), this);
    MakeShortSignField(*kurzzeichen_);
    // The short-sign field is sized to four 'W' characters plus 12 pixels, instead of taking the
    // form's width.
    kurzzeichen_->setFixedWidth(kurzzeichen_->fontMetrics().horizontalAdvance("WWWW") + 12);
    geburtsdatum_ = new widgets::DateEdit(dialogs, this);
    geburtsdatum_->setObjectName("DateEdit1");
    geburtsdatum_->setDateSeparator(dateSeparator);
    geburtsdatum_->setDateValue(today);

    auto* form = new QFormLayout;
    // Fields keep their own size hints and do not stretch to the width of the form.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    addRow(form, "&Vorname:", vorname_);
    addRow(form, "&Nachname:", nachname_);
    addRow(form, "&Kurzzeichen:", kurzzeichen_);
    addRow(form, "&Geburtsdatum:", geburtsdatum_);
    // Both name fields are at least as wide as 22 'n' characters.
    const int nameWidth = vorname_->fontMetrics().horizontalAdvance(QString(22, 'n'));
    vorname_->setMinimumWidth(nameWidth);
    nachname_->setMinimumWidth(nameWidth);

    const widgets::OkCancelButtons okCancel = widgets::AddOkCancelButtons(*this);
    // Enter in the date field answers like Enter in the other fields.
    connect(geburtsdatum_, &widgets::DateEdit::enterPressed, okCancel.ok, &QPushButton::click);

    QVBoxLayout* buttons = widgets::OkCancelColumn(okCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TF_Suchen::accept() {
    // Cancelling goes through reject(), which is not overridden, so it needs no valid date.
    if (geburtsdatum_->confirmEntry())
        QDialog::accept();
}

persons::SearchPattern TF_Suchen::Pattern() const {
    persons::SearchPattern pattern;
    // The texts are taken as typed, with no trimming, so an empty field gives an empty string.
    pattern.firstName = vorname_->text().toStdString();
    pattern.lastName = nachname_->text().toStdString();
    pattern.shortSign = kurzzeichen_->text().toStdString();
    pattern.birth = geburtsdatum_->dateValue();
    return pattern;
}

} // namespace persons::ui
