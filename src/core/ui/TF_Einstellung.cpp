#include "TF_Einstellung.h"

#include "core/BackgroundLayout.h"
#include "core/Sound.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "widgets/FileDialog.h"
#include "widgets/OkCancelButtons.h"
#include "widgets/TabRows.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace core::ui {
namespace {

constexpr const char* InvalidPictureFileMessage =
    "Es muss eine gültige BMP-Datei angegeben werden!";
constexpr int TabsPerRow = 4;

struct PageInfo {
    const char* caption;
    int helpContext;
};
constexpr PageInfo Pages[] = {
    {"Biorhythmus", 210},  {"Textform", 209},    {"Multimedia", 207},        {"Phythagoras", 208},
    {"Startfenster", 211}, {"Numerologie", 212}, {"Vedisches Quadrat", 213}, {"Psychologie", 214},
};

QGroupBox* group(QWidget* parent, const QString& title, const char* name = nullptr) {
    auto* box = new QGroupBox(title, parent);
    if (name)
        box->setObjectName(name);
    new QVBoxLayout(box);
    return box;
}

void addTo(QGroupBox* box, QWidget* widget) {
    box->layout()->addWidget(widget);
}

// A file field below its radio button, indented like the button's text, with its
// chooser button beside it.
QHBoxLayout* fileRow(QLineEdit* field, QPushButton* chooser) {
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(field, 1);
    row->addWidget(chooser);
    return row;
}

QWidget* page(QWidget* parent, const PageInfo& info, int index) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString("Page%1").arg(index));
    widget->setProperty("helpContext", info.helpContext);
    return widget;
}

} // namespace

