// The eight pages of the settings dialog and their controls. Each setting shown by a
// check box or a pair of radio buttons is bound to its value, to be taken over in the
// first or the last step of OK.

#include "TF_Einstellung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace core::ui {
namespace {

// Gives every group box a vertical layout so that addTo can append widgets to it; the object name
// is set only when one is given.
QGroupBox* group(QWidget* parent, const QString& title, const char* name = nullptr) {
    auto* box = new QGroupBox(title, parent);
    if (name)
        box->setObjectName(name);
    new QVBoxLayout(box);
    return box;
}

void addTo(QGroupBox* box, QWidget* widget) {
    // Needs a box that already has a layout, as group() and radioPair() create.
    box->layout()->addWidget(widget);
}

// A file field below its radio button, indented like the button's text, with its
// chooser button beside it.
QHBoxLayout* fileRow(QLineEdit* field, QPushButton* chooser) {
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    // The field takes all spare width; the chooser button keeps its own size.
    row->addWidget(field, 1);
    row->addWidget(chooser);
    return row;
}

} // namespace

// A binding whose `off` is null is treated as a plain check box by loadFromSettings and
// OKBtnClick. The caller still has to put the returned box into a layout.
QCheckBox* TF_Einstellung::check(QWidget* parent, const char* name, const QString& caption,
                                 bool* value, std::vector<Binding>& bindings) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    bindings.push_back({box, nullptr, value});
    return box;
}

QGroupBox* TF_Einstellung::radioPair(QWidget* parent, const QString& title, const char* onName,
                                     const QString& onCaption, const char* offName,
                                     const QString& offCaption, bool* value,
                                     std::vector<Binding>& bindings, bool onFirst) {
    // Both buttons share the group box as parent, so Qt's auto-exclusive radio buttons allow only
    // one of them to be checked.
    QGroupBox* box = group(parent, title);
    auto* on = new QRadioButton(onCaption, box);
    on->setObjectName(onName);
    auto* off = new QRadioButton(offCaption, box);
    off->setObjectName(offName);
    // onFirst changes only the display order; the `on` button always stands for true in the
    // binding.
    addTo(box, onFirst ? on : off);
    addTo(box, onFirst ? off : on);
    // With a null value no binding is made; the caller then finds the buttons by object name and
    // loads and stores the value itself, so the vector passed in goes unused.
    if (value)
        bindings.push_back({on, off, value});
    return box;
}

QWidget* TF_Einstellung::buildBiorhythmusPage() {
    QWidget* p = new QWidget(this);
    EinstellungenSettings& e = state_.settings.einstellungen;
    // kurven true means the continuous curve; the "Stufen" button stands for false.
    QGroupBox* kurven = radioPair(p, "Darstellung der Kurven", "Kurven", "kontinuierlich (Kurve)",
                                  "Stufen", "diskret (Balken)", &e.kurven, firstStep_);
    // radioPair returns only the box, so the button that gates the bar options is found by its
    // object name.
    stufen_ = kurven->findChild<QRadioButton*>("Stufen");
    // Listed with "farbig" first, but musterBox is still the `on` button, so muster true means the
    // pattern fill.
    balkenGroup_ = radioPair(p, "Falls in Balkendarstellung", "musterBox", "Muster", "farbig",
                             "farbig", &e.muster, firstStep_, false);
    balkenGroup_->setObjectName("BalkenGroup");
    // Toggling the curve mode enables or disables the bar options at once, without waiting for OK.
    connect(stufen_, &QRadioButton::toggled, this, &TF_Einstellung::updateEnabledControls);

    QGroupBox* partner = group(p, "Rhythmenharmonie für Partner");
    addTo(partner, check(partner, "auswertungstexteBox", "Auswertungstexte",
                         &e.bio_auswertungstexte, firstStep_));
    QGroupBox* gruppe = group(p, "Rhythmenharmonie für Gruppe");
    // This value lives in the numerology settings and is taken over in the last step, unlike the
    // other values on this page.
    addTo(gruppe, check(gruppe, "rhythmenharmonie_box", "mit Rhythmenharmonie für Partner",
                        &state_.settings.numerologie.rhythmenharmonie, lastStep_));

    auto* layout = new QGridLayout(p);
    layout->addWidget(kurven, 0, 0);
    layout->addWidget(balkenGroup_, 0, 1);
    layout->addWidget(partner, 1, 0);
    layout->addWidget(gruppe, 1, 1);
    layout->setRowStretch(2, 1);
    return p;
}

