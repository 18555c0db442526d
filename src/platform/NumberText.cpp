#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Values whose count of billionths still fits a 64-bit integer.
constexpr double ExactLimit = 9.0e9;
constexpr int MostDecimals = 9;

long long PowerOfTen(int exponent) {
    long long p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// `value` × 10^decimals rounded to a whole number, counted from the value's billionths so
// that the decimal digits decide, not the binary ones.
long long ShownUnits(double value, int decimals, Halves halves) {
    const long long billionths = std::llround(value * 1e9);
    const long long divisor = PowerOfTen(MostDecimals - decimals);
    long long shown = billionths / divisor;
    const long long rest = std::llabs(billionths % divisor);
    const bool half = rest * 2 == divisor;
    const bool up = rest * 2 > divisor ||
                    (half && (halves == Halves::AwayFromZero || std::llabs(shown) % 2 != 0));
    if (up && divisor > 1)
        shown += billionths < 0 ? -1 : 1;
    return shown;
}

} // namespace

double RoundWhole(double value, Halves halves) {
    // std::nearbyint rounds halves to even in the default rounding mode, which the program
    // never changes.
    return halves == Halves::AwayFromZero ? std::round(value) : std::nearbyint(value);
}

std::string DecimalText(double value, int decimals, char separator, int width, Halves halves) {
    decimals = std::clamp(decimals, 0, MostDecimals);
    width = std::clamp(width, 0, 64);
    std::string text;
    if (!std::isfinite(value) || std::fabs(value) >= ExactLimit) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
        std::replace(text.begin(), text.end(), '.', separator);
    } else {
        const long long shown = ShownUnits(value, decimals, halves);
        const long long unit = PowerOfTen(decimals);
        const long long magnitude = std::llabs(shown);
        text = (shown < 0 ? "-" : "") + std::to_string(magnitude / unit);
        if (decimals > 0) {
            const std::string fraction = std::to_string(magnitude % unit);
            text += separator + std::string(decimals - fraction.size(), '0') + fraction;
        }
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace platform
