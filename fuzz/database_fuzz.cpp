// The person database file (*.kdf): the bytes go through the reader of the program. A file
// the reader takes must come out of the writer as one that reads back to the same persons.

#include "persons/DatabaseFile.h"
#include "platform/Errors.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    persons::DatabaseFileContents contents;
    try {
        contents = persons::DecodeDatabaseFile(bytes, "fuzz.kdf");
    } catch (const platform::Error&) {
        return 0;
    }
    std::vector<persons::TPerson*> list;
    for (persons::TPerson& p : contents.persons)
        list.push_back(&p);
    const std::string written = persons::EncodeDatabaseFile(list, contents.locked);
    persons::DatabaseFileContents again = persons::DecodeDatabaseFile(written, "fuzz.kdf");
    std::vector<persons::TPerson*> reread;
    for (persons::TPerson& p : again.persons)
        reread.push_back(&p);
    if (again.persons.size() != contents.persons.size() || again.locked != contents.locked ||
        persons::EncodeDatabaseFile(reread, again.locked) != written)
        std::abort();
    for (std::size_t i = 0; i < again.persons.size(); ++i)
        if (!again.persons[i].SameAs(contents.persons[i]) ||
            again.persons[i].ShortSign() != contents.persons[i].ShortSign())
            std::abort();
    return 0;
}
