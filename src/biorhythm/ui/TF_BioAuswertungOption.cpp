/*
 * A fixed dialog of five rows, one per curve, each with a use box and lower and upper spin fields
 * filled from the given filter. filter() reads the widgets back into a ValueFilter in the same row
 * order. accept() commits any typed text, checks the result with ValueFilterFault and closes only
 * when that reports nothing.
 */
#include "TF_BioAuswertungOption.h"

#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace biorhythm::ui {
namespace {

struct RowSpec {
    const char* box;
    const char* lower;
    const char* upper;
};

// The object names of each row, in the same order as RangeCurveNames and the filter's entries.
const RowSpec Rows[CurveCount] = {
    {"CheckBox1", "koerpervon", "koerperbis"}, {"CheckBox2", "seelenvon", "seelenbis"},
    {"CheckBox3", "geistesvon", "geistesbis"}, {"CheckBox4", "intuitivvon", "intuitivbis"},
    {"CheckBox5", "mittelvon", "mittelbis"},
};

QSpinBox* BoundField(QWidget* parent, const char* name, int x, int y) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    // Both bounds are confined to MinRangeValue … MaxRangeValue, so the int16 casts in filter()
    // only ever receive values in that range.
    field->setRange(MinRangeValue, MaxRangeValue);
    field->setGeometry(x, y, 64, 24);
    return field;
}

} // namespace

TF_BioAuswertungOption::TF_BioAuswertungOption(const ValueFilter& filter,
                                               platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName("TF_BioAuswertungOption");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Bioauswertung: Spezifische Werte");
    setFixedSize(380, 226);
    for (int i = 0; i < CurveCount; ++i) {
        // Rows sit 32 pixels apart, which puts the fifth at y 142, above the buttons at 184.
        const int y = 14 + i * 32;
        used_[i] = new QCheckBox(
            QString::fromUtf8(RangeCurveNames[static_cast<std::size_t>(i)]) + " zwischen", this);
        used_[i]->setObjectName(Rows[i].box);
        used_[i]->setGeometry(14, y, 168, 24);
        lower_[i] = BoundField(this, Rows[i].lower, 186, y);
        auto* und = new QLabel("und", this);
        und->setGeometry(258, y, 30, 24);
        und->setAlignment(Qt::AlignCenter);
        upper_[i] = BoundField(this, Rows[i].upper, 294, y);
        used_[i]->setChecked(filter[i].used);
        lower_[i]->setValue(filter[i].lower);
        upper_[i]->setValue(filter[i].upper);
    }
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("Ok");
    ok->setGeometry(86, 184, 100, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Abbrechen", this);
    cancel->setObjectName("Abbrechen");
    cancel->setGeometry(196, 184, 100, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ValueFilter TF_BioAuswertungOption::filter() const {
    ValueFilter f{};
    for (int i = 0; i < CurveCount; ++i)
        f[i] = {used_[i]->isChecked(), static_cast<std::int16_t>(lower_[i]->value()),
                static_cast<std::int16_t>(upper_[i]->value())};
    return f;
}

void TF_BioAuswertungOption::accept() {
    // A field still being typed in holds its text until it is read.
    for (int i = 0; i < CurveCount; ++i) {
        lower_[i]->interpretText();
        upper_[i]->interpretText();
    }
    // An empty fault text means the ranges can be searched.
    const std::string fault = ValueFilterFault(filter());
    if (fault.empty()) {
        QDialog::accept();
        return;
    }
    // On a fault the dialog stays open, because QDialog::accept is not called.
    dialogs_.show(platform::Box::Warning, fault);
    // The first row whose lower bound exceeds its upper bound gets focus, with its text selected
    // for retyping; if no row does, the focus stays where it was.
    for (int i = 0; i < CurveCount; ++i)
        if (lower_[i]->value() > upper_[i]->value()) {
            lower_[i]->setFocus();
            lower_[i]->selectAll();
            break;
        }
}

} // namespace biorhythm::ui
