/*
 * Draws a panel with one row per entry of CurveTable, where a bar runs from the vertical middle
 * line toward the curve's value, so that -100 reaches the left edge and +100 the right edge. Each
 * curve in the set gets a label on its bar or beside it. PanelText writes a cycle's zero as a
 * warning word instead of a percentage.
 */
#include "ValuePanel.h"

#include "BioCalculator.h"
#include "platform/Contrast.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace biorhythm {

std::string PanelText(int curve, int value) {
    // Only curve numbers up to CycleCount count as cycles; a zero of any other curve reads "0%".
    if (value == 0 && curve <= CycleCount)
        return "kritisch!";
    return std::to_string(value) + "%";
}

void ValuePanel(platform::Canvas& canvas, int width, int height,
                const std::array<std::int16_t, CurveCount>& values, CurveSet curves,
                const platform::Color& face) {
    const platform::Color black{0, 0, 0};
    const int rowHeight = height / CurveCount;
    const int middle = width / 2;
    canvas.setFont(platform::Font{"Arial", 8, true});
    for (const Curve& curve : CurveTable) {
        const int top = (curve.number - 1) * rowHeight;
        // Every row is cleared to the face colour, including rows of curves left out of the set,
        // so they show no bar.
        canvas.rectangle({0, top, width, top + rowHeight}, platform::Pen{face, 1, {}},
                         platform::Brush{face, platform::BrushStyle::Solid});
        if (Contains(curves, curve.number)) {
            const int value = values[curve.number - 1];
            // For example, width 200 and value 50 give an end at 150, while value -100 gives 0;
            // the bar spans from the middle to that end.
            const int end = static_cast<int>(platform::RoundWhole(width / 200.0 * (value + 100)));
            const int barLeft = std::min(middle, end);
            const int barRight = std::max(middle, end);
            // A value of 0 gives a bar of no width, which is not drawn.
            if (barRight > barLeft)
                canvas.rectangle({barLeft, top + 2, barRight, top + rowHeight - 2},
                                 platform::Pen{curve.color, 1, {}},
                                 platform::Brush{curve.color, platform::BrushStyle::Solid});
            const std::string text = PanelText(curve.number, value);
            // Beside the bar in a shade of the curve's colour that reads on the face; on
            // the bar in black or white.
            const platform::Color ink = platform::ReadableInk(curve.color, face);
            const int textTop = top + (rowHeight - canvas.textHeight(text)) / 2;
            const int textWidth = canvas.textWidth(text);
            // A critical zero goes just right of the middle. Otherwise the label sits inside the
            // bar when it fits with 3 pixels to spare, or else just past the bar's end on the side
            // where the bar grows.
            if (value == 0 && curve.number <= CycleCount)
                canvas.text(middle + 3, textTop, text, ink);
            else if (textWidth + 3 < barRight - barLeft)
                canvas.text(barLeft + 3, textTop, text, platform::TextOnField(curve.color));
            else if (value > 0)
                canvas.text(end + 3, textTop, text, ink);
            else
                canvas.text(end - 3 - textWidth, textTop, text, ink);
        }
        // The middle line is drawn after the bar so that the bar never covers it.
        canvas.line({middle, top}, {middle, top + rowHeight}, platform::Pen{black, 1, {}});
    }
}

} // namespace biorhythm
