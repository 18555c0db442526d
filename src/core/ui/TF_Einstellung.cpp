/*
 * Builds the settings dialog and moves values between its controls and AppState::settings. The
 * constructor asks the page builders for the eight pages, and they register each check box and
 * radio pair as a Binding in firstStep_ or lastStep_. A QTabWidget with its tab bar hidden is kept
 * in step with a TabRows strip in both directions. Every non-spontaneous show reloads the controls
 * from the settings, so edits dropped by Cancel are replaced at the next opening. OK writes the
 * settings back in numbered steps, and a rejected sound choice or a missing picture file stops it
 * with the dialog still open.
 */
#include "TF_Einstellung.h"

#include "core/BackgroundLayout.h"
#include "core/PrintMargins.h"
#include "core/Sound.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "widgets/FileDialog.h"
#include "widgets/OkCancelButtons.h"
#include "widgets/TabRows.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace core::ui {
namespace {

// Shown by OK when the picture option is chosen and the file service reports that chosenPicture_
// does not exist.
constexpr const char* InvalidPictureFileMessage =
    "Es muss eine gültige BMP-Datei angegeben werden!";
// With the eight pages this gives two rows of four captions.
constexpr int TabsPerRow = 4;

struct PageInfo {
    const char* caption;
    int helpContext;
};
// The order must match the Page enum and the built[] list in the constructor, because all three
// are indexed by the same page number.
constexpr PageInfo Pages[] = {
    {"Biorhythmus", 210},  {"Textform", 209},    {"Multimedia", 207},        {"Phythagoras", 208},
    {"Startfenster", 211}, {"Numerologie", 212}, {"Vedisches Quadrat", 213}, {"Psychologie", 214},
};

} // namespace

TF_Einstellung::TF_Einstellung(AppState& state, Sound& sound, platform::Dialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), state_(state), sound_(sound), dialogs_(dialogs) {
    setObjectName("TF_Einstellung");
    setWindowTitle("Einstellungen");
    setModal(true);
    // The default choosers are member lambdas, so tests can assign their own functions before the
    // buttons are clicked.
    chooseFile = [this](const FileRequest& request) { return defaultChooseFile(request); };
    // Returns nullopt when the font dialog is cancelled, and FontAuswahlClick then leaves the
    // fields unchanged.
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
    connect(tabs, &widgets::TabRows::tabClicked, this,
            [this](int index) { setCurrentPage(index); });
    // A braced list builds the pages in page order.
    QWidget* const built[] = {
        buildBiorhythmusPage(), buildTextformPage(),     buildMultimediaPage(),
        buildPhythagorasPage(), buildStartfensterPage(), buildNumerologiePage(),
        buildVedischPage(),     buildPsychologiePage(),
    };
    // Fails the build if a page is added to Pages without a builder, or the other way round.
    static_assert(std::size(built) == std::size(Pages));
    for (int i = 0; i < static_cast<int>(std::size(Pages)); ++i) {
        // The pages get the object names Page0 to Page7 in page order, and each stores the help
        // context of its Pages entry.
        built[i]->setObjectName(QString("Page%1").arg(i));
        built[i]->setProperty("helpContext", Pages[i].helpContext);
        notebook_->addTab(built[i], Pages[i].caption);
    }
    connect(notebook_, &QTabWidget::currentChanged, this,
            [tabs](int index) { tabs->setCurrent(index); });

    // OK is routed to OKBtnClick rather than straight to accept(), so a step that fails can keep
    // the dialog open; the Enter key always acts as OK.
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

// ---------------------------------------------------------------------------- showing

int TF_Einstellung::currentPage() const {
    return notebook_->currentIndex();
}

void TF_Einstellung::setCurrentPage(int page) {
    notebook_->setCurrentIndex(page);
}

// The page is set before exec(), and the show event inside exec() then loads the settings into the
// controls; the result is true only when OKBtnClick reached accept().
bool TF_Einstellung::execOnPage(int page) {
    setCurrentPage(page);
    return exec() == QDialog::Accepted;
}

void TF_Einstellung::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and skipping them keeps the edits in progress.
    if (!event->spontaneous()) {
        loadFromSettings();
        setProperty("helpContext", Pages[MultimediaPage].helpContext);
    }
    QDialog::showEvent(event);
}

void TF_Einstellung::loadFromSettings() {
    const Settings& s = state_.settings;
    // A check box binding only sets `on`; a radio pair sets both buttons explicitly, so exactly
    // one of them ends up checked.
    for (const std::vector<Binding>* bindings : {&firstStep_, &lastStep_})
        for (const Binding& b : *bindings) {
            b.on->setChecked(*b.value);
            if (b.off)
                b.off->setChecked(!*b.value);
        }
    // The numerology method and the health number basis are enums, not bools, so their radio pairs
    // carry no binding and are loaded here by hand.
    const bool european = s.general.lebenszahl == NumerologyMethod::European;
    europaeisch_->setChecked(european);
    amerikanisch_->setChecked(!european);
    const bool dayOnly = s.general.gesundheitszahl == HealthNumberBasis::DayOnly;
    nurTag_->setChecked(dayOnly);
    ganzesDatum_->setChecked(!dayOnly);

    fontname_->setText(QString::fromStdString(s.drucker.fontname));
    fontsize_->setText(QString::number(s.drucker.fontsize));

    // The sound mode's numeric value indexes the three buttons, so it must be 0, 1 or 2 in the
    // order the Multimedia page builds them.
    soundCheck_[static_cast<std::size_t>(s.einstellungen.sound)]->setChecked(true);
    soundname_->setText(QString::fromStdString(s.einstellungen.soundname));

    // chosenPicture_ keeps the stored path to be written back, while the field shows the text
    // PictureFieldText derives from it and the program folder.
    chosenPicture_ = s.einstellungen.bildname;
    (s.einstellungen.bild ? bildDatei_ : keinBild_)->setChecked(true);
    showPictureField();
    // Reset after the picture radio is set programmatically; only user clicks and a chosen file
    // mark the background as changed during this showing.
    backgroundChanged_ = false;
    updateEnabledControls();
}

