/*
 * Derives the main window's command enabling from the application state and builds the window
 * title and the "short|long" hints of the toolbar toggles. ComputeEnabling reads three facts of
 * the state: whether a database is open, whether it is in use, and whether a person is current.
 */
#include "Commands.h"

#include "AppState.h"

namespace core {

CommandEnabling ComputeEnabling(const AppState& state, bool printableWindowOpen) {
    CommandEnabling e;
    const bool database = state.currentDatabase != nullptr;
    const bool inUse = state.databaseInUse();
    e.editPersons = inUse;
    e.import = database;
    // The analysis commands need a current person and an open database. Without a current person
    // they stay false, while partner, group and the person button follow the open database alone.
    if (state.currentPerson && database) {
        e.analysisMenus = true;
        e.partnerAndGroup = true;
        e.personButton = true;
        e.analysisButtons = true;
        e.test2AndSingleTests = true;
    } else {
        e.partnerAndGroup = database;
        e.personButton = database;
    }
    e.print = printableWindowOpen;
    e.personalities = inUse;
    return e;
}

std::string AlignmentHint(bool justified) {
    return std::string("Textausrichtung|") + (justified ? "Blocksatz" : "Linksbündig");
}

std::string TextFormHint(bool formal) {
    return std::string("Textform|") + (formal ? "Sie Form" : "Du Form");
}

std::string MainWindowTitle(const AppState& state) {
    const persons::TDatenbank* database = state.currentDatabase.get();
    if (!database || database->FileName().empty())
        return "KALIDORA 98";
    const std::string& path = database->FileName();
    // When the path has no '/', npos + 1 wraps to 0 and the whole name is kept. For example,
    // "/data/kunden.kdf" gives "kunden.kdf".
    std::string title = path.substr(path.find_last_of('/') + 1);
    if (!database->IsChangeable())
        title += " (schreibgeschützt)";
    return title + " – KALIDORA 98";
}

std::string MethodHint(bool european) {
    return std::string("Numerologische Berechnungsmethode|") +
           (european ? "Europäisch" : "Amerikanisch");
}

std::string TextPropertiesHint(const std::string& fontName, int fontSize) {
    return "Texteigenschaften|" + fontName + ", " + std::to_string(fontSize);
}

} // namespace core
