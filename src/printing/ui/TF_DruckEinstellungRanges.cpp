// The range pages of the print settings dialog: the controls show ranges_, and every
// change goes through the range rules before the controls show the result.

#include "TF_DruckEinstellung.h"
#include "platform/ScopedFlag.h"
#include "widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

namespace printing::ui {

namespace {

// Combo indices start at 0 and months at 1, so index 0 gives month 1 and index 11 gives month 12.
MonthYear monthOf(const QComboBox* month, const QSpinBox* year) {
    return {month->currentIndex() + 1, year->value()};
}

// Does the reverse of monthOf: month 3 selects index 2. The setters emit change signals, so
// callers hold showingRanges_ while they run.
void showMonth(const MonthYear& value, QComboBox* month, QSpinBox* year) {
    month->setCurrentIndex(value.month - 1);
    year->setValue(value.year);
}

} // namespace

// Gives nothing when no person is current. OrderMonths receives this together with the month pairs
// of the Biotage and Tage pages.
std::optional<MonthYear> TF_DruckEinstellung::birthMonth() const {
    if (!state_.currentPerson)
        return std::nullopt;
    return MonthYear{state_.currentPerson->Month(), state_.currentPerson->Year()};
}

// Reads every control into ranges_ first, so that the order rule sees the value just edited.
// OrderMonths or OrderYears then reworks the one pair named by `pair`, knowing which end was
// `edited`, and showRanges writes the result back to the controls. It returns at once while
// showRanges is writing to the controls, because each setValue there emits a change signal that
// would otherwise land here again.
void TF_DruckEinstellung::rangeEdited(RangePair pair, Edited edited) {
    if (showingRanges_)
        return;
    readRanges();
    switch (pair) {
    case RangePair::BiotageMonths:
        ranges_.biotage.months = OrderMonths(ranges_.biotage.months, edited, birthMonth());
        break;
    case RangePair::MonateYears:
        ranges_.monate.years = OrderYears(ranges_.monate.years, edited);
        break;
    case RangePair::TageMonths:
        ranges_.tage.months = OrderMonths(ranges_.tage.months, edited, birthMonth());
        break;
    case RangePair::SingleYears:
        ranges_.persJahr.years = OrderYears(ranges_.persJahr.years, edited);
        break;
    case RangePair::CycleNumbers:
        ranges_.persJahr.cycleNumbers = OrderYears(ranges_.persJahr.cycleNumbers, edited);
        break;
    }
    showRanges();
}

// Does nothing while showRanges is writing, because the controls then hold a mix of old and new
// values and reading them would overwrite ranges_ halfway through.
void TF_DruckEinstellung::readRanges() {
    if (showingRanges_)
        return;
    ReportRanges& r = ranges_;
    // The Einzeltag button decides the mode; showRanges checks biotageMonate_ for the other
    // choice.
    r.biotage.singleDay = biotageEinzeltag_->isChecked();
    r.biotage.months = {monthOf(biotageMonatVon_, biotageJahrVon_),
                        monthOf(biotageMonatBis_, biotageJahrBis_)};
    r.biotage.day = biotageTag_->dateValue();
    r.monate.years = {monateVon_->value(), monateBis_->value()};
    r.monate.withTexts = monateTexte_->isChecked();
    r.tage.months = {monthOf(tageVonmonat_, tageVonjahr_), monthOf(tageBismonat_, tageBisjahr_)};
    r.tage.printCycles = tageZyklen_->isChecked();
    r.partneranalyse.withMainTexts = partnerHaupttexte_->isChecked();
    r.psychologie = {psychoGrafik_->isChecked(), psychoTabelle_->isChecked(),
                     psychoTexte_->isChecked()};
    r.persJahr.cycles = jahrZyklen_->isChecked();
    r.persJahr.years = {jahrEinzeljahrVon_->value(), jahrEinzeljahrBis_->value()};
    r.persJahr.cycleNumbers = {jahrVon_->value(), jahrBis_->value()};
    r.persJahr.withTexts = jahrTexte_->isChecked();
    r.tabelle.weekdays = wochentage_->isChecked();
}

void TF_DruckEinstellung::showRanges() {
    {
        // The controls' change signals are ignored meanwhile.
        const platform::ScopedFlag showing(showingRanges_);
        const ReportRanges& r = ranges_;
        (r.biotage.singleDay ? biotageEinzeltag_ : biotageMonate_)->setChecked(true);
        showMonth(r.biotage.months.from, biotageMonatVon_, biotageJahrVon_);
        showMonth(r.biotage.months.to, biotageMonatBis_, biotageJahrBis_);
        biotageTag_->setDateValue(r.biotage.day);
        monateVon_->setValue(r.monate.years.from);
        monateBis_->setValue(r.monate.years.to);
        monateTexte_->setChecked(r.monate.withTexts);
        showMonth(r.tage.months.from, tageVonmonat_, tageVonjahr_);
        showMonth(r.tage.months.to, tageBismonat_, tageBisjahr_);
        tageZyklen_->setChecked(r.tage.printCycles);
        partnerHaupttexte_->setChecked(r.partneranalyse.withMainTexts);
        psychoGrafik_->setChecked(r.psychologie.graphic);
        psychoTabelle_->setChecked(r.psychologie.table);
        psychoTexte_->setChecked(r.psychologie.texts);
        (r.persJahr.cycles ? jahrZyklen_ : jahrEinzeljahre_)->setChecked(true);
        jahrEinzeljahrVon_->setValue(r.persJahr.years.from);
        jahrEinzeljahrBis_->setValue(r.persJahr.years.to);
        jahrVon_->setValue(r.persJahr.cycleNumbers.from);
        jahrBis_->setValue(r.persJahr.cycleNumbers.to);
        jahrTexte_->setChecked(r.persJahr.withTexts);
        wochentage_->setChecked(r.tabelle.weekdays);
    }
    // A field keeps its value within its limits, so ranges_ holds what the fields show.
    readRanges();
    // Runs after readRanges because it uses both the checked buttons and the values now in
    // ranges_.
    showDependentControls();
}

// On the Biotage page, single-day mode enables only the date field and month mode enables only the
// four month controls. On the Jahr page, cycle mode enables the cycle spins and their year fields,
// and the single-year spins are enabled otherwise.
void TF_DruckEinstellung::showDependentControls() {
    const bool singleDay = biotageEinzeltag_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{biotageMonatVon_, biotageJahrVon_,
                                                      biotageMonatBis_, biotageJahrBis_})
        w->setEnabled(!singleDay);
    biotageTag_->setEnabled(singleDay);

