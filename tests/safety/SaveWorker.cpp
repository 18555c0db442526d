// A program that saves one file the way KALIDORA 98 does, for the crash-safety tests,
// which kill it at chosen moments of its save:
//   save_worker db  FILE VERSION        sorts the database FILE by short sign (VERSION 0) or
//                                       by birth date (1) and saves it
//   save_worker ini FILE VERSION        reads the settings file FILE and writes it back with
//                                       some settings that depend on VERSION
//   save_worker grp FILE VERSION DB     saves the group file FILE of the first (VERSION 0)
//                                       or the second (1) 25 persons of the database DB
//   save_worker hold FILE              opens the database FILE for writing and keeps it open
//                                       until it is killed
// When everything before the save is done (the database loaded, the settings read), it
// writes the byte "R" to standard output; then it saves, writes "D" and ends with exit
// code 0.
// A failure ends it with its message on standard error and exit code 2.

#include "Fakes.h"
#include "core/Settings.h"
#include "persons/TDatenbank.h"
#include "persons/TGruppe.h"
#include "platform/IniFile.h"

#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void tell(char byte) {
    if (::write(1, &byte, 1) != 1)
        throw std::runtime_error("Standardausgabe nicht beschreibbar");
}

void ready() {
    tell('R');
}

void saveDatabase(fakes::Services& services, const std::string& file, int version) {
    persons::TDatenbank db(services);
    db.SetFileName(file);
    db.Load();
    ready();
    db.Sort(version == 0 ? persons::SortKey::ShortSign : persons::SortKey::BirthDate);
    db.Save();
}

void holdDatabase(fakes::Services& services, const std::string& file) {
    persons::TDatenbank db(services);
    db.SetFileName(file);
    db.Load();
    ready();
    for (;;)
        ::pause();
}

void saveSettings(fakes::Services& services, const std::string& file, int version) {
    platform::IniFile ini(services.files, file);
    core::Settings settings = core::ReadSettings(ini, {});
    settings.general.lebenszahl = static_cast<core::NumerologyMethod>(version);
    settings.general.first = version == 0;
    settings.einstellungen.textform = version == 0;
    settings.drucker.fontname = version == 0 ? "Arial" : "Liberation Serif";
    core::WriteSettings(ini, settings);
    ready();
    ini.flush();
}

void saveGroup(fakes::Services& services, const std::string& file, int version,
               const std::string& databaseFile) {
    persons::TDatenbank db(services);
    db.SetFileName(databaseFile);
    db.Load(persons::Access::ReadOnly);
    persons::TGruppe group;
    group.SetFileName(file);
    for (int i = 0; i < persons::TGruppe::MaxMembers; ++i)
        group.Add(&db.Person(version * persons::TGruppe::MaxMembers + i));
    ready();
    group.Save(db, services.files);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || (args[0] != "hold" && args.size() < 3)) {
        std::cerr << "Aufruf: save_worker db|ini|grp DATEI VERSION [DATENBANK] | hold DATEI\n";
        return 2;
    }
    fakes::Services services;
    try {
        if (args[0] == "hold")
            holdDatabase(services, args[1]);
        const int version = std::stoi(args[2]);
        if (args[0] == "db")
            saveDatabase(services, args[1], version);
        else if (args[0] == "ini")
            saveSettings(services, args[1], version);
        else if (args[0] == "grp" && args.size() == 4)
            saveGroup(services, args[1], version, args[3]);
        else
            throw std::runtime_error("Unbekannte Art: " + args[0]);
        tell('D');
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    return 0;
}
