/*
 * Tests the main window TF_Main over fake services in a temporary directory: startup and the
 * settings written at exit, the command table and toolbar, which commands are enabled with and
 * without a database, opening, creating and importing databases, databases locked by another
 * program, the question before exit, the first-start screen, a database named on the command line,
 * and failures during startup. The fixture's makeWindow writes an INI that turns the first-start
 * screen off and an empty intro sound, then swaps the file dialog for a queue of prepared answers.
 * Message boxes go to fake.dialogs, which records their text, kind, title and buttons and answers
 * them from a preset list. Qt's own modal dialogs are handled by whenModalShown or
 * rejectWhenShown, which must be called before the command that opens the dialog.
 */
#include "Fakes.h"
#include "KdfBytes.h"
#include "ModalHelper.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/ui/TF_Main.h"
#include "core/ui/TSuperForm.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/qt/QtProgress.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Members are built in declaration order: dir must come first because fake is built from its path
// and state from fake.services.
struct MainWindow : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    platform::qt::QtProgress progress;
    core::AppState state{fake.services};
    // Taken from the front, one per request; once it is empty, the chooser returns an empty
    // string.
    std::deque<QString> chosenFiles; // answers of the file dialog, in order
    // Holds the title of every file request, in order, including requests made after the queue ran
    // out.
    std::vector<QString> fileDialogTitles;

    std::unique_ptr<core::ui::TF_Main> makeWindow() {
        // No first-start screen unless a test asks for it.
        dir.write("KALIDORA.INI", "[General]\r\nfirst=0\r\n");
        // An empty intro sound is enough for startup to find it; AMissingIntroSoundIsReportedOnce
        // leaves it out and gets the report.
        dir.write("dat/wav/intro.wav", "");
        auto w = std::make_unique<core::ui::TF_Main>(state, progress);
        w->setStartupWait(0);
        // Only the title is used; the chooser ignores the other arguments.
        w->setFileChooser([this](const QString& title, const QString&, const QString&, bool) {
            fileDialogTitles.push_back(title);
            if (chosenFiles.empty())
                return QString();
            QString f = chosenFiles.front();
            chosenFiles.pop_front();
            return f;
        });
        return w;
    }
    QString text(QWidget& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
    // Writes a database file of two persons under the given name and returns its path; the locked
    // flag goes into the header, and ThePersonalitiesDatabaseIsLoadedOnce passes 1 to get a
    // database that reports IsLocked.
    std::string database(const char* name, int locked = 0) {
        return dir.write(name, kdf::header("kdf980001", locked) + kdf::count(2) +
                                   kdf::person("Anna", "Meier", 25600.5, "AME", 2) +
                                   kdf::person("Hans", "Muster", 22281.5, "HMU", 1));
    }
};

} // namespace

TEST_F(MainWindow, StartsWithTheStatusLineAndWritesTheSettingsAtExit) {
    auto window = makeWindow();
    ASSERT_FALSE(window->startupFailed());
    window->resize(800, 560);
    window->show();
    window->runFirstActivation();
    EXPECT_EQ(window->windowTitle(), "KALIDORA 98");
    // With no person and no partner chosen, both status panels say so.
    EXPECT_EQ(text(*window, "Status2"), "Keine Person ausgewählt");
    EXPECT_EQ(text(*window, "Status3"), "Kein Partner ausgewählt");
    auto* gauge = window->findChild<QProgressBar*>("Progress");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isVisible());
    // The gauge takes an eighth of the window: the window was resized to 800, so the gauge is 100
    // pixels wide.
    EXPECT_EQ(gauge->width(), window->width() / 8);
    EXPECT_FALSE(window->findChild<QLabel*>("ProgressText")->isVisible());
    // The panel text is read after RefreshStatusPanels, which is called once the current person
    // has been set.
    state.currentPerson = persons::TPerson(
        "Anna", "Meier", platform::datetime::encodeDate(1970, 2, 1) + 0.5, "AME", 2);
    window->RefreshStatusPanels();
    EXPECT_EQ(text(*window, "Status2"), "Anna Meier, 01.02.1970");
    saveWindowShot(*window, "TF_Main");

    // Closing writes the settings; the footer and the width of 800 from resize are then read back
    // from the INI file.
    state.settings.drucker.fusszeile = "Praxis Groß";
    EXPECT_TRUE(window->close());
    platform::IniFile ini(fake.files, state.settingsPath());
    EXPECT_EQ(ini.readString("Drucker", "fusszeile", ""), "Praxis Groß");
    EXPECT_EQ(ini.readInteger("General", "width", 0), 800);
}

