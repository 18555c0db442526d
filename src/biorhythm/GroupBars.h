#pragma once
// The bar charts of a group: one chart per cycle with a bar for each of the first ten
// members in the member's colour, and which member's bar lies under the mouse.

#include "platform/Canvas.h"

#include <array>
#include <vector>

namespace biorhythm {

// The charts show at most this many members, the first of the group.
inline constexpr int GroupChartMembers = 10;

// The colour of member 0 … 9 in the charts: aqua, blue, fuchsia, green, lime, maroon,
// navy, olive, purple, red.
extern const std::array<platform::Color, GroupChartMembers> GroupMemberColors;

// The width of one bar in a chart `chartWidth` pixels wide showing `shown` members (1 … 10).
int GroupBarWidth(int chartWidth, int shown);

// The member (0 … shown - 1) whose bar lies under x, or -1 left of the first bar and right
// of the last one.
int GroupBarMemberAt(int x, int chartWidth, int shown);

// Draws one chart of width × height from the top-left corner: the face colour, the axis
// from +100 % to -100 % with its ticks, and one bar per value (the first ten) from the
// middle with the value written beyond its end.
void GroupBarChart(platform::Canvas& canvas, int width, int height, const std::vector<int>& values,
                   const platform::Color& face);

} // namespace biorhythm
