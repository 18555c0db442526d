/*
 * Draws the Vedic square of a digit string. A fixed table holds, for each digit 1 to 9, a fill
 * colour, a closed polygon and inner line paths on the 8 × 8 grid. Placement turns grid points
 * into canvas points through the layout's origin, grid step and scale. DrawVedicSquare first
 * clears the square to white, then passes each digit character through FigureOfDigit and
 * drawFigure, so characters without a figure are skipped and later figures cover earlier ones.
 */
#include "VedicFigures.h"

#include <algorithm>
#include <array>

namespace numerology {
namespace {

using Path = std::vector<GridPoint>;

// Built once on first call and returned by reference; entry k belongs to digit k + 1, which is why
// FigureOfDigit subtracts 1 after its range check.
const std::array<DigitFigure, 9>& figures() {
    // The digits 1 to 9 in order: fill colour, polygon, inner line paths.
    // clang-format off
    static const std::array<DigitFigure, 9> table = {{
        {{128, 0, 0},     Path{{0, 0}, {1, 4}, {3, 6}, {7, 7}, {6, 3}, {4, 1}},
         {Path{{0, 0}, {7, 7}},
          Path{{1, 4}, {4, 1}, {3, 6}, {6, 3}, {1, 4}}}},
        {{0, 128, 0},     Path{{0, 1}, {6, 7}, {7, 6}, {1, 0}},
         {Path{{0, 1}, {4, 3}, {6, 7}},
          Path{{7, 6}, {3, 4}, {1, 0}},
          Path{{3, 4}, {4, 3}}}},
        {{128, 0, 128},   Path{{0, 2}, {2, 3}, {1, 5}, {2, 6}, {4, 5}, {5, 7},
                               {7, 5}, {5, 4}, {6, 2}, {5, 1}, {3, 2}, {2, 0}},
         {Path{{1, 5}, {5, 1}, {2, 6}, {6, 2}, {1, 5}},
          Path{{2, 3}, {4, 5}, {3, 2}, {5, 4}, {2, 3}},
          Path{{0, 2}, {3, 2}, {2, 3}, {2, 0}},
          Path{{5, 7}, {5, 4}, {4, 5}, {7, 5}}}},
        {{0, 0, 255},     Path{{1, 1}, {0, 3}, {4, 7}, {6, 6}, {7, 4}, {3, 0}},
         {Path{{0, 3}, {3, 0}, {4, 7}, {7, 4}, {0, 3}},
          Path{{1, 1}, {6, 6}}}},
        {{255, 255, 0},   Path{{0, 4}, {1, 6}, {3, 7}, {7, 3}, {6, 1}, {4, 0}},
         {Path{{0, 4}, {3, 7}, {4, 0}, {7, 3}, {0, 4}},
          Path{{1, 6}, {6, 1}}}},
        {{0, 255, 255},   Path{{0, 5}, {2, 7}, {3, 5}, {5, 6}, {6, 5}, {5, 3},
                               {7, 2}, {5, 0}, {4, 2}, {2, 1}, {1, 2}, {2, 4}},
         {Path{{1, 2}, {5, 6}, {2, 1}, {6, 5}, {1, 2}},
          Path{{2, 4}, {4, 2}, {3, 5}, {5, 3}, {2, 4}},
          Path{{0, 5}, {3, 5}, {2, 4}, {2, 7}},
          Path{{5, 0}, {5, 3}, {4, 2}, {7, 2}}}},
        {{0, 255, 0},     Path{{0, 6}, {6, 0}, {7, 1}, {1, 7}},
         {Path{{0, 6}, {4, 4}, {6, 0}},
          Path{{7, 1}, {3, 3}, {1, 7}},
          Path{{3, 3}, {4, 4}}}},
        {{128, 128, 128}, Path{{0, 7}, {1, 3}, {3, 1}, {7, 0}, {6, 4}, {4, 6}},
         {Path{{0, 7}, {7, 0}},
          Path{{1, 3}, {4, 6}, {3, 1}, {6, 4}, {1, 3}}}},
        {{255, 0, 0},     Path{{2, 2}, {2, 5}, {5, 5}, {5, 2}},
         {Path{{2, 2}, {5, 5}},
          Path{{2, 5}, {5, 2}}}},
    }};
    // clang-format on
    return table;
}

class Placement {
public:
    // Holds a reference to the layout, so a Placement must not outlive it. The grid step uses
    // integer division: a side of 100 gives a step of 11, and grid point 7 then lies 77 pixels
    // from the origin.
    explicit Placement(const VedicLayout& layout) : layout_(layout), unit_(layout.side / 9) {}