TEST_F(MainWindow, EveryCommandExistsWithCaptionShortcutAndHelpContext) {
    auto window = makeWindow();
    struct Case {
        const char* name;
        const char* caption;
        const char* shortcut;
        int help;
    };
    // Each command is looked up by object name; an empty shortcut means the command has none, and
    // help is the helpContext property the action must carry.
    const Case cases[] = {
        {"Neu2", "&Neu", "", 2},
        {"ffnen2", "Ö&ffnen...", "F2", 3},
        {"Datenndern1", "&Aendern", "F4", 5},
        {"Partner", "&Partner...", "F5", 6},
        {"Gruppe1", "&Gruppe...", "F6", 7},
        {"DruckerSetup1", "Drucker &Einstellung", "Ctrl+E", 8},
        {"Drucken1", "&Drucken...", "Ctrl+D", 8},
        {"Importieren1", "&Importieren...", "Ctrl+I", 9},
        {"Beenden2", "&Beenden", "Ctrl+X", 1},
        {"Hauptanalyse1", "&Hauptanalyse", "", 21},
        {"KleinesVerfahren1", "Das Göttliche Dreieck (&Kleines Verfahren)", "", 38},
        {"Einzel1", "&Einzel", "", 46},
        {"Gruppen1", "Gruppen", "", 50},
        {"Testfragen21", "Persönlichkeitstest &2", "", 58},
        {"PartnerschaftundLiebe1", "Partnerschaft und &Liebe", "", 103},
        {"Symboleanordnen1", "Symbole anordnen", "", 201},
        {"Statusbar1", "Statusbar", "", 205},
        {"ber1", "&Über ...", "", 222},
    };
    for (const Case& c : cases) {
        QAction* a = window->command(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(a->shortcut().toString(), QString(c.shortcut)) << c.name;
        EXPECT_EQ(a->property("helpContext").toInt(), c.help) << c.name;
    }
    // Separators are skipped, so the comparison covers only the buttons and their order.
    QStringList toolbar;
    for (QAction* a : window->findChild<QToolBar*>("SpeedPanel")->actions())
        if (!a->isSeparator())
            toolbar << a->objectName();
    EXPECT_EQ(toolbar, (QStringList{"Speed_Oeffnen", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                    "Speed_Aendern", "Speed_Drucken", "Speed_Numero",
                                    "Speed_Vedisch", "Speed_Bio", "Speed_Psycho", "SpeedButton4",
                                    "SpeedButton6", "Speed_Text", "Speed_Ausrichtung", "Speed_Form",
                                    "Speed_NumMethode", "Speed_Sound", "Speed_Beenden"}));
    EXPECT_NE(window->findChild<QToolButton*>("Speed_Oeffnen"), nullptr);
}

// RegisterAnalysis throws std::invalid_argument for a name that is not in the command table and
// adds no command for it; a valid name registers without running the opener, so opened stays 0.
TEST_F(MainWindow, AnAnalysisUnderANameOutsideTheCommandTableIsRefused) {
    auto window = makeWindow();
    int opened = 0;
    EXPECT_THROW(window->RegisterAnalysis("Hauptanalyse", [&opened] { ++opened; }),
                 std::invalid_argument);
    EXPECT_EQ(window->command("Hauptanalyse"), nullptr);
    EXPECT_NO_THROW(window->RegisterAnalysis("Hauptanalyse1", [&opened] { ++opened; }));
    EXPECT_EQ(opened, 0);
}

TEST_F(MainWindow, WithoutADatabaseOnlyFileWindowOptionAndHelpCommandsWork) {
    auto window = makeWindow();
    // Every command here needs an open database.
    for (const char* off :
         {"Datenndern1", "Importieren1", "Partner", "Gruppe1", "Drucken1", "Numerologie1",
          "Biorhythmus1", "Psychologie1", "SpeedButton1", "Speed_Numero", "Speed_Aendern"})
        EXPECT_FALSE(window->command(off)->isEnabled()) << off;
    for (const char* on : {"Neu2", "ffnen2", "Beenden2", "Fenster1", "Darstellung1", "Inhalt1",
                           "ber1", "Speed_Oeffnen", "Speed_Beenden"})
        EXPECT_TRUE(window->command(on)->isEnabled()) << on;
}

// The chooser's first answer, a .txt file, is refused with one message and the dialog is asked
// again; the second answer, a .kdf file, opens and shows the person editor, which the hook
// rejects.
TEST_F(MainWindow, OpeningRefusesOtherExtensionsAndShowsTheEditor) {
    auto window = makeWindow();
    window->show();
    const std::string path = database("meine.kdf");
    chosenFiles = {QString::fromStdString(dir.file("liste.txt")), QString::fromStdString(path)};
    bool editorShown = false;
    whenModalShown([&](QWidget* editor) {
        editorShown = editor->objectName() == "TF_DatenNeu";
        static_cast<QDialog*>(editor)->reject();
    });
    window->command("ffnen2")->trigger();
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Datei mit ungültiger Endung ausgewählt!"});
    EXPECT_TRUE(editorShown);
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_EQ(state.currentDatabase->Count(), 2);
    EXPECT_EQ(state.history.Entry(0), path);
    EXPECT_TRUE(window->command("Datenndern1")->isEnabled());
    EXPECT_TRUE(window->command("Partner")->isEnabled());
    EXPECT_FALSE(window->command("Numerologie1")->isEnabled()); // no person chosen yet
    // The recent database appears at the end of the file menu.
    EXPECT_EQ(window->findChild<QAction*>("History0")->text(),
              "&1 " + QString::fromStdString(path));
}

// The first answer names an existing file and is refused; the second, "neu", has no extension and
// becomes neu.kdf.
TEST_F(MainWindow, ANewDatabaseMustNotOverwriteAnExistingFile) {
    auto window = makeWindow();
    window->show();
    const std::string existing = database("alt.kdf");
    chosenFiles = {QString::fromStdString(existing), QString::fromStdString(dir.file("neu"))};
    // Rejects the next modal dialog to open, which comes up after the database is created.
    rejectWhenShown();
    window->command("Neu2")->trigger();
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Datenbank mit diesem Filename existiert bereits!\r"
                                       "Bitte einen anderen Namen eingeben."});
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_EQ(state.currentDatabase->FileName(), dir.file("neu.kdf"));
    EXPECT_FALSE(fake.files.exists(dir.file("neu.kdf"))); // not written before a person is added
    // But already locked, so that no other program creates it meanwhile.
    EXPECT_TRUE(fake.files.exists(platform::lockFileName(dir.file("neu.kdf"))));
}

