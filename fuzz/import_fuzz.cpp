// The import text file: the bytes go through the import of the person database, as
// "Importieren…" and "kalidora-cli db import" read them. Every person an import keeps must
// have names the database can hold, and what it imported is saved and read back.

#include "Fakes.h"
#include "MemoryFiles.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kdfuzz::MemoryFiles files;
    files.contents["/p/import.txt"] = std::string(reinterpret_cast<const char*>(data), size);
    fakes::Dialogs dialogs;
    fakes::Progress progress;
    fakes::Clock clock;
    platform::Services services{dialogs, progress, clock, files};
    persons::TDatenbank database(services);
    try {
        database.Import("/p/import.txt");
    } catch (const platform::Error&) {
        return 0;
    }
    for (const persons::TPerson* p : database.Persons())
        if (!persons::NameFault(p->FirstName(), "").empty() ||
            !persons::NameFault(p->LastName(), "").empty())
            std::abort();
    database.SetFileName("/p/import.kdf");
    database.Save();
    persons::DecodeDatabaseFile(files.readAll("/p/import.kdf"), "import.kdf");
    return 0;
}
