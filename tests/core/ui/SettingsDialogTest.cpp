/*
 * Tests the settings dialog TF_Einstellung against fakes. The fixture builds a temporary program
 * folder holding only an intro WAV, fake services and message boxes, a fake audio player with a
 * Sound over it, and a file chooser that records each request and answers with `fileAnswer`. The
 * tests check the captions and group titles of all eight pages and that the controls are loaded
 * from the settings on each show and written back only on OK. They also cover the interlocks
 * between controls, the checks of sound and picture files (message boxes end up in
 * `fake.dialogs.shown`, played files in `player.plays`) and what `execOnPage` returns.
 */
#include "FakeAudioPlayer.h"
#include "Fakes.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/Sound.h"
#include "core/ui/TF_Einstellung.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using core::ui::TF_Einstellung;

namespace {

// Members are built in declaration order, so the folder exists before the fake services take its
// path, and the state exists before the Sound that uses it.
struct SettingsDialog : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    // Records every file it is asked to play; its `isUsable` flag lets a test stand in for a
    // machine without a sound device.
    fakes::AudioPlayer player;
    core::AppState state{fake.services};
    core::Sound sound{state, player};
    // Every request the file chooser received, in order, so a test can check the folder and filter
    // the dialog asked for.
    std::vector<TF_Einstellung::FileRequest> fileRequests;
    QString fileAnswer;

    // Only the intro sound lies in dat/wav, so "random sounds" has nothing else to pick from, as
    // the test at the random-sounds case relies on.
    SettingsDialog() { dir.write("dat/wav/INTRO.WAV", "RIFF"); }

    // A dialog whose file chooser records the request and answers `fileAnswer`.
    std::unique_ptr<TF_Einstellung> makeDialog() {
        auto dialog = std::make_unique<TF_Einstellung>(state, sound, fake.dialogs);
        // The chooser captures the fixture, so a dialog made here must not outlive it; set
        // `fileAnswer` before clicking a choose button.
        dialog->chooseFile = [this](const TF_Einstellung::FileRequest& request) {
            fileRequests.push_back(request);
            return fileAnswer;
        };
        return dialog;
    }

    // Looks a child up by its object name; a missing name is reported as a test failure with the
    // name, and the pointer, possibly null, is still returned.
    template <class T = QAbstractButton> static T* get(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static bool checked(QWidget& w, const char* name) { return get(w, name)->isChecked(); }
    static void click(QWidget& w, const char* name) { get(w, name)->click(); }
    static QString text(QWidget& w, const char* name) { return get<QLineEdit>(w, name)->text(); }
    // Goes through the real OK button, so the dialog's own validation and take-over run as they
    // would for a user.
    static void pressOk(QWidget& w) { click(w, "OKBtn"); }
};

} // namespace