TEST_F(MainWindow, ThePersonalitiesDatabaseIsLoadedOnce) {
    // The personalities database is written with the locked flag set.
    database("dat/personen.kdf", 1);
    database("eigene.kdf");
    auto window = makeWindow();
    window->show();
    rejectWhenShown();
    window->OpenDatabaseFile(dir.file("eigene.kdf"));
    // Preset for the question asked by the following Speed_Aendern.
    fake.dialogs.answers = {0}; // "Ja"
    rejectWhenShown();
    // After the first trigger the current database reports IsLocked; the second trigger only
    // reports that it is already loaded.
    window->command("Speed_Aendern")->trigger();
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_TRUE(state.currentDatabase->IsLocked());
    window->command("Speed_Aendern")->trigger();
    EXPECT_EQ(fake.dialogs.texts().back(), "Die Persönlichkeiten Datenbank ist bereits geladen");
}

TEST_F(MainWindow, ImportedPersonsAreSavedAtOnce) {
    auto window = makeWindow();
    window->show();
    const std::string path = database("liste.kdf");
    rejectWhenShown();
    window->OpenDatabaseFile(path);
    const std::string text = dir.write("neu.txt", "Eva\tZett\t05.05.1955\tw\r\n");
    // The hook fills in the file name and starts the import inside the dialog, so the whole import
    // runs within the trigger.
    whenModalShown([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Dateiname")->setText(QString::fromStdString(text));
        dialog->findChild<QPushButton*>("Importieren")->click();
    });
    window->command("Importieren1")->trigger();
    EXPECT_EQ(fake.dialogs.texts().back(), "Es wurden 1 Daten erfolgreich importiert.");
    // Not modified means the imported persons were already written to the file.
    EXPECT_FALSE(state.currentDatabase->IsModified());
    persons::TDatenbank reloaded(fake.services);
    reloaded.SetFileName(path);
    reloaded.Load(persons::Access::ReadOnly); // the window's database keeps the write lock
    EXPECT_EQ(reloaded.Count(), 3);
    EXPECT_EQ(reloaded.Person(2).FirstName(), "Eva");
}

