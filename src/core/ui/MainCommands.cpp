// The commands of the main window: databases, persons, partner and group, import, the
// toolbar toggles, window arrangement, help and the about box.

#include "ContextHelp.h"
#include "MdiBackground.h"
#include "TF_AboutBox.h"
#include "TF_Einstellung.h"
#include "TF_Main.h"
#include "persons/DatabaseErrors.h"
#include "persons/ui/TF_Auswahl.h"
#include "persons/ui/TF_DatenNeu.h"
#include "persons/ui/TF_Gruppe.h"
#include "persons/ui/TF_Import.h"
#include "platform/Errors.h"
#include "platform/Progress.h"
#include "widgets/FileDialog.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <stdexcept>

namespace core::ui {

// Handlers that take a bool receive the action's checked state; all others ignore it.
void TF_Main::connectCommands() {
    const auto on = [this](const char* name, auto handler) {
        connect(command(name), &QAction::triggered, this, handler);
    };
    on("Neu2", [this] { newDatabase(); });
    on("ffnen2", [this] { openDatabase(); });
    on("Datenndern1", [this] { editPersons(); });
    on("Partner", [this] { choosePartner(); });
    on("Gruppe1", [this] { chooseGroup(); });
    on("Importieren1", [this] { importPersons(); });
    on("Beenden2", [this] { close(); });
    on("Speed_Aendern", [this] { loadPersonalities(); });
    on("Speed_Ausrichtung", [this] { toggleAlignment(); });
    on("Speed_Form", [this] { toggleTextForm(); });
    on("Speed_NumMethode", [this] { toggleMethod(); });
    on("Nebeneinander1", [this] { mdi_->tileSubWindows(); });
    on("berlappend1", [this] { mdi_->cascadeSubWindows(); });
    on("Symboleanordnen1", [this] { arrangeIcons(); });
    on("Alleschliessen1", [this] { CloseAllChildren(); });
    on("Toolbar1", [this](bool checked) { toolbar_->setVisible(checked); });
    // The status line's parent is hidden, so the whole bar it sits in disappears.
    on("Statusbar1", [this](bool checked) { statusLine_->parentWidget()->setVisible(checked); });
    on("Inhalt1", [this] { contextHelp_->Show(0); });
    on("DruckerSetup1", [this] { printerSetup(); });
    on("Drucken1", [this] { printActiveWindow(); });
    on("Darstellung1", [this] { showSettings(TF_Einstellung::MultimediaPage); });
    on("Speed_Text", [this] { showSettings(TF_Einstellung::TextformPage); });
    on("ber1", [this] { showAbout(); });
}

void TF_Main::RegisterAnalysis(const QString& commandName, std::function<void()> open) {
    QAction* action = command(commandName);
    // A name outside the command table is a mistake of the library that registers it: the
    // command would never open its window. Refused loudly, in every build, so that the
    // tests that register the libraries find it.
    if (!action)
        throw std::invalid_argument("RegisterAnalysis: no command named " +
                                    commandName.toStdString());
    // Each call adds another connection; the name is recorded and the commands refreshed so the
    // newly registered command gets enabled.
    connect(action, &QAction::triggered, this, [open = std::move(open)] { open(); });
    registeredAnalyses_.insert(commandName);
    RefreshCommands();
}

void TF_Main::AddPrinterSetupStep(PrinterSetupStep step) {
    printerSetupSteps_.push_back(std::move(step));
}

void TF_Main::AddPersonChangedStep(std::function<void()> step) {
    personChangedSteps_.push_back(std::move(step));
}

void TF_Main::SetUnavailableHint(const QString& commandName, const QString& hint) {
    if (QAction* action = command(commandName)) {
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
}

// Returns false only when Cancel was offered and chosen (answer 2); answer 0 saves first, and any
// other answer goes on without saving.
bool TF_Main::offerToSaveOldDatabase(bool withCancel) {
    std::vector<std::string> buttons = {"Ja", "Nein"};
    if (withCancel)
        buttons.push_back("Abbrechen");
    const int choice = state_.services.dialogs.confirm("Alte Datenbank speichern?", buttons);
    if (withCancel && choice == 2)
        return false;
    if (choice == 0)
        SaveDatabase();
    return true;
}

// The person, partner and group are cleared before the database is swapped, and only then is the
// change announced, so the steps and windows that react see the new state.
void TF_Main::replaceDatabase(std::unique_ptr<persons::TDatenbank> database) {
    state_.currentPerson.reset();
    state_.currentPartner = nullptr;
    state_.currentGroup.Clear();
    state_.currentDatabase = std::move(database);
    CurrentPersonChanged();
}

void TF_Main::OpenDatabaseFile(const std::string& path) {
    // The old database is dropped before the new one loads; when loading fails the program is left
    // with no database.
    replaceDatabase(nullptr);
    auto database = std::make_unique<persons::TDatenbank>(state_.services);
    database->SetFileName(path);
    // The outer try also catches errors of the second, read-only Load.
    try {
        try {
            database->Load();
        } catch (const persons::EDatabaseInUse& e) {
            // Another program writes it: this one may still read it, without changing it.
            if (state_.services.dialogs.confirm(
                    std::string(e.what()) + "\rSie können sie schreibgeschützt öffnen; "
                                            "Änderungen daran werden dann nicht gespeichert.",
                    {"Schreibgeschützt öffnen", "Abbrechen"}) != 0) {
                RefreshStatusPanels();
                RefreshCommands();
                return;
            }
            database->Load(persons::Access::ReadOnly);
        }
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error, e.what());
        RefreshStatusPanels();
        RefreshCommands();
        return;
    }
    // Only a successful open is added to the history and opens the person editor.
    state_.currentDatabase = std::move(database);
    state_.history.Add(path);
    RefreshStatusPanels();
    RefreshCommands();
    editor()->PrimeEditor(state_.currentDatabase.get());
    editPersons();
}

void TF_Main::OpenCommandLineDatabase(const std::string& path) {
    // Only remembers the path; nothing is opened here.
    commandLineDatabase_ = path;
}

void TF_Main::newDatabase() {
    CloseAllChildren();
    if (state_.currentDatabase && state_.currentDatabase->IsModified() &&
        !offerToSaveOldDatabase(true))
        return;
    QString path;
    // Asks until an unused name is chosen; an empty path means the user cancelled. "kunden"
    // becomes "kunden.kdf", and if that file exists the error is shown and the dialog opens again.
    for (;;) {
        path = chooseFile_("Neue Datenbank", "Datenfiles (*.kdf)", {}, true);
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += ".kdf";
        if (!QFileInfo::exists(path))
            break;
        state_.services.dialogs.show(platform::Box::Error,
                                     "Datenbank mit diesem Filename existiert bereits!\r"
                                     "Bitte einen anderen Namen eingeben.");
    }
    auto database = std::make_unique<persons::TDatenbank>(state_.services);
    database->SetFileName(path.toStdString());
    // Locked at once, so that no other program creates the file before this one saves it.
    try {
        database->LoadOrStartNew();
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error, e.what());
        return;
    }
    // The old database is replaced only after the new one is ready; on failure it stays current.
    replaceDatabase(std::move(database));
    editor()->PrimeEditor(state_.currentDatabase.get());
    editPersons();
}

