/*
 * Looks up curves by number in CurveTable and builds and tests CurveSet bitmasks. For example,
 * MakeCurveSet(true, false, true, false, false) gives 1 | 4 = 5.
 */
#include "Curves.h"

#include <stdexcept>
#include <string>

namespace biorhythm {

const Curve& CurveOf(int number) {
    if (number < 1 || number > CurveCount)
        throw std::out_of_range("biorhythm curve " + std::to_string(number));
    return CurveTable[static_cast<std::size_t>(number - 1)];
}

CurveSet MakeCurveSet(bool koerper, bool seele, bool geist, bool intuitiv, bool durchschnitt) {
    const bool shown[CurveCount] = {koerper, seele, geist, intuitiv, durchschnitt};
    CurveSet set = 0;
    for (const Curve& c : CurveTable)
        if (shown[c.number - 1])
            set |= c.bit();
    return set;
}

// Numbers out of range are rejected before CurveOf is called, so Contains returns false instead of
// throwing.
bool Contains(CurveSet set, int curve) {
    return curve >= 1 && curve <= CurveCount && (set & CurveOf(curve).bit()) != 0;
}

} // namespace biorhythm
