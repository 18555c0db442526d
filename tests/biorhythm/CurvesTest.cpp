/*
 * Pins down the curve table and the curve sets built from it. The first test fetches each of the
 * five curves by number through CurveOf and compares every property with a literal row, then
 * checks that numbers outside 1 to 5 throw. The second builds sets from five flags with
 * MakeCurveSet and reads each curve back with Contains.
 */
#include "biorhythm/Curves.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace biorhythm;
using platform::BrushStyle;
using platform::Color;

TEST(Curves, TableHoldsNamesPeriodsLettersAndDrawingStyles) {
    const struct {
        int number;
        std::string name;
        int period;
        char letter;
        Color color;
        std::vector<int> dashes;
        BrushStyle brush;
        // One bit per curve, 1 << (number - 1): curve 4 gives 8 and curve 5 gives 16.
        CurveSet bit;
    } expected[] = {
        {1, "Körper", 23, 'k', {0, 0, 0}, {}, BrushStyle::Solid, 1},
        {2, "Seele", 28, 's', {255, 0, 0}, {6, 4}, BrushStyle::BackwardDiagonal, 2},
        {3, "Geist", 33, 'g', {255, 255, 0}, {2, 2}, BrushStyle::DiagonalCross, 4},
        {4, "Intuitiv", 38, 'f', {0, 128, 0}, {12, 8}, BrushStyle::Horizontal, 8},
        {5, "Durchschnitt", 0, '\0', {0, 0, 255}, {2, 10}, BrushStyle::ForwardDiagonal, 16},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const Curve& c = CurveOf(e.number);
        // CurveOf hands out the table entry itself, the one at index number minus one, not a copy.
        EXPECT_EQ(&c, &CurveTable[e.number - 1]);
        EXPECT_EQ(c.number, e.number);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.period, e.period);
        EXPECT_EQ(c.letter, e.letter);
        EXPECT_EQ(c.color, e.color);
        EXPECT_EQ(c.dashes(), e.dashes);
        EXPECT_EQ(c.brush, e.brush);
        EXPECT_EQ(c.bit(), e.bit);
    }
    // The bio-day period is the common period of the first two cycles.
    EXPECT_EQ(CurveOf(Koerper).period * CurveOf(Seele).period, 644);
    // 0 and 6 are the nearest numbers on either side of the five curves.
    EXPECT_THROW(CurveOf(0), std::out_of_range);
    EXPECT_THROW(CurveOf(6), std::out_of_range);
}

TEST(Curves, CurveSetPacksOneBitPerCurve) {
    const struct {
        bool k, s, g, i, d;
        CurveSet set;
    } cases[] = {
        {false, false, false, false, false, 0}, {true, false, false, false, false, 1},
        {false, true, false, false, false, 2},  {false, false, true, false, false, 4},
        {false, false, false, true, false, 8},  {false, false, false, false, true, 16},
        {true, false, true, false, true, 21},   {true, true, true, true, true, AllCurves},
    };
    // The row with 21 shows the packing: 1 + 4 + 16 for the first, third and fifth flag, so
    // Contains must report curves 1, 3 and 5 and no others.
    for (const auto& c : cases) {
        const CurveSet set = MakeCurveSet(c.k, c.s, c.g, c.i, c.d);
        EXPECT_EQ(set, c.set);
        const bool shown[] = {c.k, c.s, c.g, c.i, c.d};
        for (int curve = 1; curve <= CurveCount; ++curve)
            EXPECT_EQ(Contains(set, curve), shown[curve - 1]) << int(set) << " " << curve;
    }
    // All five bits set: 1 + 2 + 4 + 8 + 16 = 31.
    EXPECT_EQ(AllCurves, 31);
    EXPECT_FALSE(Contains(AllCurves, 0));
    EXPECT_FALSE(Contains(AllCurves, 6));
}
