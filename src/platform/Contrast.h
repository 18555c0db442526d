#pragma once
// Contrast of text against its background, after the relative luminance of sRGB colours
// that the accessibility guidelines for the web define (WCAG 2). Text in a curve or status
// colour is drawn in a shade of that colour that reaches MinTextContrast against its
// background; the curves and fields themselves keep their colours.

#include "Canvas.h"

namespace platform {

// The least contrast of text against its background: 4.5 : 1, for text of normal size.
inline constexpr double MinTextContrast = 4.5;

// Relative luminance, 0 for black to 1 for white.
double RelativeLuminance(const Color& color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const Color& a, const Color& b);

// `ink` itself when it stands out from `background` by at least MinTextContrast; else
// the nearest shade of the same hue that does: darker on a light background, lighter on a
// dark one.
Color ReadableInk(const Color& ink, const Color& background);

// Black or white text on a field of `field`, whichever contrasts more.
Color TextOnField(const Color& field);

} // namespace platform
