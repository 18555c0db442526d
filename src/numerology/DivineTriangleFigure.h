#pragma once
// The figure of the divine triangle on a canvas: the right triangle with its squares, the
// ages at the corners, the letter cells beside the sides, an "x" where a word of the first
// name ends, the square numbers, the date number and the birth parts. The window and the
// printout draw it through the same function, each at its own place and size.

#include "DivineTriangle.h"
#include "platform/Canvas.h"

#include <string>

namespace numerology {

// Where a figure stands: the corner with the right angle and the length of the vertical
// leg in device units (the horizontal leg is 4/3 of it).
struct TriangleFigurePlace {
    platform::Point rightAngle;
    int verticalLeg = 90;
    int HorizontalLeg() const { return verticalLeg * 4 / 3; }
};

inline constexpr platform::Color TriangleLineColor{0, 0, 255};

// Draws `figure` of `numbers` at `place` with texts in the font family `fontName`: numbers
// in 10-point bold, corner labels in 7 point, birth parts in 8 point.
void DrawTriangleFigure(platform::Canvas& canvas, const TriangleNumbers& numbers,
                        TriangleFigure figure, const TriangleFigurePlace& place,
                        const std::string& fontName);

} // namespace numerology