QWidget* TF_Einstellung::buildTextformPage() {
    QWidget* p = new QWidget(this);
    EinstellungenSettings& e = state_.settings.einstellungen;
    // textform true means the Sie-Form and memoalignment true means justified text; both belong to
    // step 1, before onCalculationSettingsChanged runs.
    QGroupBox* form = radioPair(p, "Texte geschrieben in", "Sie", "Sie-Form", "Du", "Du-Form",
                                &e.textform, firstStep_);
    QGroupBox* darstellung = radioPair(p, "Textdarstellung", "block", "Blocksatz", "links",
                                       "linksbündig", &e.memoalignment, firstStep_);

    auto* schrift = new QGroupBox("Schriftart", p);
    fontname_ = new QLineEdit(schrift);
    fontname_->setObjectName("Fontname");
    // Both font fields are read-only, so only the font chooser fills them; OK still reads them
    // back.
    fontname_->setReadOnly(true);
    fontsize_ = new QLineEdit(schrift);
    fontsize_->setObjectName("Fontsize");
    fontsize_->setReadOnly(true);
    fontsize_->setMaximumWidth(48);
    auto* auswahl = new QPushButton("Auswahl...", schrift);
    auswahl->setObjectName("FontAuswahl");
    // Keeps the button from turning into the dialog's default when it has focus, so Enter stays
    // with OK.
    auswahl->setAutoDefault(false);
    connect(auswahl, &QPushButton::clicked, this, &TF_Einstellung::FontAuswahlClick);
    auto* schriftLayout = new QHBoxLayout(schrift);
    schriftLayout->addWidget(fontname_, 1);
    schriftLayout->addWidget(fontsize_);
    schriftLayout->addWidget(auswahl);

    QGroupBox* titel = group(p, "Titelformatierung");
    addTo(titel, check(titel, "fettBox", "fett", &e.titel_fett, firstStep_));
    addTo(titel,
          check(titel, "unterstreichenBox", "unterstreichen", &e.titel_unterstreichen, firstStep_));

    auto* layout = new QGridLayout(p);
    layout->addWidget(form, 0, 0);
    layout->addWidget(darstellung, 0, 1);
    // The font group spans both columns, and the stretch row below pushes all groups to the top.
    layout->addWidget(schrift, 1, 0, 1, 2);
    layout->addWidget(titel, 2, 0);
    layout->setRowStretch(3, 1);
    return p;
}

