#pragma once
// Text modules of a test's own: written enciphered below "dat/" of a temporary program
// folder, so a window or report can be tested before (or without) the program's texts.
// Settings that read them must carry the key they were written with
// (settings.general.textschluessel = kdtest::FixtureKey).

#include "TempDir.h"
#include "TestKey.h"
#include "core/texts/TFileCrypt.h"

#include <string>
#include <string_view>

namespace kdtest {

// Writes `plain` (module markup with "\r\n" line ends) enciphered to
// <dir>/dat/<relative>, for instance "jahrmon/sie/pj7.txt"; returns the file's path.
inline std::string WriteFixtureText(const TempDir& dir, std::string_view relative,
                                    std::string_view plain,
                                    std::string_view key = FixtureKey) {
    return dir.write("dat/" + std::string(relative), texts::EncipherBytes(plain, key));
}

} // namespace kdtest
