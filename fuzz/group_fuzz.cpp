// The group file (*.grp): the bytes go through the group reader against a database of a
// few persons whose file name the seeds carry.

#include "Fakes.h"
#include "FuzzPersons.h"
#include "MemoryFiles.h"
#include "persons/TGruppe.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kdfuzz::MemoryFiles files;
    files.contents["/p/gruppe.grp"] = std::string(reinterpret_cast<const char*>(data), size);
    fakes::Services fake;
    platform::Services services{fake.dialogs, fake.progress, fake.clock, files};
    persons::TDatenbank database(services);
    database.SetFileName(kdfuzz::GroupDatabaseName);
    kdfuzz::AddGroupPersons(database);
    persons::TGruppe group;
    group.SetFileName("/p/gruppe.grp");
    try {
        group.Load(database, files, fake.dialogs);
    } catch (const platform::Error&) {
        return 0;
    }
    if (group.Count() > persons::TGruppe::MaxMembers)
        std::abort();
    for (const persons::TPerson* member : group.Members())
        if (database.IndexOf(member) < 0)
            std::abort();
    return 0;
}