QWidget* TF_Einstellung::buildMultimediaPage() {
    QWidget* p = new QWidget(this);
    soundGroup_ = new QGroupBox("Sound", p);
    soundGroup_->setObjectName("SoundGroup");
    // The three sound radios have no binding: loadFromSettings picks one by the sound mode's value
    // and OK passes the choice to Sound::applyChoice, so their order here must follow the mode
    // values.
    const char* soundCaptions[] = {"kein Sound", "Ein Sound (wiederholt)",
                                   "Verschiedene Sounds (Zufallswiedergabe)"};
    for (int i = 0; i < 3; ++i) {
        soundCheck_[i] = new QRadioButton(soundCaptions[i], soundGroup_);
        soundCheck_[i]->setObjectName(QString("SoundCheck%1").arg(i + 1));
    }
    soundname_ = new QLineEdit(soundGroup_);
    soundname_->setObjectName("Soundname");
    soundAuswahl_ = new QPushButton("Auswahl", soundGroup_);
    soundAuswahl_->setObjectName("SoundAuswahl");
    soundAuswahl_->setAutoDefault(false);
    connect(soundAuswahl_, &QPushButton::clicked, this, &TF_Einstellung::SoundAuswahlClick);
    // Only the second radio owns the file row, so its toggling alone decides whether field and
    // chooser are enabled.
    connect(soundCheck_[1], &QRadioButton::toggled, this, &TF_Einstellung::updateEnabledControls);
    auto* soundLayout = new QVBoxLayout(soundGroup_);
    soundLayout->addWidget(soundCheck_[0]);
    soundLayout->addWidget(soundCheck_[1]);
    // The file row sits between the second and third radio, right under the option it belongs to.
    soundLayout->addLayout(fileRow(soundname_, soundAuswahl_));
    soundLayout->addWidget(soundCheck_[2]);

    auto* bildGroup = new QGroupBox("Hintergrundbild", p);
    bildGroup->setObjectName("BildGroup");
    keinBild_ = new QRadioButton("kein Bild", bildGroup);
    // The picture radios have no binding; loadFromSettings checks one of them and step 4 of OK
    // reads them only when backgroundChanged_ is set.
    keinBild_->setObjectName("bild");
    bildDatei_ = new QRadioButton("Bilddatei:", bildGroup);
    bildDatei_->setObjectName("RadioButton2");
    bildname_ = new QLineEdit(bildGroup);
    bildname_->setObjectName("bildname");
    bildname_->setReadOnly(true);
    bildAuswahl_ = new QPushButton("Auswahl", bildGroup);
    bildAuswahl_->setObjectName("BildAuswahl");
    bildAuswahl_->setAutoDefault(false);
    connect(bildAuswahl_, &QPushButton::clicked, this, &TF_Einstellung::BildAuswahlClick);
    // clicked is emitted for user clicks but not for setChecked, so loading the settings does not
    // mark the background as changed.
    for (QRadioButton* choice : {keinBild_, bildDatei_})
        connect(choice, &QRadioButton::clicked, this, [this] {
            backgroundChanged_ = true;
            updateEnabledControls();
        });
    auto* bildLayout = new QVBoxLayout(bildGroup);
    bildLayout->addWidget(keinBild_);
    bildLayout->addWidget(bildDatei_);
    bildLayout->addLayout(fileRow(bildname_, bildAuswahl_));

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(soundGroup_);
    layout->addWidget(bildGroup);
    layout->addStretch();
    return p;
}

QWidget* TF_Einstellung::buildPhythagorasPage() {
    QWidget* p = new QWidget(this);
    PhythagorasSettings& s = state_.settings.phythagoras;
    QGroupBox* dreieck = group(p, "Das göttliche Dreieck");
    addTo(dreieck,
          check(dreieck, "phythagoras_legende", "Legende", &s.phythagoras_legende, lastStep_));
    // All the Pythagoras values are taken over in the last step of OK.
    addTo(dreieck, check(dreieck, "phytagoras_temptarot", "Temporäre Schwingung im Tarot",
                         &s.phytagoras_temptarot, lastStep_));
    QGroupBox* pfeile = group(p, "Die Pfeile");
    addTo(pfeile, check(pfeile, "pfeile_legende", "Legende", &s.pfeile_legende, lastStep_));
    addTo(pfeile,
          check(pfeile, "pfeile_zahlen", "Texte für die Zahlen", &s.pfeile_zahlen, lastStep_));
    addTo(pfeile,
          check(pfeile, "pfeile_pfeile", "Texte für die Pfeile", &s.pfeile_pfeile, lastStep_));
    auto* layout = new QGridLayout(p);
    layout->addWidget(dreieck, 0, 0);
    layout->addWidget(pfeile, 0, 1);
    layout->setRowStretch(1, 1);
    return p;
}