TEST_F(MainWindow, AnImportReportsLeftOutLinesAndWhereItStoppedAndSavesWhatItKept) {
    auto window = makeWindow();
    window->show();
    const std::string path = database("liste.kdf");
    rejectWhenShown();
    window->OpenDatabaseFile(path);
    // Names without letters or digits get the short sign XXX; the second such person
    // cannot get one of its own and ends the import.
    const std::string text = dir.write("neu.txt", "Eva\tZett\t05.05.1955\tw\r\n"
                                                  "Łukasz\tNowak\t01.02.1980\tm\r\n"
                                                  "Ö\tÜ\t03.04.1990\tw\r\n"
                                                  "Ö\tÜ\t03.04.1990\tw\r\n"
                                                  "Karl\tLang\t05.06.1970\tm\r\n");
    whenModalShown([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Dateiname")->setText(QString::fromStdString(text));
        dialog->findChild<QPushButton*>("Importieren")->click();
    });
    // Only the boxes shown by the import are checked: exactly two, the warning first and the error
    // after it.
    const std::size_t before = fake.dialogs.shown.size();
    window->command("Importieren1")->trigger();
    ASSERT_EQ(fake.dialogs.shown.size(), before + 2);
    const auto& skipped = fake.dialogs.shown[before];
    EXPECT_EQ(skipped.kind, platform::Box::Warning);
    EXPECT_EQ(skipped.text, "1 Zeile wurde nicht importiert:\rZeile 2 (Łukasz Nowak): Der "
                            "Vorname enthält das Zeichen „Ł“, das in der Datenbank nicht "
                            "gespeichert werden kann.");
    const auto& stopped = fake.dialogs.shown[before + 1];
    EXPECT_EQ(stopped.kind, platform::Box::Error);
    EXPECT_EQ(stopped.text, "Zeile 4: Ö Ü, geboren am 03.04.1990, ist bereits in der Datenbank "
                            "vorhanden.\rDer Import wurde dort beendet. Die 2 Personen aus den "
                            "Zeilen davor wurden übernommen, die Zeilen ab Zeile 4 nicht.");
    // What the message says was kept is in the file.
    persons::TDatenbank reloaded(fake.services);
    reloaded.SetFileName(path);
    reloaded.Load(persons::Access::ReadOnly); // the window's database keeps the write lock
    ASSERT_EQ(reloaded.Count(), 4);
    EXPECT_EQ(reloaded.Person(2).FullName(), "Eva Zett");
    EXPECT_EQ(reloaded.Person(3).FullName(), "Ö Ü");
}

TEST_F(MainWindow, ADatabaseThatAnotherProgramWritesOpensReadOnlyWhenAsked) {
    auto window = makeWindow();
    window->show();
    const std::string path = database("geteilt.kdf");
    // Loaded for writing, this copy holds the write lock that the window then runs into.
    persons::TDatenbank other(fake.services); // the other program's copy, open for writing
    other.SetFileName(path);
    other.Load();

    // Cancelling the question leaves no database open.
    fake.dialogs.answers = {1}; // "Abbrechen"
    window->OpenDatabaseFile(path);
    EXPECT_FALSE(state.currentDatabase);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const std::string question = fake.dialogs.shown[0].text;
    // Only the text before " (Prozess" and the text from ").\r" on are compared; the part in
    // between is not checked.
    EXPECT_EQ(question.substr(0, question.find(" (Prozess")),
              "Die Datenbank " + path +
                  " ist bereits in einem anderen Programm zum Schreiben "
                  "geöffnet");
    EXPECT_EQ(question.substr(question.find(").\r")),
              ").\rSie können sie schreibgeschützt öffnen; Änderungen daran werden dann nicht "
              "gespeichert.");
    EXPECT_EQ(fake.dialogs.shown[0].buttons,
              (std::vector<std::string>{"Schreibgeschützt öffnen", "Abbrechen"}));

    fake.dialogs.answers = {0}; // "Schreibgeschützt öffnen"
    rejectWhenShown();
    window->OpenDatabaseFile(path);
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_TRUE(state.currentDatabase->IsReadOnly());
    EXPECT_EQ(state.currentDatabase->Count(), 2);
    EXPECT_EQ(window->windowTitle(), "geteilt.kdf (schreibgeschützt) – KALIDORA 98");
    // A read-only database refuses the import with a message.
    window->command("Importieren1")->trigger();
    EXPECT_EQ(fake.dialogs.texts().back(), "Die Datenbank ist schreibgeschützt.\r"
                                           "Es können keine Daten importiert werden.");
    // Once the other program has closed it, it opens for writing without a question.
    const std::size_t boxes = fake.dialogs.shown.size();
    // Clearing the file name stands for the other program closing the file.
    other.SetFileName("");
    rejectWhenShown();
    window->OpenDatabaseFile(path);
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_TRUE(state.currentDatabase->IsChangeable());
    // The count of boxes is unchanged, so the third opening asked nothing.
    EXPECT_EQ(fake.dialogs.shown.size(), boxes);
}

