#pragma once
// The five biorhythm curves: the four cycles and their average. A curve's number (1 to 5)
// is its index in every table and chart of the biorhythm windows; its colour, dash pattern
// and brush style are fixed and shared by all of them.

#include "platform/Canvas.h"

#include <array>
#include <cstdint>
#include <vector>

namespace biorhythm {

enum CurveNumber : int { Koerper = 1, Seele = 2, Geist = 3, Intuitiv = 4, Durchschnitt = 5 };

inline constexpr int CurveCount = 5;
// The curves 1 to 4 are cycles with a period; curve 5 is their average.
inline constexpr int CycleCount = 4;

// The curves a chart shows, one bit per curve: 1 Körper, 2 Seele, 4 Geist, 8 Intuitiv,
// 16 Durchschnitt.
using CurveSet = std::uint8_t;
inline constexpr CurveSet AllCurves = 31;

struct Curve {
    int number;
    const char* name;           // "Körper", "Seele", …
    int period;                 // length of the cycle in days; 0 for the average
    char letter;                // first letter of its harmony text files; '\0' for the average
    platform::Color color;      // on screen and in coloured bars
    int dashOn;                 // printed lines: pixels drawn, then …
    int dashOff;                // … pixels left out; both 0 for a solid line
    platform::BrushStyle brush; // patterned bars

    constexpr CurveSet bit() const { return static_cast<CurveSet>(1u << (number - 1)); }
    // The dash pattern as platform::Pen takes it (empty for a solid line).
    std::vector<int> dashes() const {
        return dashOn == 0 ? std::vector<int>{} : std::vector<int>{dashOn, dashOff};
    }
};

inline constexpr std::array<Curve, CurveCount> CurveTable = {{
    {Koerper, "Körper", 23, 'k', {0, 0, 0}, 0, 0, platform::BrushStyle::Solid},
    {Seele, "Seele", 28, 's', {255, 0, 0}, 6, 4, platform::BrushStyle::BackwardDiagonal},
    {Geist, "Geist", 33, 'g', {255, 255, 0}, 2, 2, platform::BrushStyle::DiagonalCross},
    {Intuitiv, "Intuitiv", 38, 'f', {0, 128, 0}, 12, 8, platform::BrushStyle::Horizontal},
    {Durchschnitt,
     "Durchschnitt",
     0,
     '\0',
     {0, 0, 255},
     2,
     10,
     platform::BrushStyle::ForwardDiagonal},
}};

// The entry of curve 1 to 5; throws std::out_of_range for any other number.
const Curve& CurveOf(int number);

CurveSet MakeCurveSet(bool koerper, bool seele, bool geist, bool intuitiv, bool durchschnitt);
bool Contains(CurveSet set, int curve);

} // namespace biorhythm
