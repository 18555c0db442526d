#include "Commands.h"

#include "AppState.h"

namespace core {

CommandEnabling ComputeEnabling(const AppState& state, bool printableWindowOpen) {
    CommandEnabling e;
    const bool database = state.currentDatabase != nullptr;
    const bool inUse = state.databaseInUse();
    e.editPersons = inUse;
    e.import = database;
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

std::string MethodHint(bool european) {
    return std::string("Numerologische Berechnungsmethode|") +
           (european ? "Europäisch" : "Amerikanisch");
}

std::string TextPropertiesHint(const std::string& fontName, int fontSize) {
    return "Texteigenschaften|" + fontName + ", " + std::to_string(fontSize);
}

} // namespace core