TEST_F(MainWindow, ToolbarTogglesChangeTheSettingsAndTheirHints) {
    auto window = makeWindow();
    QAction* form = window->command("Speed_Form");
    EXPECT_FALSE(form->isChecked());
    // The hint follows the setting: "Sie Form" before the toggle, "Du Form" once textform is false
    // and the text tag is "/du".
    EXPECT_EQ(form->statusTip(), "Sie Form");
    form->trigger();
    EXPECT_FALSE(state.settings.einstellungen.textform);
    EXPECT_EQ(state.textFormTag(), "/du");
    EXPECT_TRUE(form->isChecked());
    EXPECT_EQ(form->statusTip(), "Du Form");
    // Each toggle changes its setting at once: the numerology method becomes American, and the
    // alignment setting is turned off.
    window->command("Speed_NumMethode")->trigger();
    EXPECT_EQ(state.settings.general.lebenszahl, core::NumerologyMethod::American);
    EXPECT_EQ(window->command("Speed_NumMethode")->statusTip(), "Amerikanisch");
    window->command("Speed_Ausrichtung")->trigger();
    EXPECT_FALSE(state.settings.einstellungen.memoalignment);
    // The Speed_Text hint shows the current text font and size.
    EXPECT_EQ(window->command("Speed_Text")->statusTip(), "Arial, 10");
}

TEST_F(MainWindow, AsksBeforeExitWithUnsavedChanges) {
    auto window = makeWindow();
    window->show();
    state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
    // Adding a person leaves the database modified, which makes closing ask first.
    state.currentDatabase->AddPerson(persons::TPerson("A", "B", 1.5, "ABB", 1));
    // Preset answer 1 keeps the window open; preset answer 0 closes it without saving, so the
    // database stays modified.
    fake.dialogs.answers = {1}; // Abbrechen
    EXPECT_FALSE(window->close());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Änderungen in Datenbank noch nicht gespeichert!\r\nKALIDORA trotzdem beenden?");
    EXPECT_EQ(fake.dialogs.shown[0].title, "KALIDORA 98 beenden");
    fake.dialogs.answers = {0}; // OK: ends without saving
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(state.currentDatabase->IsModified());
}

TEST_F(MainWindow, ThePrintCommandFollowsTheOpenAnalysisWindows) {
    auto window = makeWindow();
    window->show();
    auto* first = new core::ui::TSuperForm;
    auto* second = new core::ui::TSuperForm;
    // AddChild puts each form in a subwindow; closing the subwindow, the form's parentWidget, is
    // how the user closes it.
    window->AddChild(first);
    window->AddChild(second);
    EXPECT_TRUE(window->command("Drucken1")->isEnabled());
    first->parentWidget()->close();
    // processEvents delivers the events left by the close before the command's state is read.
    QApplication::processEvents();
    EXPECT_TRUE(window->command("Speed_Drucken")->isEnabled());
    second->parentWidget()->close();
    QApplication::processEvents();
    // Only after the last analysis window has closed is printing disabled.
    EXPECT_FALSE(window->command("Drucken1")->isEnabled());
}

