// The ten pages of the print settings dialog and their controls.

#include "TF_DruckEinstellung.h"
#include "widgets/ArrowSpinBox.h"
#include "widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace printing::ui {

namespace {

using widgets::ArrowSpinBox;

QLabel* label(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

} // namespace

// ---------------------------------------------------------------------------- helpers

QSpinBox* TF_DruckEinstellung::yearSpin(QWidget* parent, const char* name) {
    // Every year field starts with the full spin range. setYearLimits later narrows the fields of
    // one page, and SetPrintMode widens them again. The range is set before any caller connects
    // valueChanged, so clamping the start value here reaches no slot.
    auto* spin = new ArrowSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(MinSpinYear, MaxSpinYear);
    spin->setMinimumWidth(72);
    return spin;
}

// The two cycle fields of the Pers. Jahr page use this range. The calendar years they span are
// worked out by the CycleYears callback and shown beside them.
QSpinBox* TF_DruckEinstellung::cycleSpin(QWidget* parent, const char* name) {
    auto* spin = new ArrowSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(MinCycle, MaxCycle);
    spin->setMinimumWidth(56);
    return spin;
}

// Items are added in the order of GermanMonthNames, so a combo's current index is the month's
// position in that array. They are added before the caller connects currentIndexChanged, so the
// change from index -1 to 0 on the first item triggers no range rule.
QComboBox* TF_DruckEinstellung::monthCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The names are read as UTF-8 so that non-ASCII letters in them are kept.
    for (const char* month : GermanMonthNames)
        combo->addItem(QString::fromUtf8(month));
    return combo;
}

// Only controls get object names; the captions made by label() have none.
QCheckBox* TF_DruckEinstellung::check(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// There is no validator, so any text can be typed. readGeneralValues checks these fields for whole
// numbers only when the user prints or previews.
QLineEdit* TF_DruckEinstellung::numberField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(56);
    return field;
}

// ---------------------------------------------------------------------------- general pages

QWidget* TF_DruckEinstellung::buildDruckerPage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Drucker", page);
    // The combo is still empty here. Whatever fills it later calls drucker_auswahlChange as soon
    // as the first entry becomes current, because the connection below already exists.
    druckerAuswahl_ = new QComboBox(group);
    druckerAuswahl_->setObjectName("drucker_auswahl");
    // The combo's width follows about 24 characters instead of the longest printer name, so a long
    // name does not widen the dialog.
    druckerAuswahl_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    druckerAuswahl_->setMinimumContentsLength(24);
    eigenschaften_ = new QPushButton("&Eigenschaften...", group);
    eigenschaften_->setObjectName("Eigenschaften");
    // Not auto-default, so pressing Enter while this button has focus does not open the printer
    // set-up.
    eigenschaften_->setAutoDefault(false);
    druckerInfo_ = new QLabel(group);
    druckerInfo_->setObjectName("drucker_info");
    druckerInfo_->setWordWrap(true);
    connect(druckerAuswahl_, &QComboBox::currentIndexChanged, this,
            &TF_DruckEinstellung::drucker_auswahlChange);
    connect(eigenschaften_, &QPushButton::clicked, this, &TF_DruckEinstellung::EigenschaftenClick);

    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, "Name:"), 0, 0);
    grid->addWidget(druckerAuswahl_, 0, 1);
    grid->addWidget(eigenschaften_, 0, 2);
    // The info text sits under both the combo and the button, spanning columns 1 and 2.
    grid->addWidget(druckerInfo_, 1, 1, 1, 2);
    // Column 1 takes the extra width, so the combo grows and the button keeps its size.
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildAllgemeinPage() {
    auto* page = new QWidget(this);
    auto* raender = new QGroupBox("Ränder", page);
    auto* raenderGrid = new QGridLayout(raender);
    const char* marginNames[4] = {"left", "right", "top", "bottom"};
    const char* marginCaptions[4] = {"links", "rechts", "oben", "unten"};
    // There are two margins per row, and each takes three columns (caption, field, "mm"). For
    // example, i = 0 (left) goes to row 0, column 0; i = 1 (right) to row 0, column 4; i = 2 (top)
    // to row 1, column 0; i = 3 (bottom) to row 1, column 4.
    for (int i = 0; i < 4; ++i) {
        // margins_ keeps the order left, right, top, bottom, the same order as the fields of
        // GeneralValues.
        margins_[i] = numberField(raender, marginNames[i]);
        const int row = i / 2;
        const int column = (i % 2) * 4;
        raenderGrid->addWidget(label(raender, marginCaptions[i]), row, column);
        raenderGrid->addWidget(margins_[i], row, column + 1);
        raenderGrid->addWidget(label(raender, "mm"), row, column + 2);
    }
    // Column 3 stays empty and forms the gap between the two margin triples of a row.
    raenderGrid->setColumnMinimumWidth(3, 24);
    // Column 7 holds no widget; stretching it keeps both triples packed to the left.
    raenderGrid->setColumnStretch(7, 1);

    auto* abstaende = new QGroupBox("Abstände", page);
    auto* abstaendeGrid = new QGridLayout(abstaende);
    // Each spacing name serves as both the field's object name and its caption in row i.
    const char* spacingNames[3] = {"Zeile", "Absatz", "Titel"};
    for (int i = 0; i < 3; ++i) {
        spacings_[i] = numberField(abstaende, spacingNames[i]);
        abstaendeGrid->addWidget(label(abstaende, spacingNames[i]), i, 0);
        abstaendeGrid->addWidget(spacings_[i], i, 1);
        abstaendeGrid->addWidget(label(abstaende, "% zur Schriftgrösse"), i, 2);
    }
    abstaendeGrid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(raender);
    layout->addWidget(abstaende);
    layout->addStretch();
    return page;
}