TEST_F(SettingsDialog, ShowsEveryPageWithItsControls) {
    auto dialog = makeDialog();
    // Sizing to the hint before showing gives the window shots below a fixed size.
    dialog->resize(dialog->sizeHint());
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Einstellungen");
    EXPECT_EQ(dialog->property("helpContext").toInt(), 207);
    // Pairs of object name and expected caption; an "&" is Qt's shortcut marker and is part of
    // `text()`.
    const std::vector<std::pair<const char*, QString>> captions{
        {"Kurven", "kontinuierlich (Kurve)"},
        {"Stufen", "diskret (Balken)"},
        {"farbig", "farbig"},
        {"musterBox", "Muster"},
        {"auswertungstexteBox", "Auswertungstexte"},
        {"rhythmenharmonie_box", "mit Rhythmenharmonie für Partner"},
        {"block", "Blocksatz"},
        {"links", "linksbündig"},
        {"fettBox", "fett"},
        {"unterstreichenBox", "unterstreichen"},
        {"FontAuswahl", "Auswahl..."},
        {"SoundCheck1", "kein Sound"},
        {"SoundCheck2", "Ein Sound (wiederholt)"},
        {"SoundCheck3", "Verschiedene Sounds (Zufallswiedergabe)"},
        {"bild", "kein Bild"},
        {"RadioButton2", "Bilddatei:"},
        {"phytagoras_temptarot", "Temporäre Schwingung im Tarot"},
        {"pfeile_zahlen", "Texte für die Zahlen"},
        {"pfeile_pfeile", "Texte für die Pfeile"},
        {"first", "Startfenster anzeigen"},
        {"immer", "Bei Start immer letzte Personen-Datenbank laden"},
        {"intro", "Sound spielen bei Start"},
        {"Europaeisch", "Europäisch"},
        {"lebenszahl_astrologisch", "Astrologische Entsprechung"},
        {"lebenszahl_tarot", "Entsprechung im Tarot"},
        {"seelenzahl_zahlenschwingung", "Persönliche Zahlenschwingung"},
        {"musikzahl_legende", "Legende"},
        {"gesundheitszahl_datum", "ganzes Datum"},
        {"gesundheitszahl_tag", "nur Tag"},
        {"partnervergleich", "mit Partnervergleich"},
        {"vedisch_vorwaerts", "&vorwärts"},
        {"vedisch_rueckwaerts", "&rückwärts"},
        {"vedisch_gefuellt", "Flächen ausgefüllt"},
        {"vedisch_gitter", "nur Gitter"},
        {"titelBox", "Titel im Test ausblenden"},
    };
    // A missing control has already failed inside `get`; the `if` only skips its caption check.
    for (const auto& [name, caption] : captions) {
        if (QAbstractButton* b = get(*dialog, name)) {
            EXPECT_EQ(b->text(), caption) << name;
        }
    }
    // `findChildren` searches all descendants, including those on pages not currently shown, so
    // one pass collects the group titles of every page.
    QStringList groups;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        groups << box->title();
    for (const char* title : {"Darstellung der Kurven",
                              "Falls in Balkendarstellung",
                              "Rhythmenharmonie für Partner",
                              "Rhythmenharmonie für Gruppe",
                              "Texte geschrieben in",
                              "Textdarstellung",
                              "Schriftart",
                              "Titelformatierung",
                              "Sound",
                              "Hintergrundbild",
                              "Das göttliche Dreieck",
                              "Die Pfeile",
                              "Berechnung",
                              "Lebensaufgabezahl",
                              "Seelenzahl",
                              "Äussere Persönlichkeitszahl",
                              "Schicksalszahl",
                              "Machtzahl",
                              "Berufszahl",
                              "Farb- und Musikzahl",
                              "Gesundheitszahl",
                              "Gruppenanalyse",
                              "Auswertungsreihenfolge",
                              "Darstellung"})
        EXPECT_TRUE(groups.contains(title)) << title;
    // These names only label the shot files and must follow page order, e.g. page 2 gives
    // "TF_Einstellung_2_Multimedia".
    const char* pageNames[] = {"Biorhythmus",  "Textform",    "Multimedia",        "Phythagoras",
                               "Startfenster", "Numerologie", "Vedisches_Quadrat", "Psychologie"};
    for (int page = 0; page < 8; ++page) {
        dialog->setCurrentPage(page);
        EXPECT_EQ(dialog->currentPage(), page);
        saveWindowShot(*dialog, QString("TF_Einstellung_%1_%2").arg(page).arg(pageNames[page]));
    }
}

