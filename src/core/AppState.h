#pragma once
// The application state every window reads: the open person database, the current
// person, partner and group, the settings and the recently used databases.

#include "Settings.h"
#include "persons/TDatenbank.h"
#include "persons/TGruppe.h"
#include "persons/THistoryList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct AppState {
    explicit AppState(platform::Services& platformServices) : services(platformServices) {}

    platform::Services& services;
    Settings settings;
    persons::THistoryList history;
    std::unique_ptr<persons::TDatenbank> currentDatabase;
    // An owned copy; it need not exist in the database.
    std::optional<persons::TPerson> currentPerson;
    // References into currentDatabase.
    persons::TPerson* currentPartner = nullptr;
    persons::TGruppe currentGroup;

    std::string programDir() const { return services.files.programDir(); }
    std::string settingsPath() const { return services.files.settingsDir() + SettingsFileName; }
    // "/sie" or "/du": the folder part that chooses the formal or the familiar texts.
    std::string textFormTag() const { return TextFormTag(settings); }
    // A database is in use when it is modified, has a file name or holds a person.
    bool databaseInUse() const { return currentDatabase && currentDatabase->InUse(); }
    // The file of the open database; empty when none is open or it has no name yet.
    std::string databaseFileName() const {
        return currentDatabase ? currentDatabase->FileName() : std::string();
    }
};

// "Vorname Nachname, TT.MM.JJJJ" of a person, or `nobody` when there is none.
std::string PersonPanelText(const persons::TPerson* person, const std::string& nobody,
                            char dateSeparator = '.');

} // namespace core
