#pragma once
// The vertical bar chart of the rhythm harmony windows: the five values of a day (of one
// person or the mean of several) as bars up or down from a zero line, with a percent axis.

#include "Curves.h"
#include "persons/TPerson.h"
#include "platform/Canvas.h"

#include <array>
#include <cstdint>

namespace biorhythm {

using DayValues = std::array<std::int16_t, CurveCount>;

// Per curve (value of a + value of b) / 2, truncated towards zero.
DayValues MeanValues(const DayValues& a, const DayValues& b);

// The y of the end of a bar for `value` in a chart `height` high: the middle moved by
// (height / 2 - 15) / 100 per percent, rounded.
int BarEndY(int height, int value);

// The percent axis of the bar charts at x = 14 from y = 15 over eight steps, with its nine
// ticks and the labels `top` (upper left), "0" (mid height) and `bottom` (lower left) in
// Arial of `points`.
void DrawPercentAxis(platform::Canvas& canvas, int height, int points, const char* top,
                     const char* bottom);

// Draws the chart into width × height from the top-left corner: the area in `face`, the
// axis at x = 14 with nine ticks and the labels "+100%", "0" and "-100%", one bar per curve
// in its colour with the value above a positive bar and below the others. A value of 0
// gets a bar one pixel high.
void HarmonyBarChart(platform::Canvas& canvas, int width, int height, const DayValues& values,
                     const platform::Color& face);

} // namespace biorhythm