TF_Einstellung::TF_Einstellung(AppState& state, Sound& sound, platform::Dialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), state_(state), sound_(sound), dialogs_(dialogs) {
    setObjectName("TF_Einstellung");
    setWindowTitle("Einstellungen");
    setModal(true);
    chooseFile = [this](const FileRequest& request) { return defaultChooseFile(request); };
    chooseFont = [this](const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        QFont font = QFontDialog::getFont(&ok, initial, this, "Schriftart");
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName("TabbedNotebook1");
    notebook_->tabBar()->hide();
    QStringList captions;
    for (const PageInfo& info : Pages)
        captions << info.caption;
    auto* tabs = new widgets::TabRows(captions, TabsPerRow, this);
    connect(tabs, &widgets::TabRows::tabClicked, this, [this](int index) { setCurrentPage(index); });
    notebook_->addTab(buildBiorhythmusPage(), Pages[0].caption);
    notebook_->addTab(buildTextformPage(), Pages[1].caption);
    notebook_->addTab(buildMultimediaPage(), Pages[2].caption);
    notebook_->addTab(buildPhythagorasPage(), Pages[3].caption);
    notebook_->addTab(buildStartfensterPage(), Pages[4].caption);
    notebook_->addTab(buildNumerologiePage(), Pages[5].caption);
    notebook_->addTab(buildVedischPage(), Pages[6].caption);
    notebook_->addTab(buildPsychologiePage(), Pages[7].caption);
    connect(notebook_, &QTabWidget::currentChanged, this,
            [tabs](int index) { tabs->setCurrent(index); });

    const widgets::OkCancelButtons okCancel =
        widgets::AddOkCancelButtons(*this,
                                    {.okName = "OKBtn",
                                     .cancelName = "CancelBtn",
                                     .cancelCaption = "Abbrechen",
                                     .enter = widgets::EnterKey::AlwaysOk},
                                    [this] { OKBtnClick(); });
    QHBoxLayout* buttons = widgets::OkCancelRow(okCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addWidget(notebook_, 1);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    setProperty("helpContext", Pages[MultimediaPage].helpContext);
}

// ---------------------------------------------------------------------------- pages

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
    QGroupBox* box = group(parent, title);
    auto* on = new QRadioButton(onCaption, box);
    on->setObjectName(onName);
    auto* off = new QRadioButton(offCaption, box);
    off->setObjectName(offName);
    addTo(box, onFirst ? on : off);
    addTo(box, onFirst ? off : on);
    if (value)
        bindings.push_back({on, off, value});
    return box;
}

QWidget* TF_Einstellung::buildBiorhythmusPage() {
    QWidget* p = page(this, Pages[BiorhythmusPage], BiorhythmusPage);
    EinstellungenSettings& e = state_.settings.einstellungen;
    QGroupBox* kurven = radioPair(p, "Darstellung der Kurven", "Kurven", "kontinuierlich (Kurve)",
                                  "Stufen", "diskret (Balken)", &e.kurven, firstStep_);
    stufen_ = kurven->findChild<QRadioButton*>("Stufen");
    balkenGroup_ = radioPair(p, "Falls in Balkendarstellung", "musterBox", "Muster", "farbig",
                             "farbig", &e.muster, firstStep_, false);
    balkenGroup_->setObjectName("BalkenGroup");
    connect(stufen_, &QRadioButton::toggled, this, &TF_Einstellung::updateEnabledControls);

    QGroupBox* partner = group(p, "Rhythmenharmonie für Partner");
    addTo(partner, check(partner, "auswertungstexteBox", "Auswertungstexte",
                         &e.bio_auswertungstexte, firstStep_));
    QGroupBox* gruppe = group(p, "Rhythmenharmonie für Gruppe");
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
    QWidget* p = page(this, Pages[TextformPage], TextformPage);
    EinstellungenSettings& e = state_.settings.einstellungen;
    QGroupBox* form = radioPair(p, "Texte geschrieben in", "Sie", "Sie-Form", "Du", "Du-Form",
                                &e.textform, firstStep_);
    QGroupBox* darstellung = radioPair(p, "Textdarstellung", "block", "Blocksatz", "links",
                                       "linksbündig", &e.memoalignment, firstStep_);

    auto* schrift = new QGroupBox("Schriftart", p);
    fontname_ = new QLineEdit(schrift);
    fontname_->setObjectName("Fontname");
    fontname_->setReadOnly(true);
    fontsize_ = new QLineEdit(schrift);
    fontsize_->setObjectName("Fontsize");
    fontsize_->setReadOnly(true);
    fontsize_->setMaximumWidth(48);
    auto* auswahl = new QPushButton("Auswahl...", schrift);
    auswahl->setObjectName("FontAuswahl");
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
    layout->addWidget(schrift, 1, 0, 1, 2);
    layout->addWidget(titel, 2, 0);
    layout->setRowStretch(3, 1);
    return p;
}

QWidget* TF_Einstellung::buildMultimediaPage() {
    QWidget* p = page(this, Pages[MultimediaPage], MultimediaPage);
    soundGroup_ = new QGroupBox("Sound", p);
    soundGroup_->setObjectName("SoundGroup");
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
    connect(soundCheck_[1], &QRadioButton::toggled, this, &TF_Einstellung::updateEnabledControls);
    auto* soundLayout = new QVBoxLayout(soundGroup_);
    soundLayout->addWidget(soundCheck_[0]);
    soundLayout->addWidget(soundCheck_[1]);
    soundLayout->addLayout(fileRow(soundname_, soundAuswahl_));
    soundLayout->addWidget(soundCheck_[2]);

    auto* bildGroup = new QGroupBox("Hintergrundbild", p);
    bildGroup->setObjectName("BildGroup");
    keinBild_ = new QRadioButton("kein Bild", bildGroup);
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
    QWidget* p = page(this, Pages[PhythagorasPage], PhythagorasPage);
    PhythagorasSettings& s = state_.settings.phythagoras;
    QGroupBox* dreieck = group(p, "Das göttliche Dreieck");
    addTo(dreieck,
          check(dreieck, "phythagoras_legende", "Legende", &s.phythagoras_legende, lastStep_));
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
    QWidget* p = page(this, Pages[StartfensterPage], StartfensterPage);
    GeneralSettings& g = state_.settings.general;
    first_ = check(p, "first", "Startfenster anzeigen", &g.first, lastStep_);
    immer_ =
        check(p, "immer", "Bei Start immer letzte Personen-Datenbank laden", &g.immer, lastStep_);
    intro_ = check(p, "intro", "Sound spielen bei Start", &g.introspielen, lastStep_);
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
    QWidget* p = page(this, Pages[NumerologiePage], NumerologiePage);
    NumerologieSettings& n = state_.settings.numerologie;
    const QString legende = "Legende";
    const QString schwingung = "Persönliche Zahlenschwingung";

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
    QGroupBox* gesundheitBerechnung =
        radioPair(gesundheit, "Berechnung", "gesundheitszahl_datum", "ganzes Datum",
                  "gesundheitszahl_tag", "nur Tag", nullptr, lastStep_);
    ganzesDatum_ = gesundheitBerechnung->findChild<QRadioButton*>("gesundheitszahl_datum");
    nurTag_ = gesundheitBerechnung->findChild<QRadioButton*>("gesundheitszahl_tag");
    addTo(gesundheit, gesundheitBerechnung);

    QGroupBox* gruppe = group(p, "Gruppenanalyse");
    addTo(gruppe, check(gruppe, "partnervergleich", "mit Partnervergleich", &n.partnervergleich,
                        lastStep_));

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
    QWidget* p = page(this, Pages[VedischPage], VedischPage);
    EinstellungenSettings& e = state_.settings.einstellungen;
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
    QWidget* p = page(this, Pages[PsychologiePage], PsychologiePage);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(check(p, "titelBox", "Titel im Test ausblenden",
                            &state_.settings.einstellungen.psycho_titelausblenden, firstStep_));
    layout->addStretch();
    return p;
}

// ---------------------------------------------------------------------------- showing

int TF_Einstellung::currentPage() const {
    return notebook_->currentIndex();
}

void TF_Einstellung::setCurrentPage(int page) {
    notebook_->setCurrentIndex(page);
}

bool TF_Einstellung::execOnPage(int page) {
    setCurrentPage(page);
    return exec() == QDialog::Accepted;
}

void TF_Einstellung::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        loadFromSettings();
        setProperty("helpContext", Pages[MultimediaPage].helpContext);
    }
    QDialog::showEvent(event);
}

