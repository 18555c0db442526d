#pragma once
// The graphic rows of printed evaluations: the numeric scale of a factor, the A–B–C scale
// of a category, the factor and category bands that hold them between their labels, and
// the row of the four character counters. Everything is drawn in the canvas's own units
// and measured with the canvas's current font, so a printer page is laid out with the
// printer font's metrics.

#include "Evaluation.h"
#include "platform/Canvas.h"

#include <optional>

namespace psychology {

// Where the ring of a scale can be joined to the rings of the scales above and below.
struct ScaleMarks {
    std::optional<platform::Point> top;
    std::optional<platform::Point> bottom;
};

// Draws the numeric scale `scale` at (x, y) across the width `width`, ringing the tick
// that TSkala::MarkedTick chooses for `score`. A scale with fewer than two ticks has no
// step and draws nothing.
ScaleMarks DrawNumericScale(platform::Canvas& canvas, const TSkala& scale, int x, int y, int width,
                            int score);

// Draws the letters A, B and C at (x, y) across `width`, ringing the marked ones and
// joining neighbouring rings; `top` is the first ring, `bottom` the last.
ScaleMarks DrawScaleABC(platform::Canvas& canvas, const TSkalaABC& scale, int x, int y, int width);

// The horizontal band of result lists: its left edge and width.
struct BandFrame {
    int x0 = 0;
    int width = 0;
};

// Draws a factor band from y on (its labels, its scale in the middle third, the frame lines)
// and moves y below it. `previous` holds the marks of the band printed before it in the
// same chain; it is joined to this band when `r.Previous` is set and both are ringed, then
// takes this band's marks.
void DrawFactorBand(platform::Canvas& canvas, const TFaktorAuswertung& r, BandFrame frame, int& y,
                    ScaleMarks& previous);

// The same for a category band with its A–B–C scale.
void DrawCategoryBand(platform::Canvas& canvas, const TKategorieAuswertung& r, BandFrame frame,
                      int& y, ScaleMarks& previous);

// Draws the labels "K1" … "K4" of `counters` in the middle third of the row at (x, y),
// ringing the dominant counter, and `label` in the left and right thirds when not empty.
void DrawCounterRow(platform::Canvas& canvas, const TKategorien& counters, BandFrame frame, int y,
                    const std::string& label);

// A horizontal line across the band at y, in black one unit wide.
void DrawLineAcross(platform::Canvas& canvas, BandFrame frame, int y);

} // namespace psychology
