#pragma once
// The four print margins ([Drucker] left, right, top, bottom) against the page they are
// printed on. Margins are stored in 1/251 inch (251, not 254). Between two opposite
// margins at least MinTextExtent stays free for the text: a narrower column holds hardly
// thirty characters of the 10-point print font, so that justified lines fall apart into
// single words (and a line breaker has nothing left to break into), and a lower one no
// longer takes a heading together with its first lines.

#include <algorithm>

namespace core {

inline constexpr int MarginUnitsPerInch = 251;
// Two inches, about 5 cm.
inline constexpr int MinTextExtent = 2 * MarginUnitsPerInch;
// An A4 sheet (210 × 297 mm) in margin units: the page the margins of the settings file
// are kept to.
inline constexpr int A4Width = 2075;
inline constexpr int A4Height = 2935;

struct Margins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const Margins&) const = default;
};

// The margins on a page of `width` × `height`, everything in one unit (margin units or
// dots): a negative margin becomes 0, and two opposite margins that leave less than
// `minExtent` between them shrink in proportion until exactly that much is left (to 0 on a
// page not larger than `minExtent`).
Margins FitMarginsToPage(Margins margins, int width, int height, int minExtent);

// A margin in dots at `dpi` dots per inch, computed in 64 bits so that no stored value
// overflows; never below 0 nor above `limit`.
int MarginDots(int margin, int dpi, int limit);

// The spacings ([Drucker] zeilenabstand, absatzabstand, titelabstand) are percentages of
// the text height. They are kept to 0 … MaxSpacingPercent: a negative one would run the
// text backwards up the page, and a huge one overflows once multiplied by a text height.
inline constexpr int MaxSpacingPercent = 1000;
inline int KeepSpacing(int percent) {
    return std::clamp(percent, 0, MaxSpacingPercent);
}

// The print font's size ([Drucker] fontsize) in points, kept to MinFontPoints …
// MaxFontPoints: a smaller one cannot be read on paper, a larger one leaves only a few
// words to a line, and an extreme one overflows the layout's arithmetic or prints
// thousands of pages.
inline constexpr int MinFontPoints = 6;
inline constexpr int MaxFontPoints = 72;
inline int KeepFontSize(int points) {
    return std::clamp(points, MinFontPoints, MaxFontPoints);
}

} // namespace core