QWidget* TF_Einstellung::buildStartfensterPage() {
    QWidget* p = new QWidget(this);
    GeneralSettings& g = state_.settings.general;
    first_ = check(p, "first", "Startfenster anzeigen", &g.first, lastStep_);
    immer_ =
        check(p, "immer", "Bei Start immer letzte Personen-Datenbank laden", &g.immer, lastStep_);
    intro_ = check(p, "intro", "Sound spielen bei Start", &g.introspielen, lastStep_);
    // The connections use clicked so the programmatic setChecked in loadFromSettings does not
    // trigger the clearing rules; "immer" and "intro" share one slot that clears "first".
    connect(first_, &QCheckBox::clicked, this, &TF_Einstellung::firstClick);
    connect(immer_, &QCheckBox::clicked, this, &TF_Einstellung::immerOrIntroClick);
    connect(intro_, &QCheckBox::clicked, this, &TF_Einstellung::immerOrIntroClick);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(first_);
    layout->addWidget(immer_);
    layout->addWidget(intro_);
    layout->addStretch();
    return p;
}

QWidget* TF_Einstellung::buildNumerologiePage() {
    QWidget* p = new QWidget(this);
    NumerologieSettings& n = state_.settings.numerologie;
    const QString legende = "Legende";
    const QString schwingung = "Persönliche Zahlenschwingung";

    // No binding is made here, since lebenszahl is an enum: "Amerikanisch" is the `on` button and
    // "Europäisch" the `off` one, and OK writes the value back in step 1 by hand.
    QGroupBox* berechnung = radioPair(p, "Berechnung", "Amerikanisch", "Amerikanisch",
                                      "Europaeisch", "Europäisch", nullptr, lastStep_);
    amerikanisch_ = berechnung->findChild<QRadioButton*>("Amerikanisch");
    europaeisch_ = berechnung->findChild<QRadioButton*>("Europaeisch");

    QGroupBox* leben = group(p, "Lebensaufgabezahl");
    addTo(leben, check(leben, "lebenszahl_legende", legende, &n.lebenszahl_legende, lastStep_));
    addTo(leben, check(leben, "lebenszahl_zahlenschwingung", schwingung,
                       &n.lebenszahl_zahlenschwingung, lastStep_));
    addTo(leben, check(leben, "lebenszahl_astrologisch", "Astrologische Entsprechung",
                       &n.lebenszahl_astrologisch, lastStep_));
    addTo(leben, check(leben, "lebenszahl_tarot", "Entsprechung im Tarot", &n.lebenszahl_tarot,
                       lastStep_));

    // Describes one number group; entries with a null schwingungName get only the legend box, as
    // the last three do.
    struct NumberGroup {
        const char* title;
        const char* legendeName;
        bool* legendeValue;
        const char* schwingungName; // null: the group has only the legend
        bool* schwingungValue;
    };
    const NumberGroup numbers[] = {
        {"Seelenzahl", "seelenzahl_legende", &n.seelenzahl_legende, "seelenzahl_zahlenschwingung",
         &n.seelenzahl_zahlenschwingung},
        {"Äussere Persönlichkeitszahl", "persoenlichkeitszahl_legende",
         &n.persoenlichkeitszahl_legende, "persoenlichkeitszahl_zahlenschwingung",
         &n.persoenlichkeitszahl_zahlenschwingung},
        {"Schicksalszahl", "schicksalszahl_legende", &n.schicksalszahl_legende,
         "schicksalszahl_zahlenschwingung", &n.schicksalszahl_zahlenschwingung},
        {"Machtzahl", "machtzahl_legende", &n.machtzahl_legende, nullptr, nullptr},
        {"Berufszahl", "berufszahl_legende", &n.berufszahl_legende, nullptr, nullptr},
        {"Farb- und Musikzahl", "musikzahl_legende", &n.musikzahl_legende, nullptr, nullptr},
    };
    // The boxes are kept in table order, and the grid below places them by index, so reordering
    // the table moves boxes on the page.
    std::vector<QGroupBox*> numberBoxes;
    for (const NumberGroup& number : numbers) {
        QGroupBox* box = group(p, number.title);
        addTo(box, check(box, number.legendeName, legende, number.legendeValue, lastStep_));
        if (number.schwingungName)
            addTo(box,
                  check(box, number.schwingungName, schwingung, number.schwingungValue, lastStep_));
        numberBoxes.push_back(box);
    }

    QGroupBox* gesundheit = group(p, "Gesundheitszahl");
    addTo(gesundheit, check(gesundheit, "gesundheitszahl_legende", legende,
                            &n.gesundheitszahl_legende, lastStep_));
    // The calculation pair sits inside the health group as its child and is added below the legend
    // box; its buttons are found by name and written in step 5 of OK.
    QGroupBox* gesundheitBerechnung =
        radioPair(gesundheit, "Berechnung", "gesundheitszahl_datum", "ganzes Datum",
                  "gesundheitszahl_tag", "nur Tag", nullptr, lastStep_);
    ganzesDatum_ = gesundheitBerechnung->findChild<QRadioButton*>("gesundheitszahl_datum");
    nurTag_ = gesundheitBerechnung->findChild<QRadioButton*>("gesundheitszahl_tag");
    addTo(gesundheit, gesundheitBerechnung);

    QGroupBox* gruppe = group(p, "Gruppenanalyse");
    addTo(gruppe, check(gruppe, "partnervergleich", "mit Partnervergleich", &n.partnervergleich,
                        lastStep_));

    // Three columns in four rows; "Lebensaufgabezahl" and "Gesundheitszahl" each span two rows,
    // and row 4 takes the spare height.
    auto* layout = new QGridLayout(p);
    layout->addWidget(berechnung, 0, 0);
    layout->addWidget(leben, 1, 0, 2, 1);
    layout->addWidget(numberBoxes[0], 3, 0);
    layout->addWidget(numberBoxes[1], 0, 1);
    layout->addWidget(numberBoxes[2], 1, 1);
    layout->addWidget(numberBoxes[3], 2, 1);
    layout->addWidget(numberBoxes[4], 3, 1);
    layout->addWidget(numberBoxes[5], 0, 2);
    layout->addWidget(gesundheit, 1, 2, 2, 1);
    layout->addWidget(gruppe, 3, 2);
    layout->setRowStretch(4, 1);
    return p;
}

