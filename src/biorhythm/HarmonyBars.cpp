/*
 * Draws the rhythm-harmony bar chart of one day. MeanValues combines two persons' values, BarEndY
 * turns a percent into a y, and DrawPercentAxis draws the axis; the group bars use the same two
 * helpers, so both charts scale their bars alike.
 */
#include "HarmonyBars.h"

#include "BioCalculator.h"
#include "platform/Contrast.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace biorhythm {
namespace {

const platform::Color Black{0, 0, 0};
constexpr int AxisX = 14;
constexpr int AxisTop = 15;
constexpr int Steps = 8;

} // namespace

DayValues MeanValues(const DayValues& a, const DayValues& b) {
    DayValues mean{};
    for (std::size_t i = 0; i < mean.size(); ++i)
        mean[i] = static_cast<std::int16_t>((a[i] + b[i]) / 2);
    return mean;
}

int BarEndY(int height, int value) {
    const int mid = height / 2;
    // With height 200, ±100 % ends 15 pixels from the top and bottom edges, and 40 % lands at 100
    // - 34 = 66.
    return mid - static_cast<int>(platform::RoundWhole((height / 2 - 15) / 100.0 * value));
}

void DrawPercentAxis(platform::Canvas& canvas, int height, int points, const char* top,
                     const char* bottom) {
    const platform::Pen black{Black, 1, {}};
    // The step is an integer: height 200 gives (200 - 30) / 8 = 21, so the axis runs from 15 to
    // 183.
    const int step = (height - 2 * AxisTop) / Steps;
    canvas.line({AxisX, AxisTop}, {AxisX, AxisTop + Steps * step}, black);
    for (int i = 0; i <= Steps; ++i)
        canvas.line({AxisX - 4, AxisTop + i * step}, {AxisX + 4, AxisTop + i * step}, black);
    canvas.setFont(platform::Font{"Arial", points, false});
    canvas.text(0, 0, top, Black);
    canvas.text(0, height / 2 - canvas.textHeight("0") / 2, "0", Black);
    canvas.text(0, height - canvas.textHeight(bottom), bottom, Black);
}

void HarmonyBarChart(platform::Canvas& canvas, int width, int height, const DayValues& values,
                     const platform::Color& face) {
    canvas.rectangle({0, 0, width, height}, platform::Pen{face, 1, {}},
                     platform::Brush{face, platform::BrushStyle::Solid});
    DrawPercentAxis(canvas, height, 7, "+100%", "-100%");
    const int mid = height / 2;

    // Bar i spans left … left + w with a 4-pixel gap to the next. values is indexed by
    // curve.number - 1, so the curve numbers need to be 1 … CurveCount.
    const int w = (width - 32) / CurveCount;
    canvas.setFont(platform::Font{"Arial", 8, false});
    for (const Curve& curve : CurveTable) {
        const int i = curve.number - 1;
        const int value = values[i];
        const int left = i * (w + 4) + 20;
        const int right = (w + 4) * (i + 1) + 16;
        int end = BarEndY(height, value);
        if (end == mid)
            end = mid - 1; // a value of 0 still shows as a thin bar
        canvas.rectangle({left, std::min(mid, end), right, std::max(mid, end)},
                         platform::Pen{curve.color, 1, {}},
                         platform::Brush{curve.color, platform::BrushStyle::Solid});
        const std::string text = std::to_string(value);
        const int x = left + (right - left - canvas.textWidth(text)) / 2;
        canvas.text(x, value > 0 ? end - 16 : std::max(mid, end) + 2, text,
                    platform::ReadableInk(curve.color, face));
    }
}

} // namespace biorhythm
