#pragma once
// The persons of the database that the group target reads its group files against; the
// seed generator writes its group files from the same database.

#include "persons/TDatenbank.h"

namespace kdfuzz {

inline constexpr const char* GroupDatabaseName = "/p/personen.kdf";

inline void AddGroupPersons(persons::TDatenbank& database) {
    const char* const names[][3] = {{"Anna", "Berg", "ABE"},   {"Jörg", "Öhler", "JÖH"},
                                    {"Karl", "Lang", "KLA"},   {"Eva", "Roth", "ER "},
                                    {"Paul", "Sommer", "P01"}, {"Zoë", "Weiß", "ZWE"}};
    double birth = 20000.5;
    for (const auto& n : names)
        database.AddPerson(persons::TPerson(n[0], n[1], birth += 1000.0, n[2], persons::SexFemale));
}

} // namespace kdfuzz