void TF_Einstellung::loadFromSettings() {
    const Settings& s = state_.settings;
    for (const std::vector<Binding>* bindings : {&firstStep_, &lastStep_})
        for (const Binding& b : *bindings) {
            b.on->setChecked(*b.value);
            if (b.off)
                b.off->setChecked(!*b.value);
        }
    europaeisch_->setChecked(s.general.lebenszahl == 1);
    amerikanisch_->setChecked(s.general.lebenszahl != 1);
    nurTag_->setChecked(s.general.gesundheitszahl == 1);
    ganzesDatum_->setChecked(s.general.gesundheitszahl != 1);

    fontname_->setText(QString::fromStdString(s.drucker.fontname));
    fontsize_->setText(QString::number(s.drucker.fontsize));

    const int mode = std::clamp(s.einstellungen.sound, 0, 2);
    soundCheck_[mode]->setChecked(true);
    soundname_->setText(QString::fromStdString(s.einstellungen.soundname));

    chosenPicture_ = s.einstellungen.bildname;
    (s.einstellungen.bild ? bildDatei_ : keinBild_)->setChecked(true);
    showPictureField();
    backgroundChanged_ = false;
    updateEnabledControls();
}

void TF_Einstellung::updateEnabledControls() {
    balkenGroup_->setEnabled(stufen_->isChecked());
    const bool soundUsable = sound_.usable();
    soundGroup_->setEnabled(soundUsable);
    soundname_->setEnabled(soundUsable && soundCheck_[1]->isChecked());
    soundAuswahl_->setEnabled(soundUsable && soundCheck_[1]->isChecked());
    bildname_->setEnabled(bildDatei_->isChecked());
    bildAuswahl_->setEnabled(bildDatei_->isChecked());
}