QWidget* TF_Einstellung::buildVedischPage() {
    QWidget* p = new QWidget(this);
    EinstellungenSettings& e = state_.settings.einstellungen;
    // The ampersands give both radios keyboard mnemonics; vedisch_vorwaerts true means forward
    // order and vedisch_gefuellt true means filled areas.
    QGroupBox* reihenfolge =
        radioPair(p, "Auswertungsreihenfolge", "vedisch_vorwaerts", "&vorwärts",
                  "vedisch_rueckwaerts", "&rückwärts", &e.vedisch_vorwaerts, lastStep_);
    QGroupBox* darstellung =
        radioPair(p, "Darstellung", "vedisch_gefuellt", "Flächen ausgefüllt", "vedisch_gitter",
                  "nur Gitter", &e.vedisch_gefuellt, lastStep_);
    auto* layout = new QGridLayout(p);
    layout->addWidget(reihenfolge, 0, 0);
    layout->addWidget(darstellung, 0, 1);
    layout->setRowStretch(1, 1);
    return p;
}

QWidget* TF_Einstellung::buildPsychologiePage() {
    QWidget* p = new QWidget(this);
    auto* layout = new QVBoxLayout(p);
    // This single box is bound to firstStep_, so it is taken over before
    // onCalculationSettingsChanged is called.
    layout->addWidget(check(p, "titelBox", "Titel im Test ausblenden",
                            &state_.settings.einstellungen.psycho_titelausblenden, firstStep_));
    layout->addStretch();
    return p;
}

} // namespace core::ui
