#pragma once
// Numbers as the program shows them: rounded to whole numbers or to a number of decimals,
// with the decimal separator of the text's reader. Windows and printouts write the German
// decimal comma and round an exact half away from zero (56,25 gives "56,3"); texts that
// scripts read keep the form they always had, which they choose by the arguments.

#include <string>

namespace platform {

// Where an exact half between two neighbours goes.
enum class Halves {
    AwayFromZero, // 2.5 → 3, -2.5 → -3: what windows and printouts show
    ToEven        // 2.5 → 2, 3.5 → 4
};

// The German decimal separator of windows and printouts.
inline constexpr char DecimalComma = ',';

// The nearest whole number to `value`.
double RoundWhole(double value, Halves halves = Halves::AwayFromZero);

// `value` with `decimals` (0 … 9) decimals after `separator`, padded with blanks on the left
// to `width` characters. The digits are those of the value as it reads in decimals: 0.15,
// which a double holds a little below 0.15, counts as 0.15, so that its half is a half.
std::string DecimalText(double value, int decimals, char separator = DecimalComma, int width = 0,
                        Halves halves = Halves::AwayFromZero);

} // namespace platform