void TF_Einstellung::showPictureField() {
    bildname_->setText(
        QString::fromStdString(PictureFieldText(chosenPicture_, state_.programDir())));
}

// ---------------------------------------------------------------------------- controls

void TF_Einstellung::firstClick() {
    if (first_->isChecked())
        immer_->setChecked(false);
}

void TF_Einstellung::immerOrIntroClick() {
    if (immer_->isChecked())
        first_->setChecked(false);
}

QString TF_Einstellung::defaultChooseFile(const FileRequest& request) {
    widgets::FileRequest question;
    question.title = "Öffnen";
    question.filter = request.filter;
    question.folder = request.folder;
    question.preset = request.preset;
    return widgets::AskFileName(this, question);
}

void TF_Einstellung::SoundAuswahlClick() {
    const QString chosen = chooseFile({QString::fromStdString(sound_.soundFolder()),
                                       "Wave-Dateien (*.WAV *.wav)", soundname_->text()});
    if (!chosen.isEmpty())
        soundname_->setText(chosen);
}

void TF_Einstellung::BildAuswahlClick() {
    const std::string wanted = state_.programDir() + "dat/bmp";
    const std::string folder = state_.services.files.find(wanted).value_or(state_.programDir());
    const QString chosen = chooseFile(
        {QString::fromStdString(folder),
         "Bilder-Dateien (*.BMP *.bmp);;Alle Bilder (*.bmp *.BMP *.png *.PNG *.jpg *.JPG "
         "*.jpeg *.gif *.GIF);;Alle Dateien (*)",
         {}});
    if (chosen.isEmpty())
        return;
    chosenPicture_ = chosen.toStdString();
    backgroundChanged_ = true;
    showPictureField();
}

void TF_Einstellung::FontAuswahlClick() {
    QFont initial(fontname_->text(), fontsize_->text().toInt());
    if (std::optional<QFont> font = chooseFont(initial)) {
        fontname_->setText(
            QString::fromStdString(platform::cp1252::truncate(font->family().toStdString(), 32)));
        fontsize_->setText(QString::number(font->pointSize()));
    }
}

// The steps of OK; a step that finds an invalid file keeps the dialog open.
void TF_Einstellung::OKBtnClick() {
    Settings& s = state_.settings;
    // 1. What the texts and the numerology are computed with.
    for (const Binding& b : firstStep_)
        *b.value = b.on->isChecked();
    s.general.lebenszahl = europaeisch_->isChecked() ? 1 : 0;
    if (onCalculationSettingsChanged)
        onCalculationSettingsChanged();

    // 2. The background sound.
    if (sound_.usable()) {
        const int choice = soundCheck_[2]->isChecked()   ? RandomSounds
                           : soundCheck_[1]->isChecked() ? OneSound
                                                         : NoSound;
        if (!sound_.applyChoice(choice, soundname_->text().toStdString(), dialogs_))
            return;
    }

    // 3. The text form folder follows [Einstellungen] textform by itself.

    // 4. The background picture.
    if (backgroundChanged_) {
        s.einstellungen.bildname = chosenPicture_;
        if (keinBild_->isChecked()) {
            s.einstellungen.bild = false;
        } else if (!state_.services.files.exists(chosenPicture_)) {
            dialogs_.show(platform::Box::Error, InvalidPictureFileMessage);
            return;
        } else {
            s.einstellungen.bild = true;
        }
    }

    // 5. Everything else.
    for (const Binding& b : lastStep_)
        *b.value = b.on->isChecked();
    s.general.gesundheitszahl = nurTag_->isChecked() ? 1 : 0;
    s.drucker.fontname = fontname_->text().toStdString();
    s.drucker.fontsize = fontsize_->text().toInt();
    accept();
}

} // namespace core::ui
