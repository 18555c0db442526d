#pragma once
// Text modules of a test's own: written enciphered below "dat/" of a temporary program
// folder, so a window or report can be tested before (or without) the program's texts.
// Settings that read them must carry the key they were written with
// (settings.general.textschluessel = kdtest::FixtureKey).

#include "TempDir.h"
#include "TestKey.h"
#include "texts/DataFiles.h"

#include <string>
#include <string_view>

namespace kdtest {

// Writes the UTF-8 module source `source` to <dir>/dat/<relative> (for instance
// "jahrmon/sie/pje.txt") as the build writes the program's texts: Windows-1252 with CR LF
// line ends, enciphered with `key`. Returns the file's path.
inline std::string WriteFixtureText(const TempDir& dir, std::string_view relative,
                                    std::string_view source, std::string_view key = FixtureKey) {
    const std::string name(relative);
    return dir.write("dat/" + name,
                     texts::EncodeSourceText(texts::CanonicalSourceText(source), name, key));
}

} // namespace kdtest
