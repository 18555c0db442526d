#pragma once
// The source of the built-in personalities database: a UTF-8 text with one person per
// line, "Vorname;Nachname;TT.MM.JJJJ;hh:mm;m|w" (the time may be empty) after a header
// line. The build turns it into the locked database dat/personen.kdf.

#include "TPerson.h"

#include <string_view>
#include <vector>

namespace persons {

// Reads the list; a line that is not of this form is refused with its line number.
std::vector<TPerson> ReadPersonalitiesList(std::string_view text);

} // namespace persons