// The window is built by hand, because makeWindow would write first=0.
TEST_F(MainWindow, TheFirstStartScreenStaysUntilADatabaseWithAPersonIsOpen) {
    dir.write("KALIDORA.INI", "[General]\r\nfirst=1\r\n");
    dir.write("dat/wav/intro.wav", "");
    auto fresh = std::make_unique<core::ui::TF_Main>(state, progress);
    fresh->setStartupWait(0);
    bool shown = false;
    whenModalShown([&](QWidget* first) {
        shown = first->objectName() == "TF_First";
        // Modal, but not above the file dialog and the editor that its commands open.
        EXPECT_FALSE(first->windowFlags() & Qt::WindowStaysOnTopHint);
        saveWindowShot(*first, "TF_First");
        // Both refusals come first, each adding one message, and the order of the expected texts
        // follows them; the last reject is accepted only once a database with a person exists.
        static_cast<QDialog*>(first)->reject();                        // refused: no database yet
        QMetaObject::invokeMethod(first, "chooseBand", Q_ARG(int, 1)); // no history yet
        state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
        state.currentDatabase->AddPerson(persons::TPerson("A", "B", 1.5, "ABB", 1));
        static_cast<QDialog*>(first)->reject();
    });
    fresh->runFirstActivation();
    EXPECT_TRUE(shown);
    EXPECT_EQ(fake.dialogs.texts(),
              (std::vector<std::string>{"Sie können das Fenster nicht schliessen.\r"
                                        "Wählen Sie eine der drei möglichen Befehle aus.",
                                        "Sie haben noch keine Datenbank erstellt.\r"
                                        "Erstellen Sie zuerst eine neue Datenbank."}));
    // Both messages carry the first-start screen's title.
    EXPECT_EQ(fake.dialogs.shown[0].title, "KALIDORA 98 (R) Auswahl");
}

TEST_F(MainWindow, ADatabaseNamedOnTheCommandLineOpensAsFileOpenDoes) {
    const std::string path = database("eigene.kdf");
    auto window = makeWindow();
    // The database is only noted here and opens during runFirstActivation.
    window->OpenCommandLineDatabase(path);
    EXPECT_FALSE(state.currentDatabase); // not before the intro is gone
    int editorRows = -1;
    whenModalShown([&](QWidget* editor) {
        if (editor->objectName() == "TF_DatenNeu")
            editorRows = editor->findChild<QTableView*>()->model()->rowCount();
        static_cast<QDialog*>(editor)->reject();
    });
    window->show();
    window->runFirstActivation();
    // The editor lists both persons of the file.
    EXPECT_EQ(editorRows, 2); // the editor lists the persons of the file
    ASSERT_TRUE(state.currentDatabase);
    EXPECT_EQ(state.currentDatabase->Count(), 2);
    EXPECT_EQ(state.history.Entry(0), path);
    EXPECT_TRUE(window->command("Datenndern1")->isEnabled());
    EXPECT_EQ(window->windowTitle(), "eigene.kdf – KALIDORA 98");
}

TEST_F(MainWindow, ADatabaseFromTheCommandLineThatCannotBeOpenedLeavesTheUsualStart) {
    auto window = makeWindow();
    // The named file does not exist; the start goes on as usual, with one message and no database.
    window->OpenCommandLineDatabase(dir.file("fehlt.kdf"));
    window->show();
    window->runFirstActivation();
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Datenbank " + dir.file("fehlt.kdf") + " nicht vorhanden!"});
    EXPECT_FALSE(state.currentDatabase);
    EXPECT_EQ(window->windowTitle(), "KALIDORA 98");
}

TEST_F(MainWindow, AMissingIntroSoundIsReportedOnce) {
    // No intro.wav is written, so building the window alone reports it, exactly once.
    dir.write("KALIDORA.INI", "[General]\r\nfirst=0\r\n");
    core::ui::TF_Main window(state, progress);
    EXPECT_EQ(
        fake.dialogs.texts(),
        std::vector<std::string>{"Die Datei INTRO.WAV wurde nicht gefunden!\rInstallieren Sie "
                                 "KALIDORA 98 erneut oder Sie werden\rkein Sound zur "
                                 "Verfügung haben."});
}

TEST_F(MainWindow, EndsWhenTheSettingsCannotBeWritten) {
    // create_directories also makes the settings path itself a directory, so the settings file
    // cannot be written there.
    std::filesystem::create_directories(state.settingsPath() + "/blocked");
    core::ui::TF_Main window(state, progress);
    // The failure is reported in exactly one error box, and startupFailed reports true.
    EXPECT_TRUE(window.startupFailed());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
}