void TF_Main::openDatabase() {
    CloseAllChildren();
    // A read-only database is not offered for saving, and without Cancel the answer cannot stop
    // the open.
    if (state_.currentDatabase && state_.currentDatabase->IsModified() &&
        state_.currentDatabase->IsChangeable())
        offerToSaveOldDatabase(false);
    for (;;) {
        const QString path = chooseFile_("Datenbank öffnen", "Datenfiles (*.kdf)", {}, false);
        if (path.isEmpty())
            return;
        // The suffix check ignores case, so "A.KDF" is accepted; any other suffix reports an error
        // and asks again.
        if (QFileInfo(path).suffix().compare("kdf", Qt::CaseInsensitive) == 0) {
            OpenDatabaseFile(path.toStdString());
            return;
        }
        state_.services.dialogs.show(platform::Box::Error,
                                     "Datei mit ungültiger Endung ausgewählt!");
    }
}

void TF_Main::openRecent(const std::string& path) {
    CloseAllChildren();
    if (state_.currentDatabase && state_.currentDatabase->IsModified() &&
        state_.currentDatabase->IsChangeable())
        offerToSaveOldDatabase(false);
    OpenDatabaseFile(path);
}

void TF_Main::editPersons() {
    if (!state_.currentDatabase)
        return;
    editor()->exec();
    RefreshStatusPanels();
    RefreshCommands();
}

void TF_Main::choosePartner() {
    if (!state_.currentDatabase)
        return;
    // The partner dialog is created once, owned by this window and reused on every call.
    if (!partnerDialog_)
        partnerDialog_ = new persons::ui::TF_Auswahl(state_, state_.services.dialogs, this);
    if (partnerDialog_->exec() != QDialog::Accepted)
        return;
    // Analysis windows are closed only when a partner was accepted, before the change is
    // announced.
    CloseAllChildren();
    CurrentPartnerChanged();
    RefreshStatusPanels();
}

void TF_Main::chooseGroup() {
    if (!state_.currentDatabase)
        return;
    persons::ui::TF_Gruppe dialog(state_, state_.services.dialogs, this);
    if (dialog.exec() == QDialog::Accepted)
        CloseAllChildren();
}

bool TF_Main::RequirePartner() {
    if (state_.currentPartner)
        return true;
    state_.services.dialogs.show(platform::Box::Error,
                                 "Sie haben noch keinen Partner ausgewählt!\r\n"
                                 "Sie können nun den Partner wählen.");
    choosePartner();
    // Reports the state after the dialog, so a cancelled choice gives false.
    return state_.currentPartner != nullptr;
}

