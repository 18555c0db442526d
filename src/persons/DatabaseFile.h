#pragma once
// The person database file (*.kdf) as bytes: reading and writing the records of the
// program's own format. A length byte 9 and the signature, a lock byte (not in the older
// format), the number of persons as signed 16-bit integer, then per person the first and
// the last name (a length byte and Windows-1252 characters), the birth as 64-bit IEEE
// double, the short sign as three characters and the sex as one byte; all little-endian.

#include "TPerson.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace persons {

inline constexpr const char* DatabaseSignature = "kdf980001";
// The older format, read but never written: it has no lock byte.
inline constexpr const char* OldDatabaseSignature = "kdf960012";
// The most persons a database file holds.
inline constexpr int MaxDatabasePersons = 16000;

// The persons of a database file in file order, and its lock byte.
struct DatabaseFileContents {
    std::deque<TPerson> persons; // a deque: the persons keep their addresses as it moves
    bool locked = false;
};

// Reads the bytes of the database file `fileName` (named in the messages). A file of
// another format, or a damaged one (shorter or longer than its count promises, a name
// longer than 32, a count outside 0 … 16000, a birth that is no date), is refused with
// EFVersionError. `progress` hears the fraction read after each person.
DatabaseFileContents DecodeDatabaseFile(std::string_view data, const std::string& fileName,
                                        const std::function<void(double)>& progress = {});

// The bytes of a database file holding `persons` in this order. `progress` hears the
// fraction written after each person.
std::string EncodeDatabaseFile(const std::vector<TPerson*>& persons, bool locked,
                               const std::function<void(double)>& progress = {});

} // namespace persons
