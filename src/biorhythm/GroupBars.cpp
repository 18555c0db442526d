/*
 * Lays out and draws the group bar chart of one cycle. GroupBarWidth divides the chart width among
 * at most ten bars, GroupBarMemberAt turns a mouse x back into a bar with the same arithmetic, and
 * GroupBarChart paints the face, the shared percent axis and one coloured bar per member with its
 * value. All three use BarsLeft and BarGap, so a bar's pixels and its hit range always agree.
 */
#include "GroupBars.h"

#include "BioCalculator.h"
#include "HarmonyBars.h"
#include "platform/Contrast.h"

#include <algorithm>

namespace biorhythm {
namespace {

// The first bar starts right of the percent axis.
constexpr int BarsLeft = 18;
constexpr int BarGap = 2;

} // namespace

const std::array<platform::Color, GroupChartMembers> GroupMemberColors = {{
    {0, 255, 255},
    {0, 0, 255},
    {255, 0, 255},
    {0, 128, 0},
    {0, 255, 0},
    {128, 0, 0},
    {0, 0, 128},
    {128, 128, 0},
    {128, 0, 128},
    {255, 0, 0},
}};

int GroupBarWidth(int chartWidth, int shown) {
    shown = std::clamp(shown, 1, GroupChartMembers);
    // Besides one gap per bar, 16 pixels of the width stay unused; e.g. a 240-pixel chart with 4
    // members gives (240 - 8 - 16) / 4 = 54.
    return (chartWidth - BarGap * shown - 16) / shown;
}

int GroupBarMemberAt(int x, int chartWidth, int shown) {
    if (shown < 1 || x < BarsLeft)
        return -1;
    // The gap after a bar counts towards that bar: with width 240 and 4 members (w = 54), bar 0
    // spans 18 … 72, x = 73 in the gap still yields (73 - 18) / 56 = 0, and x = 74 starts member
    // 1.
    const int member = (x - BarsLeft) / (GroupBarWidth(chartWidth, shown) + BarGap);
    return member < std::min(shown, GroupChartMembers) ? member : -1;
}

void GroupBarChart(platform::Canvas& canvas, int width, int height, const std::vector<int>& values,
                   const platform::Color& face) {
    canvas.rectangle({0, 0, width, height}, platform::Pen{face, 1, {}},
                     platform::Brush{face, platform::BrushStyle::Solid});
    DrawPercentAxis(canvas, height, 6, "+100 %", "-100 %");
    const int shown = std::min(static_cast<int>(values.size()), GroupChartMembers);
    if (shown == 0)
        return;
    const int w = GroupBarWidth(width, shown);
    const int middle = height / 2;
    canvas.setFont(platform::Font{"Arial", 7, false});
    for (int k = 0; k < shown; ++k) {
        const int value = values[static_cast<std::size_t>(k)];
        const platform::Color color = GroupMemberColors[static_cast<std::size_t>(k)];
        const int left = k * (w + BarGap) + BarsLeft;
        const int right = (w + BarGap) * (k + 1) + BarsLeft - BarGap;
        const int end = BarEndY(height, value);
        // A bar of 0 % is one pixel high, so that the member still shows.
        const int top = value > 0 ? end : middle;
        // A negative value ends below the middle; the max makes a value of 0 one pixel high
        // instead of empty.
        const int bottom = value > 0 ? middle : std::max(middle + 1, end);
        canvas.rectangle({left, top, right, bottom}, platform::Pen{color, 1, {}},
                         platform::Brush{color, platform::BrushStyle::Solid});
        const std::string text = std::to_string(value);
        const int x = left + (right - left - canvas.textWidth(text)) / 2;
        canvas.text(x, value > 0 ? top - 13 : bottom + 2, text, platform::ReadableInk(color, face));
    }
}

} // namespace biorhythm