    // A pixel of the square on the canvas.
    platform::Point pixel(int x, int y) const {
        // Only the offset is scaled, then the canvas corner is added: with scale 3/2 and topLeft
        // (10, 10), pixel (75, 75) lands at (122, 122), since 75 * 3 / 2 truncates to 112.
        return {layout_.topLeft.x + scale(x), layout_.topLeft.y + scale(y)};
    }
    platform::Point grid(GridPoint p) const {
        // A grid point becomes a pixel of the square first, so the origin and the grid step are
        // scaled together with everything else.
        return pixel(layout_.origin.x + p.x * unit_, layout_.origin.y + p.y * unit_);
    }
    std::vector<platform::Point> grid(const std::vector<GridPoint>& points) const {
        std::vector<platform::Point> out;
        out.reserve(points.size());
        for (GridPoint p : points)
            out.push_back(grid(p));
        return out;
    }
    // One pixel of the square, at least one device unit.
    int penWidth() const { return std::max(1, scale(1)); }

private:
    // Multiplies before dividing so fractional scales keep precision; the result truncates toward
    // zero, which is why penWidth raises a zero width to 1.
    int scale(int v) const { return v * layout_.scaleNumerator / layout_.scaleDenominator; }

    const VedicLayout& layout_;
    int unit_;
};

void drawFigure(platform::Canvas& canvas, const DigitFigure& figure, const Placement& at,
                bool filled) {
    // The outline and the inner paths share one black pen whose width follows the scale.
    const platform::Pen pen{{0, 0, 0}, at.penWidth(), {}};
    const platform::Brush brush = filled ? platform::Brush{figure.fill, platform::BrushStyle::Solid}
                                         : platform::Brush{{}, platform::BrushStyle::None};
    // The polygon comes first, so the inner paths lie over its fill and stay visible.
    canvas.polygon(at.grid(figure.polygon), pen, brush);
    for (const auto& path : figure.paths)
        canvas.polyline(at.grid(path), pen);
}

} // namespace

const DigitFigure* FigureOfDigit(int digit) {
    // Anything outside 1 … 9, including 0 and a non-digit character passed in as c - '0', gives
    // nullptr.
    if (digit < 1 || digit > 9)
        return nullptr;
    return &figures()[static_cast<std::size_t>(digit - 1)];
}

void DrawVedicSquare(platform::Canvas& canvas, std::string_view digits, const VedicLayout& layout,
                     bool filled, bool forward) {
    const Placement at(layout);
    // Both corners of the whole square go through the same scaling as the figures, so the white
    // background covers exactly the scaled square.
    const platform::Point corner = at.pixel(0, 0);
    const platform::Point end = at.pixel(layout.side, layout.side);
    const platform::Color white{255, 255, 255};
    canvas.rectangle({corner.x, corner.y, end.x, end.y}, platform::Pen{white, 1, {}},
                     platform::Brush{white, platform::BrushStyle::Solid});
    const auto draw = [&](char c) {
        // A character whose value minus '0' is not 1 … 9 finds no figure and draws nothing.
        if (const DigitFigure* figure = FigureOfDigit(c - '0'))
            drawFigure(canvas, *figure, at, filled);
    };
    // Later figures cover earlier ones: for "347", forward draws 3, 4, 7 and leaves 7 on top;
    // backward draws 7, 4, 3 and leaves 3 on top.
    if (forward)
        std::for_each(digits.begin(), digits.end(), draw);
    else
        std::for_each(digits.rbegin(), digits.rend(), draw);
}

} // namespace numerology