bool TF_Main::RequireGroup() {
    if (state_.currentGroup.Count() > 0)
        return true;
    state_.services.dialogs.show(platform::Box::Error,
                                 "Sie haben noch keine Gruppe ausgewählt!\r\n"
                                 "Sie können nun eine Gruppe zusammenstellen");
    chooseGroup();
    return state_.currentGroup.Count() > 0;
}

void TF_Main::importPersons() {
    if (state_.currentDatabase && !state_.currentDatabase->IsChangeable()) {
        state_.services.dialogs.show(platform::Box::Information,
                                     "Die Datenbank ist schreibgeschützt.\r"
                                     "Es können keine Daten importiert werden.");
        return;
    }
    persons::ui::TF_Import dialog(this, widgets::StartFolder(state_.databaseFileName()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    {
        const platform::BusyCursor busy(state_.services.progress);
        // Importing without a database first creates an empty one and prepares the editor for it.
        if (!state_.currentDatabase) {
            replaceDatabase(std::make_unique<persons::TDatenbank>(state_.services));
            editor()->PrimeEditor(state_.currentDatabase.get());
        }
        try {
            state_.currentDatabase->Import(
                dialog.fileName().toStdString(),
                {state_.settings.dateSeparator, state_.settings.timeSeparator});
        } catch (const platform::Error& e) {
            // An import error is shown, but the grid is still refilled and the database saved with
            // whatever was read.
            state_.services.dialogs.show(platform::Box::Error, e.what());
        }
        // The busy cursor ends with this block, before the save.
        editor()->RefillGrid(true);
    }
    // Imported persons are saved at once like every other change of persons, so that
    // ending the program cannot lose them.
    SaveDatabase();
    RefreshCommands();
}

void TF_Main::loadPersonalities() {
    if (state_.currentDatabase && state_.currentDatabase->IsLocked()) {
        state_.services.dialogs.show(platform::Box::Information,
                                     "Die Persönlichkeiten Datenbank ist bereits geladen");
        return;
    }
    if (state_.services.dialogs.confirm(
            "Es wird nun die Persönlichkeiten Datenbank geladen.\rWollen Sie fortfahren?",
            {"Ja", "Nein"}) != 0)
        return;
    CloseAllChildren();
    if (state_.currentDatabase && state_.currentDatabase->IsModified())
        offerToSaveOldDatabase(false);
    const std::string path = state_.programDir() + "dat/personen.kdf";
    // When find gives no path, the constructed path is opened as it is.
    OpenDatabaseFile(state_.services.files.find(path).value_or(path));
}

void TF_Main::toggleAlignment() {
    state_.settings.einstellungen.memoalignment = !state_.settings.einstellungen.memoalignment;
    // Refreshing the commands lets the toolbar toggles show the new setting.
    RefreshCommands();
}

void TF_Main::toggleTextForm() {
    state_.settings.einstellungen.textform = !state_.settings.einstellungen.textform;
    RefreshCommands();
}

void TF_Main::toggleMethod() {
    NumerologyMethod& method = state_.settings.general.lebenszahl;
    // Only the two methods alternate; any other value becomes European.
    method = method == NumerologyMethod::European ? NumerologyMethod::American
                                                  : NumerologyMethod::European;
    RefreshCommands();
}

void TF_Main::arrangeIcons() {
    // Minimised windows line up along the bottom edge of the frame.
    int x = 0;
    // Windows are laid out in subWindowList order: two minimised 160-pixel windows land at x 0 and
    // x 160, bottoms on the viewport's bottom edge; others stay where they are.
    for (QMdiSubWindow* child : mdi_->subWindowList()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        child->move(x, mdi_->viewport()->height() - size.height());
        x += size.width();
    }
}

void TF_Main::showAbout() {
    TF_AboutBox about(state_.programDir(), this);
    about.exec();
}

void TF_Main::showSettings(int page) {
    // The settings dialog is created once; its calculation-change callback recomputes through the
    // same path as a person change.
    if (!settingsDialog_) {
        settingsDialog_ = new TF_Einstellung(state_, sound_, state_.services.dialogs, this);
        settingsDialog_->onCalculationSettingsChanged = [this] { CurrentPersonChanged(); };
    }
    // The background reloads only when the dialog was accepted and its background choice changed.
    if (settingsDialog_->execOnPage(page) && settingsDialog_->backgroundChanged())
        background_->reload();
    // The first step of OK is taken over even when a later one keeps the dialog open.
    RefreshCommands();
}

persons::ui::TF_DatenNeu* TF_Main::editor() {
    // The person editor is created on first use and reused afterwards; it is owned by this window.
    if (!editor_)
        editor_ = new persons::ui::TF_DatenNeu(state_, *this, state_.services.dialogs, this);
    return editor_;
}

} // namespace core::ui
