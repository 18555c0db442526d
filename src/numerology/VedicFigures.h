#pragma once
// The figures of the Vedic square: each digit 1 to 9 has a closed polygon and a few inner
// line paths on a grid of 8 × 8 points, and a fill colour. The figure of a number is the
// figures of its digits drawn one over the other, so the digit drawn last stays on top.

#include "platform/Canvas.h"

#include <string_view>
#include <vector>

namespace numerology {

struct GridPoint {
    int x = 0; // to the right
    int y = 0; // downwards
    bool operator==(const GridPoint&) const = default;
};

struct DigitFigure {
    platform::Color fill;
    std::vector<GridPoint> polygon;
    std::vector<std::vector<GridPoint>> paths;
};

// The figure of a digit 1 … 9; nullptr for 0 and anything else (0 draws nothing).
const DigitFigure* FigureOfDigit(int digit);

// How a square is laid onto a canvas. The square is `side` pixels wide; a grid step is
// side / 9 pixels and the grid point (0, 0) lies at `origin` inside the square. Each pixel
// of the square becomes `scaleNumerator` / `scaleDenominator` device units, and the
// square's corner lands at `topLeft` on the canvas.
struct VedicLayout {
    int side = 0;
    platform::Point origin;
    platform::Point topLeft;
    int scaleNumerator = 1;
    int scaleDenominator = 1;
};

// Draws a white square and on it the figures of the digits of `digits` (other characters
// are skipped), first to last when `forward`, else last to first: filled polygons in the
// digit's colour with a black outline when `filled`, else the outlines alone; then the
// inner paths in black.
void DrawVedicSquare(platform::Canvas& canvas, std::string_view digits, const VedicLayout& layout,
                     bool filled, bool forward);

} // namespace numerology
