#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `color` moved toward `target` by `amount` (0 … 1), each channel alike, so that the hue
// stays.
Color Towards(const Color& color, const Color& target, double amount) {
    const auto mix = [amount](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
    };
    return {mix(color.r, target.r), mix(color.g, target.g), mix(color.b, target.b)};
}

} // namespace

double RelativeLuminance(const Color& color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableInk(const Color& ink, const Color& background) {
    if (ContrastRatio(ink, background) >= MinTextContrast)
        return ink;
    // Black reaches 4.5 : 1 on every background lighter than a middle grey, white on every
    // darker one; the smallest step toward it that is enough keeps most of the colour.
    const Color black{0, 0, 0}, white{255, 255, 255};
    const Color target =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    for (int step = 1; step < 100; ++step) {
        const Color shade = Towards(ink, target, step / 100.0);
        if (ContrastRatio(shade, background) >= MinTextContrast)
            return shade;
    }
    return target;
}

Color TextOnField(const Color& field) {
    const Color black{0, 0, 0}, white{255, 255, 255};
    return ContrastRatio(black, field) >= ContrastRatio(white, field) ? black : white;
}

} // namespace platform
