/*
 * Keeps a group's members as pointers to persons of the open database and writes or reads them as
 * a binary group file. The file holds a length byte and the database's file name in Windows-1252,
 * then a 16-bit little-endian member count, then three bytes per member for its short sign. A
 * group file is thus bound to one database by name, and Load finds each member again by short sign
 * through FindAllByShortSign.
 */
#include "TGruppe.h"

#include "DatabaseErrors.h"
#include "platform/Cp1252.h"

#include <algorithm>

namespace persons {

bool TGruppe::Contains(const TPerson* person) const {
    return std::find(members_.begin(), members_.end(), person) != members_.end();
}

void TGruppe::Add(TPerson* person) {
    members_.push_back(person);
}

void TGruppe::Delete(int index) {
    if (index >= 0 && index < Count())
        members_.erase(members_.begin() + index);
}

void TGruppe::Save(const TDatenbank& database, platform::Files& files) const {
    // Cut to 255 bytes so that its length fits the single length byte written in front of it.
    const std::string name = platform::cp1252::fromUtf8(database.FileName()).substr(0, 255);
    std::string out;
    out.push_back(static_cast<char>(name.size()));
    out += name;
    const auto count = static_cast<std::uint16_t>(members_.size());
    // Low byte first: two members give the bytes 0x02, 0x00. A database "a.kdf" with two members
    // gives a file of 1 + 5 + 2 + 6 = 14 bytes.
    out.push_back(static_cast<char>(count & 0xFF));
    out.push_back(static_cast<char>(count >> 8));
    for (const TPerson* p : members_)
        out += platform::cp1252::fromUtf8(NormalizedShortSign(p->ShortSign()));
    files.writeAtomically(fileName_, out);
}

void TGruppe::Load(TDatenbank& database, platform::Files& files, platform::Dialogs& dialogs) {
    const std::string data = files.readAll(fileName_);
    const auto damaged = [&] {
        return EFVersionError("Die Gruppendatei " + fileName_ + " ist beschädigt.");
    };
    if (data.empty())
        throw damaged();
    const std::size_t nameLength = static_cast<unsigned char>(data[0]);
    // The length byte, the name and the two count bytes must all be there before the count can be
    // read.
    if (data.size() < 1 + nameLength + 2)
        throw damaged();
    const std::string storedName = platform::cp1252::toUtf8(data.substr(1, nameLength));
    // Compared exactly with the open database's file name; on a mismatch the group stays as it is
    // and nothing is thrown.
    if (storedName != database.FileName()) {
        dialogs.show(platform::Box::Warning, "Um diese Gruppe zu laden, muss die Datenbank\r\n" +
                                                 storedName + "\r\n" + " geladen sein!");
        return;
    }
    std::size_t pos = 1 + nameLength;
    // Read back as a signed 16-bit value, so the bytes 0xFF, 0xFF give -1, which is refused as
    // damaged below.
    const auto count = static_cast<std::int16_t>(static_cast<unsigned char>(data[pos]) |
                                                 (static_cast<unsigned char>(data[pos + 1]) << 8));
    pos += 2;
    if (count < 0 || data.size() < pos + 3 * static_cast<std::size_t>(count))
        throw damaged();
    for (int i = 0; i < count; ++i, pos += 3) {
        const std::string sign = platform::cp1252::toUtf8(data.substr(pos, 3));
        const std::vector<TPerson*> found = database.FindAllByShortSign(sign);
        if (found.size() != 1) {
            // A sign that several persons carry (a database of another program) names none
            // of them for sure: none is added rather than the first.
            dialogs.show(platform::Box::Warning,
                         "Gespeicherte Person mit Kurzzeichen " + sign + "\r\n" +
                             (found.empty() ? std::string("nicht mehr in der Datenbank!")
                                            : "in der Datenbank nicht eindeutig (" +
                                                  std::to_string(found.size()) + " Personen)!") +
                             "\r\n" + "Person wird der Gruppe nicht hinzugefügt.");
            continue;
        }
        TPerson* person = found.front();
        // A member listed twice, or beyond the limit, would break what the group promises.
        if (!Contains(person) && Count() < MaxMembers)
            members_.push_back(person);
    }
}

} // namespace persons