// The bar options depend on the "Stufen" radio; the whole sound group is disabled when the sound
// system is unusable; and each file field with its chooser is enabled only while its own radio
// button is checked.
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
    // Checking "first" clears "immer" but leaves "intro" as it is.
    if (first_->isChecked())
        immer_->setChecked(false);
}

void TF_Einstellung::immerOrIntroClick() {
    if (immer_->isChecked())
        first_->setChecked(false);
}

// Copies the request into the widget-level request under the title "Öffnen"; per FileRequest the
// result is empty when the user cancelled.
QString TF_Einstellung::defaultChooseFile(const FileRequest& request) {
    widgets::FileRequest question;
    question.title = "Öffnen";
    question.filter = request.filter;
    question.folder = request.folder;
    question.preset = request.preset;
    return widgets::AskFileName(this, question);
}

void TF_Einstellung::SoundAuswahlClick() {
    // Starts in the sound folder, with the current field text offered as the preset.
    const QString chosen = chooseFile({QString::fromStdString(sound_.soundFolder()),
                                       "Wave-Dateien (*.WAV *.wav)", soundname_->text()});
    if (!chosen.isEmpty())
        soundname_->setText(chosen);
}

void TF_Einstellung::BildAuswahlClick() {
    const std::string wanted = state_.programDir() + "dat/bmp";
    // The picture chooser starts in dat/bmp under the program folder when the file service finds
    // it, otherwise in the program folder itself, with no preset.
    const std::string folder = state_.services.files.find(wanted).value_or(state_.programDir());
    const QString chosen = chooseFile(
        {QString::fromStdString(folder),
         "Bilder-Dateien (*.BMP *.bmp);;Alle Bilder (*.bmp *.BMP *.png *.PNG *.jpg *.JPG "
         "*.jpeg *.gif *.GIF);;Alle Dateien (*)",
         {}});
    // Cancelling leaves both the path and the change flag as they were.
    if (chosen.isEmpty())
        return;
    chosenPicture_ = chosen.toStdString();
    // Marked as changed even when the same file is picked again, so OK will rewrite bildname and
    // recheck the file.
    backgroundChanged_ = true;
    showPictureField();
}

void TF_Einstellung::FontAuswahlClick() {
    // QString::toInt yields 0 for text that is not a number, which the font dialog receives as the
    // initial size.
    QFont initial(fontname_->text(), fontsize_->text().toInt());
    if (std::optional<QFont> font = chooseFont(initial)) {
        // The family name is cut to 32 by platform::cp1252::truncate, and the size is passed
        // through KeepFontSize.
        fontname_->setText(
            QString::fromStdString(platform::cp1252::truncate(font->family().toStdString(), 32)));
        fontsize_->setText(QString::number(core::KeepFontSize(font->pointSize())));
    }
}

// The steps of OK; a step that finds an invalid file keeps the dialog open.
void TF_Einstellung::OKBtnClick() {
    // Step 1 is written and its callback fired before sound and picture are checked, so an early
    // return leaves the dialog open with step 1 already in the settings.
    Settings& s = state_.settings;
    // 1. What the texts and the numerology are computed with.
    for (const Binding& b : firstStep_)
        *b.value = b.on->isChecked();
    s.general.lebenszahl =
        europaeisch_->isChecked() ? NumerologyMethod::European : NumerologyMethod::American;
    if (onCalculationSettingsChanged)
        onCalculationSettingsChanged();

    // 2. The background sound.
    if (sound_.usable()) {
        // The buttons are tested from last to first; when neither of the last two is checked the
        // mode is NoSound.
        const SoundMode choice = soundCheck_[2]->isChecked()   ? RandomSounds
                                 : soundCheck_[1]->isChecked() ? OneSound
                                                               : NoSound;
        // When applyChoice returns false the method returns here, and steps 4 and 5 are not taken
        // over.
        if (!sound_.applyChoice(choice, soundname_->text().toStdString(), dialogs_))
            return;
    }

    // 3. The text form folder follows [Einstellungen] textform by itself.

    // 4. The background picture.
    if (backgroundChanged_) {
        // The path is stored even with "kein Bild", so the last picture stays in the settings when
        // the picture is switched off.
        s.einstellungen.bildname = chosenPicture_;
        // Switching the picture off needs no file check; when backgroundChanged_ is false, bild
        // and bildname keep their values.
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
    s.general.gesundheitszahl =
        nurTag_->isChecked() ? HealthNumberBasis::DayOnly : HealthNumberBasis::WholeDate;
    s.drucker.fontname = fontname_->text().toStdString();
    // The typed size passes through KeepFontSize, just as a size picked in the font dialog does.
    s.drucker.fontsize = core::KeepFontSize(fontsize_->text().toInt());
    accept();
}

} // namespace core::ui