TEST_F(SettingsDialog, TakesTheControlsOverOnlyWithOk) {
    // Each value is set opposite to what the clicks in `changeEverything` will produce, so every
    // take-over shows up as a change.
    core::Settings& s = state.settings;
    s.einstellungen.kurven = false;
    s.einstellungen.muster = true;
    s.einstellungen.textform = false;
    s.numerologie.partnervergleich = true;
    s.phythagoras.pfeile_zahlen = false;
    s.general.lebenszahl = core::NumerologyMethod::American;
    s.general.gesundheitszahl = core::HealthNumberBasis::WholeDate;
    s.drucker.fontname = "Liberation Serif";
    s.drucker.fontsize = 12;
    auto dialog = makeDialog();
    dialog->show();
    // `kurven` false shows as the bar option "Stufen"; `textform` false shows as "Du" and true as
    // "Sie".
    EXPECT_TRUE(checked(*dialog, "Stufen"));
    EXPECT_TRUE(checked(*dialog, "musterBox"));
    EXPECT_TRUE(checked(*dialog, "Du"));
    EXPECT_TRUE(checked(*dialog, "partnervergleich"));
    EXPECT_FALSE(checked(*dialog, "pfeile_zahlen"));
    EXPECT_TRUE(checked(*dialog, "Amerikanisch"));
    EXPECT_TRUE(checked(*dialog, "gesundheitszahl_datum"));
    EXPECT_TRUE(checked(*dialog, "vedisch_vorwaerts"));
    EXPECT_EQ(text(*dialog, "Fontname"), "Liberation Serif");
    EXPECT_EQ(text(*dialog, "Fontsize"), "12");

    // Clicks one control per setting, then replaces `chooseFont` so "FontAuswahl" returns
    // Liberation Mono 14 without opening a real font dialog; used once before Cancel and once
    // before OK.
    const auto changeEverything = [&] {
        for (const char* name : {"farbig", "Kurven", "Sie", "links", "partnervergleich",
                                 "pfeile_zahlen", "Europaeisch", "gesundheitszahl_tag",
                                 "vedisch_rueckwaerts", "vedisch_gefuellt", "titelBox"})
            click(*dialog, name);
        dialog->chooseFont = [](const QFont&) {
            return std::optional<QFont>(QFont("Liberation Mono", 14));
        };
        click(*dialog, "FontAuswahl");
    };
    changeEverything();
    EXPECT_EQ(text(*dialog, "Fontname"), "Liberation Mono");
    // After Cancel, the settings still hold the values from before the dialog, although the
    // controls had changed.
    click(*dialog, "CancelBtn");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(s.einstellungen.kurven);
    EXPECT_FALSE(s.einstellungen.textform);
    EXPECT_EQ(s.drucker.fontname, "Liberation Serif");

    // Shown again, the dialog starts from the settings, not from the cancelled choices.
    dialog->show();
    // The reopened dialog has reloaded the settings, so the cancelled clicks are gone.
    EXPECT_TRUE(checked(*dialog, "Stufen"));
    EXPECT_EQ(text(*dialog, "Fontname"), "Liberation Serif");

    int calculationChanges = 0;
    // Counts how often the dialog reports changed calculation settings.
    dialog->onCalculationSettingsChanged = [&] { ++calculationChanges; };
    changeEverything();
    pressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    // Several calculation settings changed, yet OK reports them in a single call.
    EXPECT_EQ(calculationChanges, 1);
    EXPECT_TRUE(s.einstellungen.kurven);
    EXPECT_FALSE(s.einstellungen.muster);
    EXPECT_TRUE(s.einstellungen.textform);
    // Choosing "Sie" sets `textform` to true, which the state turns into the text tag "/sie".
    EXPECT_EQ(state.textFormTag(), "/sie");
    EXPECT_FALSE(s.einstellungen.memoalignment);
    EXPECT_FALSE(s.numerologie.partnervergleich);
    EXPECT_TRUE(s.phythagoras.pfeile_zahlen);
    EXPECT_EQ(s.general.lebenszahl, core::NumerologyMethod::European);
    EXPECT_EQ(s.general.gesundheitszahl, core::HealthNumberBasis::DayOnly);
    EXPECT_FALSE(s.einstellungen.vedisch_vorwaerts);
    EXPECT_TRUE(s.einstellungen.vedisch_gefuellt);
    EXPECT_TRUE(s.einstellungen.psycho_titelausblenden);
    EXPECT_EQ(s.drucker.fontname, "Liberation Mono");
    EXPECT_EQ(s.drucker.fontsize, 14);
    // No picture control was touched, so the background counts as unchanged.
    EXPECT_FALSE(dialog->backgroundChanged());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(SettingsDialog, InterlocksEnableAndClearTheDependentControls) {
    state.settings.general.first = true;
    state.settings.general.immer = false;
    auto dialog = makeDialog();
    dialog->show();

    // At most one of the two start options is on.
    click(*dialog, "immer");
    // Turning "immer" on switches "first" off, and the next click shows the reverse.
    EXPECT_TRUE(checked(*dialog, "immer"));
    EXPECT_FALSE(checked(*dialog, "first"));
    click(*dialog, "first");
    EXPECT_FALSE(checked(*dialog, "immer"));
    click(*dialog, "immer");
    // With "immer" on again, switching "intro" on and off leaves "first" off.
    click(*dialog, "intro");
    EXPECT_FALSE(checked(*dialog, "first"));
    click(*dialog, "intro");
    EXPECT_FALSE(checked(*dialog, "first"));

    // The bar options are enabled only while "Stufen" (bars) is chosen rather than "Kurven".
    auto* balken = get<QGroupBox>(*dialog, "BalkenGroup");
    click(*dialog, "Kurven");
    EXPECT_FALSE(balken->isEnabled());
    click(*dialog, "Stufen");
    EXPECT_TRUE(balken->isEnabled());

    // The sound file field starts disabled because the default setting plays no sound; "one sound"
    // enables it together with its choose button.
    auto* soundname = get<QLineEdit>(*dialog, "Soundname");
    EXPECT_FALSE(soundname->isEnabled());
    click(*dialog, "SoundCheck2");
    EXPECT_TRUE(soundname->isEnabled());
    EXPECT_TRUE(get(*dialog, "SoundAuswahl")->isEnabled());
    // Random sounds need no chosen file, so the choose button is disabled again.
    click(*dialog, "SoundCheck3");
    EXPECT_FALSE(get(*dialog, "SoundAuswahl")->isEnabled());

    EXPECT_FALSE(get(*dialog, "BildAuswahl")->isEnabled());
    // `backgroundChanged` turns true as soon as the picture option is clicked, before any OK.
    EXPECT_FALSE(dialog->backgroundChanged());
    click(*dialog, "RadioButton2");
    EXPECT_TRUE(get(*dialog, "BildAuswahl")->isEnabled());
    EXPECT_TRUE(get<QLineEdit>(*dialog, "bildname")->isEnabled());
    EXPECT_TRUE(dialog->backgroundChanged());
}

TEST_F(SettingsDialog, WithoutASoundDeviceTheSoundControlsAreDisabled) {
    // The fixture's Sound was built while the player was usable, so a second Sound is made after
    // the flag is cleared.
    player.isUsable = false;
    core::Sound silent(state, player);
    TF_Einstellung dialog(state, silent, fake.dialogs);
    dialog.show();
    for (const char* name : {"SoundCheck1", "SoundCheck2", "SoundCheck3", "SoundAuswahl"})
        EXPECT_FALSE(get(dialog, name)->isEnabled()) << name;
    EXPECT_FALSE(get<QLineEdit>(dialog, "Soundname")->isEnabled());
    // Only the sound controls depend on the device; the picture controls stay enabled.
    EXPECT_TRUE(get(dialog, "RadioButton2")->isEnabled());
    dialog.setCurrentPage(TF_Einstellung::MultimediaPage);
    saveWindowShot(dialog, "TF_Einstellung_2_Multimedia_ohne_Sound");
    pressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK with a silent Sound leads to nothing being played.
    EXPECT_TRUE(player.plays.empty());
}

TEST_F(SettingsDialog, AnInvalidSoundFileKeepsTheDialogOpen) {
    auto dialog = makeDialog();
    dialog->show();
    click(*dialog, "SoundCheck2");
    // A path to a file that does not exist; the chooser accepts it, and only OK checks it.
    fileAnswer = QString::fromStdString(dir.file("dat/wav/fehlt.wav"));
    click(*dialog, "SoundAuswahl");
    ASSERT_EQ(fileRequests.size(), 1u);
    // The sound chooser opens in dat/wav/ below the program folder, with a filter for WAV files.
    EXPECT_EQ(fileRequests[0].folder.toStdString(), dir.file("dat/wav/"));
    EXPECT_TRUE(fileRequests[0].filter.contains("*.WAV"));
    EXPECT_EQ(text(*dialog, "Soundname"), fileAnswer);
    pressOk(*dialog);
    // Exactly one error box; the dialog stays open and the sound setting keeps its earlier value.
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Es muss eine gültige Sound-Datei angegeben werden!");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(state.settings.einstellungen.sound, core::NoSound);

    // A real file: the next chooser starts from it, and OK plays it.
    const std::string meer = dir.write("dat/wav/meer.wav", "RIFF");
    fileAnswer = QString::fromStdString(meer);
    click(*dialog, "SoundAuswahl");
    pressOk(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.settings.einstellungen.sound, core::OneSound);
    EXPECT_EQ(state.settings.einstellungen.soundname, meer);
    // OK with a valid file stores it and plays it once through the player.
    EXPECT_EQ(player.plays, std::vector<std::string>{meer});
}

TEST_F(SettingsDialog, RandomSoundsWithOnlyTheIntroWarnsAndEndsWithoutSound) {
    auto dialog = makeDialog();
    dialog->show();
    click(*dialog, "SoundCheck3");
    pressOk(*dialog);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
    // The `\r` and the doubled backslashes are part of the expected message text.
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Sie haben keine zusätzlichen WAV-Dateien im Verzeichnis \\DAT\\WAV.\rWählen Sie "
              "eine andere Sound-Option oder Sie werden kein Sound hören.");
    // The warning does not stop OK: the dialog is accepted, but the setting falls back to no
    // sound, which the reopened dialog shows.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state.settings.einstellungen.sound, core::NoSound);
    EXPECT_TRUE(player.plays.empty());
    dialog->show();
    EXPECT_TRUE(checked(*dialog, "SoundCheck1"));
}

