#pragma once
// Divine-triangle texts of a test's own, in one text form of a temporary program folder:
// for every number 1 … 78 the temporary vibration "ts…" titled "Schwingung c/r" and its
// tarot text "te…" titled "Tarot c/r", named as the triangle names them. Each body names
// its title and the text form's word, so a test sees which file and form a report shows.

#include "FixtureTexts.h"
#include "numerology/DivineTriangle.h"
#include "numerology/TextLibrary.h"

#include <string>

namespace kdtest {

inline std::string VibrationTitle(numerology::NumberPair pair) {
    return "Schwingung " + numerology::ShortPairText(pair);
}
inline std::string TarotTitle(numerology::NumberPair pair) {
    return "Tarot " + numerology::ShortPairText(pair);
}

// Writes the texts into <dir>/dat/temporae/<form>/ and <dir>/dat/temporae/temtarot/<form>/.
inline void WriteTriangleTexts(const TempDir& dir, const std::string& form,
                               const std::string& word) {
    for (unsigned c = 1; c <= 78; ++c) {
        const numerology::NumberPair pair{c, numerology::Reduce(numerology::CrossSum(c))};
        const auto write = [&](const std::string& folder, const char* prefix,
                               const std::string& title) {
            WriteFixtureText(dir,
                             folder + "/" + form + "/" + numerology::PairFileName(prefix, pair),
                             "\\t1" + title + "\r\n" + title + " (" + word + ")\r\n");
        };
        write("temporae", "ts", VibrationTitle(pair));
        write("temporae/temtarot", "te", TarotTitle(pair));
    }
}

} // namespace kdtest
