/*
 * Keeps print margins inside a page and converts them to printer dots, using 64-bit arithmetic
 * throughout.
 */
#include "PrintMargins.h"

#include <algorithm>

namespace core {
namespace {

// Shrinks an opposite pair in proportion. For example, page 2075 and minExtent 502 give room 1573;
// a = b = 1000 becomes a = 786 and b = 1573 − 786 = 787, since b takes the rounding remainder.
void fitPair(int& a, int& b, int page, int minExtent) {
    a = std::max(a, 0);
    b = std::max(b, 0);
    const long long room = std::max(0LL, static_cast<long long>(page) - minExtent);
    const long long sum = static_cast<long long>(a) + b;
    if (sum <= room)
        return;
    a = static_cast<int>(a * room / sum);
    b = static_cast<int>(room - a);
}

} // namespace

Margins FitMarginsToPage(Margins margins, int width, int height, int minExtent) {
    fitPair(margins.left, margins.right, width, minExtent);
    fitPair(margins.top, margins.bottom, height, minExtent);
    return margins;
}

int MarginDots(int margin, int dpi, int limit) {
    const long long dots = static_cast<long long>(margin) * dpi / MarginUnitsPerInch;
    // Using max(limit, 0) keeps clamp's low bound below its high bound. For example, 251 units at
    // 600 dpi give 600 dots.
    return static_cast<int>(std::clamp(dots, 0LL, static_cast<long long>(std::max(limit, 0))));
}

} // namespace core
