#include "TF_BioAuswertungOption.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace biorhythm::ui {
namespace {

struct RowSpec {
    const char* box;
    const char* caption;
    const char* lower;
    const char* upper;
};

const RowSpec Rows[CurveCount] = {
    {"CheckBox1", "Körperkurve zwischen", "koerpervon", "koerperbis"},
    {"CheckBox2", "Seelenkurve zwischen", "seelenvon", "seelenbis"},
    {"CheckBox3", "Geisteskurve zwischen", "geistesvon", "geistesbis"},
    {"CheckBox4", "Intuitivkurve zwischen", "intuitivvon", "intuitivbis"},
    {"CheckBox5", "Mittelkurve zwischen", "mittelvon", "mittelbis"},
};

QSpinBox* BoundField(QWidget* parent, const char* name, int x, int y) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(MinRangeValue, MaxRangeValue);
    field->setGeometry(x, y, 64, 24);
    return field;
}

} // namespace

TF_BioAuswertungOption::TF_BioAuswertungOption(const ValueFilter& filter, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TF_BioAuswertungOption");
    setProperty("helpContext", HelpContext);
    setWindowTitle("Bioauswertung: Spezifische Werte");
    setFixedSize(380, 226);
    for (int i = 0; i < CurveCount; ++i) {
        const int y = 14 + i * 32;
        used_[i] = new QCheckBox(QString::fromUtf8(Rows[i].caption), this);
        used_[i]->setObjectName(Rows[i].box);
        used_[i]->setGeometry(14, y, 168, 24);
        lower_[i] = BoundField(this, Rows[i].lower, 186, y);
        auto* und = new QLabel("und", this);
        und->setGeometry(258, y, 30, 24);
        und->setAlignment(Qt::AlignCenter);
        upper_[i] = BoundField(this, Rows[i].upper, 294, y);
        showRange(i, filter[i]);
        connect(lower_[i], &QSpinBox::valueChanged, this, [this, i] { lowerChanged(i); });
        connect(upper_[i], &QSpinBox::valueChanged, this, [this, i] { upperChanged(i); });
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

void TF_BioAuswertungOption::showRange(int curve, const ValueRange& range) {
    const QSignalBlocker lower(lower_[curve]);
    const QSignalBlocker upper(upper_[curve]);
    used_[curve]->setChecked(range.used);
    lower_[curve]->setValue(range.lower);
    upper_[curve]->setValue(range.upper);
}

void TF_BioAuswertungOption::lowerChanged(int curve) {
    showRange(curve, WithLower(filter()[curve], lower_[curve]->value()));
}

void TF_BioAuswertungOption::upperChanged(int curve) {
    showRange(curve, WithUpper(filter()[curve], upper_[curve]->value()));
}

} // namespace biorhythm::ui