TEST_F(SettingsDialog, AnInvalidPictureKeepsTheDialogOpenAndAValidOneIsTakenOver) {
    auto dialog = makeDialog();
    dialog->show();
    click(*dialog, "RadioButton2");
    // The picture option is on but no file has been chosen yet, so OK reports an error and the
    // dialog stays open.
    pressOk(*dialog); // no picture chosen yet
    ASSERT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Es muss eine gültige BMP-Datei angegeben werden!"});
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(state.settings.einstellungen.bild);

    // Below the program folder the field shows the path from there on.
    const std::string picture = dir.write("dat/bmp/hintergrund_wolken.bmp", "BM");
    fileAnswer = QString::fromStdString(picture);
    click(*dialog, "BildAuswahl");
    ASSERT_EQ(fileRequests.size(), 1u);
    // The picture chooser starts in dat/bmp, with no trailing separator, unlike the sound
    // chooser's dat/wav/.
    EXPECT_EQ(fileRequests[0].folder.toStdString(), dir.file("dat/bmp"));
    EXPECT_TRUE(fileRequests[0].filter.startsWith("Bilder-Dateien (*.BMP"));
    // A file below the program folder is shown with that folder replaced by "...", while the
    // setting at the end of this step keeps the full path.
    EXPECT_EQ(text(*dialog, "bildname"), ".../dat/bmp/hintergrund_wolken.bmp");
    dialog->setCurrentPage(TF_Einstellung::MultimediaPage);
    saveWindowShot(*dialog, "TF_Einstellung_2_Multimedia_mit_Bild");
    pressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->backgroundChanged());
    EXPECT_TRUE(state.settings.einstellungen.bild);
    EXPECT_EQ(state.settings.einstellungen.bildname, picture);

    // "kein Bild" switches the picture off and keeps the file for later.
    dialog->show();
    // `backgroundChanged` is reset each time the dialog is shown.
    EXPECT_FALSE(dialog->backgroundChanged());
    EXPECT_TRUE(checked(*dialog, "RadioButton2"));
    // "bild" is the "kein Bild" option.
    click(*dialog, "bild");
    pressOk(*dialog);
    EXPECT_TRUE(dialog->backgroundChanged());
    EXPECT_FALSE(state.settings.einstellungen.bild);
    EXPECT_EQ(state.settings.einstellungen.bildname, picture);
}

TEST_F(SettingsDialog, OpensOnTheAskedPageAndTellsWhetherOkWasPressed) {
    auto dialog = makeDialog();
    int shownPage = -1;
    // `execOnPage` runs a modal loop and blocks, so the page is read and OK is pressed from a
    // zero-delay timer that fires inside that loop.
    QTimer::singleShot(0, [&] {
        shownPage = dialog->currentPage();
        pressOk(*dialog);
    });
    // Returns true because the dialog ended through OK.
    EXPECT_TRUE(dialog->execOnPage(TF_Einstellung::TextformPage));
    EXPECT_EQ(shownPage, TF_Einstellung::TextformPage);
    QTimer::singleShot(0, [&] { click(*dialog, "CancelBtn"); });
    // Returns false when the dialog ends through Cancel.
    EXPECT_FALSE(dialog->execOnPage(TF_Einstellung::MultimediaPage));
}
