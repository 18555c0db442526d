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
    edit->setMaxLength(maxLength);
    return edit;
}

void addRow(QFormLayout* form, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setBuddy(field);
    form->addRow(label, field);
}

} // namespace

TF_Suchen::TF_Suchen(double today, char dateSeparator, QWidget* parent) : QDialog(parent) {
    setObjectName("TF_Suchen");
    setWindowTitle("Suchen nach");
    setModal(true);

    edit1_ = lineEdit("Edit1", static_cast<int>(TPerson::MaxNameLength), this);
    edit2_ = lineEdit("Edit2", static_cast<int>(TPerson::MaxNameLength), this);
    maskEdit1_ = lineEdit("MaskEdit1", static_cast<int>(TPerson::ShortSignLength), this);
    MakeShortSignField(*maskEdit1_);
    maskEdit1_->setFixedWidth(maskEdit1_->fontMetrics().horizontalAdvance("WWWW") + 12);
    dateEdit1_ = new widgets::DateEdit(this);
    dateEdit1_->setObjectName("DateEdit1");
    dateEdit1_->setDateSeparator(dateSeparator);
    dateEdit1_->setDateValue(today);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    addRow(form, "&Vorname:", edit1_);
    addRow(form, "&Nachname:", edit2_);
    addRow(form, "&Kurzzeichen:", maskEdit1_);
    addRow(form, "&Geburtsdatum:", dateEdit1_);
    const int nameWidth = edit1_->fontMetrics().horizontalAdvance(QString(22, 'n'));
    edit1_->setMinimumWidth(nameWidth);
    edit2_->setMinimumWidth(nameWidth);

    const widgets::OkCancelButtons okCancel = widgets::AddOkCancelButtons(*this);
    // Enter in the date field answers like Enter in the other fields.
    connect(dateEdit1_, &widgets::DateEdit::enterPressed, okCancel.ok, &QPushButton::click);

    QVBoxLayout* buttons = widgets::OkCancelColumn(okCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

persons::SearchPattern TF_Suchen::Pattern() const {
    persons::SearchPattern pattern;
    pattern.firstName = edit1_->text().toStdString();
    pattern.lastName = edit2_->text().toStdString();
    pattern.shortSign = maskEdit1_->text().toStdString();
    pattern.birth = dateEdit1_->dateValue();
    return pattern;
}

} // namespace persons::ui