// The four options and the footer text belong to the general settings. Like the margins, they are
// loaded each time the dialog opens and stored only when the user prints.
QWidget* TF_DruckEinstellung::buildOptionenPage() {
    auto* page = new QWidget(this);
    titelblatt_ = check(page, "titelblatt", "Titelblatt drucken");
    einleitung_ = check(page, "einleitung", "Einleitung drucken");
    vedischintext_ = check(page, "vedischintext", "Vedisch Quadrat drucken");
    datum_ = check(page, "datum", "Datum in Fusszeile");
    fusszeile_ = new QLineEdit(page);
    fusszeile_->setObjectName("fusszeile");

    auto* layout = new QVBoxLayout(page);
    for (QCheckBox* box : {titelblatt_, einleitung_, vedischintext_, datum_})
        layout->addWidget(box);
    layout->addSpacing(8);
    auto* footer = new QHBoxLayout;
    footer->addWidget(label(page, "Fusszeilentext:"));
    // Stretch factor 1 lets the footer text field take the rest of the row beside its caption.
    footer->addWidget(fusszeile_, 1);
    layout->addLayout(footer);
    layout->addStretch();
    return page;
}

// ---------------------------------------------------------------------------- range pages

QWidget* TF_DruckEinstellung::buildBiotagePage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Zeitraum", page);
    // Both radio buttons have the group box as parent, so Qt's auto-exclusivity allows only one of
    // them to be checked.
    biotageMonate_ = new QRadioButton("Monate von", group);
    biotageMonate_->setObjectName("biotage_monate");
    biotageEinzeltag_ = new QRadioButton("Einzelner Tag", group);
    biotageEinzeltag_->setObjectName("biotage_einzeltag");
    biotageMonatVon_ = monthCombo(group, "biotage_monat_von");
    biotageJahrVon_ = yearSpin(group, "biotage_jahr_von");
    biotageMonatBis_ = monthCombo(group, "biotage_monat_bis");
    biotageJahrBis_ = yearSpin(group, "biotage_jahr_bis");
    biotageTag_ = new widgets::DateEdit(dialogs_, group);
    biotageTag_->setObjectName("biotage_tag");
    // The date field uses the separator from the settings, so typed dates follow the application's
    // format.
    biotageTag_->setDateSeparator(state_.settings.dateSeparator);

    auto* bis = label(group, "bis");
    bis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout(group);
    grid->addWidget(biotageMonate_, 0, 0);
    grid->addWidget(biotageMonatVon_, 0, 1);
    grid->addWidget(biotageJahrVon_, 0, 2);
    // The "bis" caption is right-aligned in the radio button's column so that it lines up with the
    // month and year of the second row.
    grid->addWidget(bis, 1, 0);
    grid->addWidget(biotageMonatBis_, 1, 1);
    grid->addWidget(biotageJahrBis_, 1, 2);
    // The empty row 2 separates the month range from the single day.
    grid->setRowMinimumHeight(2, 10);
    grid->addWidget(biotageEinzeltag_, 3, 0);
    grid->addWidget(biotageTag_, 3, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    // The month and the year of one end report the same end, so the range rule learns which side
    // the user moved and can keep the two ends in order.
    connect(biotageMonatVon_, &QComboBox::currentIndexChanged, this,
            [this] { rangeEdited(RangePair::BiotageMonths, Edited::From); });
    connect(biotageJahrVon_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::BiotageMonths, Edited::From); });
    connect(biotageMonatBis_, &QComboBox::currentIndexChanged, this,
            [this] { rangeEdited(RangePair::BiotageMonths, Edited::To); });
    connect(biotageJahrBis_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::BiotageMonths, Edited::To); });
    // Only the single-day button is connected. Checking either button toggles this one, so a
    // single handler catches both directions and then refreshes the controls that depend on the
    // choice.
    connect(biotageEinzeltag_, &QRadioButton::toggled, this, [this] {
        readRanges();
        showDependentControls();
    });
    // A single day has no second end to keep in order, so changing it only reads the ranges.
    connect(biotageTag_, &widgets::DateEdit::dateValueChanged, this, [this] { readRanges(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildMonatePage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Zeitraum", page);
    monateVon_ = yearSpin(group, "monate_von");
    monateBis_ = yearSpin(group, "monate_bis");
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, "von Jahr:"), 0, 0);
    grid->addWidget(monateVon_, 0, 1);
    grid->addWidget(label(group, "bis Jahr:"), 1, 0);
    grid->addWidget(monateBis_, 1, 1);
    grid->setColumnStretch(2, 1);
    // The option is placed under the group, on the page itself, because it is not part of the
    // period.
    monateTexte_ = check(page, "monate_texte", "inkl. Analysetexte");

    connect(monateVon_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::MonateYears, Edited::From); });
    connect(monateBis_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::MonateYears, Edited::To); });
    connect(monateTexte_, &QCheckBox::toggled, this, [this] { readRanges(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(monateTexte_);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildTagePage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Zeitraum", page);
    tageVonmonat_ = monthCombo(group, "tage_vonmonat");
    tageVonjahr_ = yearSpin(group, "tage_vonjahr");
    tageBismonat_ = monthCombo(group, "tage_bismonat");
    tageBisjahr_ = yearSpin(group, "tage_bisjahr");
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, "von:"), 0, 0);
    grid->addWidget(tageVonmonat_, 0, 1);
    grid->addWidget(tageVonjahr_, 0, 2);
    grid->addWidget(label(group, "bis:"), 1, 0);
    grid->addWidget(tageBismonat_, 1, 1);
    grid->addWidget(tageBisjahr_, 1, 2);
    grid->setColumnStretch(3, 1);
    // setZyklenAusdruckenEnabled can switch this box off for one print job, and closing the dialog
    // switches it on again.
    tageZyklen_ = check(page, "tage_zyklen", "Zyklen ausdrucken");

    // Same pattern as the Biotage page: month and year of each end feed one pair, marked as From
    // or To.
    connect(tageVonmonat_, &QComboBox::currentIndexChanged, this,
            [this] { rangeEdited(RangePair::TageMonths, Edited::From); });
    connect(tageVonjahr_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::TageMonths, Edited::From); });
    connect(tageBismonat_, &QComboBox::currentIndexChanged, this,
            [this] { rangeEdited(RangePair::TageMonths, Edited::To); });
    connect(tageBisjahr_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::TageMonths, Edited::To); });
    connect(tageZyklen_, &QCheckBox::toggled, this, [this] { readRanges(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(tageZyklen_);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildPartneranalysePage() {
    auto* page = new QWidget(this);
    partnerHaupttexte_ = check(page, "partner_haupttexte", "mit Hauptanalysetexten");
    connect(partnerHaupttexte_, &QCheckBox::toggled, this, [this] { readRanges(); });
    // The texts themselves are chosen in another settings dialog; this page offers only whether
    // the main texts are included. The note is selectable so that the menu path can be copied.
    auto* note = new QLabel("Zum Ändern der Analysetexte-Optionen wählen Sie das Menü:\n"
                            "\"Optionen - Einstellungen - Numerologie\"",
                            page);
    note->setObjectName("partner_hinweis");
    note->setWordWrap(true);
    note->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    note->setMargin(6);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(partnerHaupttexte_);
    layout->addSpacing(8);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildPsychologiePage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Ausdrucken", page);
    psychoGrafik_ = check(group, "psycho_grafik", "Auswertungsgrafik");
    psychoTabelle_ = check(group, "psycho_tabelle", "Auswertungstabelle");
    psychoTexte_ = check(group, "psycho_texte", "Auswertungstexte");
    auto* checks = new QVBoxLayout(group);
    // Each of the three boxes stores its choice and redraws the preview picture, so the preview
    // always matches the boxes.
    for (QCheckBox* box : {psychoGrafik_, psychoTabelle_, psychoTexte_}) {
        checks->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] {
            readRanges();
            showPsychoPreview();
        });
    }
    checks->addStretch();

    psychoVorschau_ = new QLabel(page);
    psychoVorschau_->setObjectName("psycho_vorschau");
    psychoVorschau_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    psychoVorschau_->setAlignment(Qt::AlignCenter);
    // Fixed size, so the preview picture does not resize with the page; the checkbox group takes
    // the extra width (stretch 1 below).
    psychoVorschau_->setFixedSize(150, 150);
    auto* preview = new QVBoxLayout;
    preview->addWidget(label(page, "Vorschau"));
    preview->addWidget(psychoVorschau_);
    preview->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(group, 1);
    layout->addLayout(preview);
    return page;
}

QWidget* TF_DruckEinstellung::buildJahrPage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox("Zeitraum", page);
    jahrEinzeljahre_ = new QRadioButton("Einzelne Jahre", group);
    jahrEinzeljahre_->setObjectName("jahr_einzeljahre");
    jahrZyklen_ = new QRadioButton("Zyklen", group);
    jahrZyklen_->setObjectName("jahr_zyklen");
    jahrEinzeljahrVon_ = yearSpin(group, "jahr_einzeljahr_von");
    jahrEinzeljahrBis_ = yearSpin(group, "jahr_einzeljahr_bis");
    jahrVon_ = cycleSpin(group, "jahr_von");
    jahrBis_ = cycleSpin(group, "jahr_bis");
    // These read-only fields show the calendar years that the chosen cycles span, as answered by
    // the CycleYears callback; they are not typed into.
    zyklusVon_ = new QLineEdit(group);
    zyklusVon_->setObjectName("von");
    zyklusBis_ = new QLineEdit(group);
    zyklusBis_->setObjectName("bis");
    for (QLineEdit* year : {zyklusVon_, zyklusBis_}) {
        year->setReadOnly(true);
        year->setAlignment(Qt::AlignRight);
        year->setMaximumWidth(72);
    }

    auto* einzeljahre = new QHBoxLayout;
    einzeljahre->addWidget(jahrEinzeljahre_);
    einzeljahre->addSpacing(12);
    einzeljahre->addWidget(jahrEinzeljahrVon_);
    einzeljahre->addWidget(label(group, "…"));
    einzeljahre->addWidget(jahrEinzeljahrBis_);
    einzeljahre->addStretch();
    auto* grid = new QGridLayout(group);
    // The single-years row spans all six grid columns. The "Zyklen" button spans five, and the
    // empty column 0 (minimum 20 px) indents the cycle rows beneath it.
    grid->addLayout(einzeljahre, 0, 0, 1, 6);
    // The empty row 1 separates single years from cycles.
    grid->setRowMinimumHeight(1, 10);
    grid->addWidget(jahrZyklen_, 2, 0, 1, 5);
    grid->setColumnMinimumWidth(0, 20);
    grid->addWidget(label(group, "von Zyklus:"), 3, 1);
    grid->addWidget(jahrVon_, 3, 2);
    grid->addWidget(label(group, "bis Zyklus:"), 3, 3);
    grid->addWidget(jahrBis_, 3, 4);
    grid->addWidget(label(group, "entspricht"), 4, 1);
    grid->addWidget(zyklusVon_, 4, 2);
    // The "bis" caption is right-aligned in column 3 so that it sits directly before the second
    // year field, matching the "bis Zyklus:" row above.
    grid->addWidget(label(group, "bis"), 4, 3, Qt::AlignRight);
    grid->addWidget(zyklusBis_, 4, 4);
    grid->setColumnStretch(5, 1);
    jahrTexte_ = check(page, "jahr_texte", "Analysetexte mitausdrucken");

    connect(jahrEinzeljahrVon_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::SingleYears, Edited::From); });
    connect(jahrEinzeljahrBis_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::SingleYears, Edited::To); });
    // The cycle numbers are a separate pair from the single years, so each range keeps its own
    // order.
    connect(jahrVon_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::CycleNumbers, Edited::From); });
    connect(jahrBis_, &QSpinBox::valueChanged, this,
            [this] { rangeEdited(RangePair::CycleNumbers, Edited::To); });
    // As on the Biotage page, only one of the two exclusive buttons is connected; its toggled
    // signal fires for a switch in either direction.
    connect(jahrZyklen_, &QRadioButton::toggled, this, [this] {
        readRanges();
        showDependentControls();
    });
    connect(jahrTexte_, &QCheckBox::toggled, this, [this] { readRanges(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(jahrTexte_);
    layout->addStretch();
    return page;
}

QWidget* TF_DruckEinstellung::buildTabellePage() {
    auto* page = new QWidget(this);
    // The weekday table is offered together with the Biotage and Tage/Rhythmus pages. This page
    // only stores the choice.
    wochentage_ = check(page, "wochentage", "Tabelle mit Wochentagen ausdrucken");
    connect(wochentage_, &QCheckBox::toggled, this, [this] { readRanges(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wochentage_);
    layout->addStretch();
    return page;
}

} // namespace printing::ui