    const bool cycles = jahrZyklen_->isChecked();
    jahrEinzeljahrVon_->setEnabled(!cycles);
    jahrEinzeljahrBis_->setEnabled(!cycles);
    for (QWidget* w : std::initializer_list<QWidget*>{jahrVon_, jahrBis_, zyklusVon_, zyklusBis_})
        w->setEnabled(cycles);
    // cycleYears_ turns the cycle numbers into the years they cover; when it is unset, the two
    // year fields are emptied.
    if (cycleYears_) {
        const YearPair span = cycleYears_(ranges_.persJahr.cycleNumbers);
        zyklusVon_->setText(QString::number(span.from));
        zyklusBis_->setText(QString::number(span.to));
    } else {
        zyklusVon_->clear();
        zyklusBis_->clear();
    }
    showPsychoPreview();
}

void TF_DruckEinstellung::showPsychoPreview() {
    // The file name comes from the three psychology flags and sits below the program folder; find
    // gives the path it located, or nothing.
    const std::string wanted = state_.programDir() + PsychoPreviewFile(ranges_.psychologie);
    const std::optional<std::string> file = state_.services.files.find(wanted);
    QPixmap picture;
    if (file)
        picture.load(QString::fromStdString(*file));
    if (picture.isNull()) {
        // No picture for this choice: the frame stays empty.
        psychoVorschau_->clear();
        return;
    }
    const QSize room = psychoVorschau_->contentsRect().size();
    // Only pictures larger than the frame are shrunk, keeping their proportions: 400×300 in a
    // 200×200 frame becomes 200×150, while a smaller picture keeps its own size.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    psychoVorschau_->setPixmap(picture);
}

// Replaces every range at once. Values outside a control's limits come back clamped, because
// showRanges reads the controls back.
void TF_DruckEinstellung::setRanges(const ReportRanges& ranges) {
    ranges_ = ranges;
    showRanges();
}

// Pages without year spins return unchanged. setRange clamps a spin's value and emits a change
// signal, so it runs under the flag. readRanges then copies the clamped values: with limits
// 1900–2000, a year of 2010 becomes 2000 in ranges_.
void TF_DruckEinstellung::setYearLimits(PrintPage page, int minYear, int maxYear) {
    std::array<QSpinBox*, 2> spins{};
    switch (page) {
    case BiotagePage:
        spins = {biotageJahrVon_, biotageJahrBis_};
        break;
    case MonatePage:
        spins = {monateVon_, monateBis_};
        break;
    case TagePage:
        spins = {tageVonjahr_, tageBisjahr_};
        break;
    case JahrPage:
        spins = {jahrEinzeljahrVon_, jahrEinzeljahrBis_};
        break;
    default:
        return;
    }
    {
        const platform::ScopedFlag showing(showingRanges_);
        for (QSpinBox* spin : spins)
            spin->setRange(minYear, maxYear);
    }
    readRanges();
    showDependentControls();
}

} // namespace printing::ui
