// Numbers as windows, printouts and the tool show them: one rule of rounding and one of the
// decimal separator for all of them.

#include "platform/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using platform::Halves;

TEST(RoundWhole, HalvesGoAwayFromZeroOrToTheEvenNeighbour) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        double awayFromZero;
        double toEven;
    } cases[] = {
        {0.5, 1, 0},
        {1.5, 2, 2},
        {2.5, 3, 2},
        {-0.5, -1, -0},
        {-2.5, -3, -2},
        {98.5, 99, 98},
        {0.4999, 0, 0},
        {0.5001, 1, 1},
        {-0.5001, -1, -1},
        {94.50008, 95, 95},
        {-9.5056, -10, -10},
        {-100, -100, -100},
        // Whole numbers beyond the reach of a 64-bit integer, and the infinities.
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
        {-1e300, -1e300, -1e300},
        {Infinity, Infinity, Infinity},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::RoundWhole(c.value), c.awayFromZero) << c.value;
        EXPECT_EQ(platform::RoundWhole(c.value, Halves::ToEven), c.toEven) << c.value;
    }
    EXPECT_TRUE(std::isnan(platform::RoundWhole(std::numeric_limits<double>::quiet_NaN())));
}

TEST(DecimalText, RoundsTheDecimalValueAndWritesTheChosenSeparator) {
    const struct {
        double value;
        int decimals;
        char separator;
        int width;
        Halves halves;
        const char* shown;
    } cases[] = {
        // Windows and printouts: the decimal comma, halves away from zero.
        {56.25, 1, ',', 0, Halves::AwayFromZero, "56,3"},
        {200.0 / 3, 1, ',', 0, Halves::AwayFromZero, "66,7"},
        {91.25, 1, ',', 8, Halves::AwayFromZero, "    91,3"},
        {56.515, 2, ',', 0, Halves::AwayFromZero, "56,52"}, // a double a little below
        {12.345, 2, ',', 0, Halves::AwayFromZero, "12,35"},
        {0.125, 2, ',', 0, Halves::AwayFromZero, "0,13"},
        {99.95, 1, ',', 6, Halves::AwayFromZero, " 100,0"},
        {-0.25, 1, ',', 0, Halves::AwayFromZero, "-0,3"},
        {-0.04, 1, ',', 6, Halves::AwayFromZero, "   0,0"}, // no negative zero
        {62.5, 0, ',', 0, Halves::AwayFromZero, "63"},
        {37.5 - 1e-12, 0, ',', 0, Halves::AwayFromZero, "38"},
        {37.49, 0, ',', 0, Halves::AwayFromZero, "37"},
        {-57, 0, ',', 4, Halves::AwayFromZero, " -57"},
        {1234.5, 1, ',', 3, Halves::AwayFromZero, "1234,5"}, // a narrow width never cuts
        // The tool's forms: a decimal point; the group analysis' pairs halves to even.
        {91.25, 1, '.', 0, Halves::AwayFromZero, "91.3"},
        {85.25, 1, '.', 6, Halves::AwayFromZero, "  85.3"},
        {62.5, 0, ',', 0, Halves::ToEven, "62"},
        {87.5, 0, ',', 0, Halves::ToEven, "88"},
        {0.125, 2, '.', 0, Halves::ToEven, "0.12"},
        // Beyond exact counting the digits are printf's.
        {1e12, 1, ',', 0, Halves::AwayFromZero, "1000000000000,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DecimalText(c.value, c.decimals, c.separator, c.width, c.halves),
                  c.shown)
            << c.value << " decimals " << c.decimals << " width " << c.width;
}
