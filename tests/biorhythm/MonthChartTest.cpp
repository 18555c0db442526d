// The month chart, its legend and the value panel, drawn on a recording canvas.

#include "biorhythm/MonthChart.h"

#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/ValuePanel.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;

// Builds a woman with fixed names and initials, born at the given date's day number plus the day
// fraction `time`. The default 0.5 adds half a day.
persons::TPerson BornOn(int year, int month, int day, double time = 0.5) {
    return persons::TPerson(
        "Anna", "Beispiel",
        platform::datetime::compose(platform::datetime::dayNumber(year, month, day), time), "ABE",
        persons::SexFemale);
}

// Keeps only the strings of the recorded text calls, in the order they were drawn, so that labels
// can be looked up without their positions.
std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& c : canvas.Texts())
        texts.push_back(c.text);
    return texts;
}

// Matches whole strings only, so looking for "5" does not find "15" or "25".
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Draws March 2023 on a 447 × 171 screen canvas at 96 dpi and checks each curve against
// CurveValues. Worked example: the plot runs from 20 to 437, which is 417 pixels. Day 10 therefore
// lies at 20 + 9 * 417 / 31 = 20 + 121 = 141. The step is 151 / 20 = 7 and the amplitude is 70 - 3
// = 67.
TEST(MonthChart, ScreenLinesFollowTheValuesOfEachDay) {
    RecordingCanvas canvas(96, 447, 171);
    const persons::TPerson person = BornOn(1980, 5, 17);
    int y = 0;
    biorhythm::ChartStyle style;
    // With the default style (screen), the chart must leave y where it was. Only the printer path
    // advances it.
    biorhythm::MonthChart(canvas, 447, 171, style, person, 3, 2023, biorhythm::AllCurves, y);
    EXPECT_EQ(y, 0) << "on screen y stays";

    // Recomputes the layout for 31 days with top offset 0, so that the expected coordinates come
    // from the same geometry the chart uses.
    const auto g = biorhythm::MonthChartGeometry(canvas, 447, 171, style, 31, 0);
    EXPECT_EQ(g.plotLeft, 20);
    EXPECT_EQ(g.plotRight, 437);
    EXPECT_EQ(g.step, (171 - 20) / 20);
    EXPECT_EQ(g.amplitude, 10 * g.step - g.step / 2);

    const auto lines = canvas.Calls(Op::Polyline);
    // Each of the five curves is one polyline. It has 32 points because a final point for 1 April
    // closes the month at plotRight.
    ASSERT_EQ(lines.size(), 5u) << "one unbroken curve per curve";
    for (int curve = 1; curve <= 5; ++curve) {
        const auto& points = lines[curve - 1].points;
        ASSERT_EQ(points.size(), 32u) << "31 days and the first day of April";
        EXPECT_EQ(lines[curve - 1].pen.color, biorhythm::CurveOf(curve).color);
        EXPECT_TRUE(lines[curve - 1].pen.dashes.empty()) << "solid on screen";
        for (int day : {1, 10, 31}) {
            const double date = platform::datetime::dayNumber(2023, 3, day);
            const int value = biorhythm::CurveValues(date, person)[curve - 1];
            EXPECT_EQ(points[day - 1].x, 20 + (day - 1) * 417 / 31);
            // Positive values go upward: y = mid + amplitude * (-value / 100), truncated toward
            // zero by the cast. With amplitude 67, a value of 50 gives mid - 33.
            EXPECT_EQ(points[day - 1].y, g.mid + static_cast<int>(g.amplitude * (-value / 100.0)));
        }
        EXPECT_EQ(points.back().x, g.plotRight);
        const int april1 =
            biorhythm::CurveValues(platform::datetime::dayNumber(2023, 4, 1), person)[curve - 1];
        // The closing point is placed with ValueY, which must give the same result as the inline
        // formula used for the other days.
        EXPECT_EQ(points.back().y, g.ValueY(april1));
    }
    const auto texts = TextsOf(canvas);
    // Y-axis labels for 0 and ±100 %, and the day labels 5 and 30, which appear because March has
    // 31 days.
    for (const char* label : {"0 %", "+100 %", "-100 %", "5", "30"})
        EXPECT_TRUE(Has(texts, label)) << label;
}

// Born 15 June 2000 and charted for June 2000 with only the second curve. Drawing starts at the
// birth day, so it covers days 15 to 30 (16 points) plus 1 July, 17 points in all.
TEST(MonthChart, TheBirthMonthStartsItsCurvesAtTheBirthDay) {
    RecordingCanvas canvas(96, 447, 171);
    int y = 0;
    biorhythm::MonthChart(canvas, 447, 171, {}, BornOn(2000, 6, 15), 6, 2000,
                          biorhythm::MakeCurveSet(false, true, false, false, false), y);
    const auto lines = canvas.Calls(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u) << "only the Seele curve is in the set";
    const auto g = biorhythm::MonthChartGeometry(canvas, 447, 171, {}, 30, 0);
    EXPECT_EQ(lines[0].points.front().x, g.DayX(15));
    // On the birth date every cycle is at 0, so the first point sits on the middle line.
    EXPECT_EQ(lines[0].points.front().y, g.mid) << "every curve starts at 0 on the birth date";
    EXPECT_EQ(lines[0].points.size(), 17u) << "days 15 to 30 and 1 July";

    // A month wholly before the birth has axes but no curve.
    canvas.Clear();
    // May 2000 ends before the birth, so no polyline is drawn at all.
    biorhythm::MonthChart(canvas, 447, 171, {}, BornOn(2000, 6, 15), 5, 2000, biorhythm::AllCurves,
                          y);
    EXPECT_EQ(canvas.Count(Op::Polyline), 0);
}

TEST(MonthChart, LeapFebruaryHas29DaysAndTicksLabelledFiveToTwentyFive) {
    RecordingCanvas canvas(96, 447, 171);
    int y = 0;
    // A curve set of 0 draws no curves, so every Line call counted below belongs to the axes and
    // ticks: 3 + 42 + 28 = 73.
    biorhythm::MonthChart(canvas, 447, 171, {}, BornOn(1970, 1, 1), 2, 2024, 0, y);
    const auto texts = TextsOf(canvas);
    for (const char* label : {"5", "10", "15", "20", "25"})
        EXPECT_TRUE(Has(texts, label)) << label;
    EXPECT_FALSE(Has(texts, "30"));
    // Axes: zero line and two vertical axes, 21 ticks on each axis, 28 day ticks.
    EXPECT_EQ(canvas.Count(Op::Line), 3 + 2 * 21 + 28);
}

// On paper at 300 dpi with a left offset of 96, y first moves down by 5 for the frame and then by
// the chart height: 500 + 5 + 1100 = 1605.
TEST(MonthChart, PrinterChartIsFramedBlackDashedAndAdvancesY) {
    RecordingCanvas canvas(300, 2400, 3400);
    biorhythm::ChartStyle style;
    style.printer = true;
    style.left = 96;
    int y = 500;
    biorhythm::MonthChart(canvas, 2300, 1100, style, BornOn(1980, 5, 17), 1, 2024,
                          biorhythm::AllCurves, y);
    EXPECT_EQ(y, 500 + 5 + 1100);
    const auto frames = canvas.Calls(Op::Rectangle);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].rect, (platform::Rect{96, 505, 2300, 1605}));
    EXPECT_EQ(frames[0].pen.width, 2);
    const auto lines = canvas.Calls(Op::Polyline);
    ASSERT_EQ(lines.size(), 5u);
    for (int curve = 1; curve <= 5; ++curve) {
        EXPECT_EQ(lines[curve - 1].pen.color, (platform::Color{0, 0, 0}));
        EXPECT_EQ(lines[curve - 1].pen.dashes, biorhythm::CurveOf(curve).dashes());
    }
    // The top offset 505 is the y value after the 5-unit advance. The plot starts 80 units right
    // of style.left. The step is 900 / 20 = 45, and the amplitude is a full 10 * step = 450,
    // without the half step taken off on screen.
    const auto g = biorhythm::MonthChartGeometry(canvas, 2300, 1100, style, 31, 505);
    EXPECT_EQ(g.plotLeft, 96 + 80);
    EXPECT_EQ(g.step, (1100 - 200) / 20);
    EXPECT_EQ(g.amplitude, 10 * g.step);
}

// Runs all four combinations of printer and patterns. April has 30 days, and bars start on the
// birth day, 11 April, so there are 20 days × 5 curves = 100 bars.
TEST(MonthChart, BarsFillTheirSubSlotOnPaperAndAreTwoPixelsOnScreen) {
    struct Case {
        bool printer;
        bool patterns;
    };
    for (const Case c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        RecordingCanvas canvas(c.printer ? 300 : 96, 2400, 3400);
        biorhythm::ChartStyle style;
        style.printer = c.printer;
        style.lines = false;
        style.patterns = c.patterns;
        int y = 0;
        // Born on 11 April 2023: the first ten days of April have no bars.
        biorhythm::MonthChart(canvas, 930, 400, style, BornOn(2023, 4, 11), 4, 2023,
                              biorhythm::AllCurves, y);
        auto bars = canvas.Calls(Op::Rectangle);
        // The first rectangle is not a bar: on paper it is the frame, and on screen it is the
        // cleared area.
        bars.erase(bars.begin()); // the frame or the cleared area
        ASSERT_EQ(bars.size(), 20u * 5u);
        const auto g =
            biorhythm::MonthChartGeometry(canvas, 930, 400, style, 30, c.printer ? 5 : 0);
        // Each day slot is split into five sub-slots, one per curve, and the curve number picks
        // the sub-slot. On paper a bar fills its whole sub-slot; on screen it is 2 pixels wide.
        const int subSlot = g.plotWidth() / 30 / 5;
        for (int curve = 1; curve <= 5; ++curve) {
            // Bars are recorded curve after curve, 20 per curve, so index (curve - 1) * 20 is the
            // first day, 11 April, of each curve.
            const auto& bar = bars[(curve - 1) * 20]; // 11 April, curve by curve
            EXPECT_EQ(bar.rect.left, g.DayX(11) + (curve - 1) * subSlot);
            EXPECT_EQ(bar.rect.width(), c.printer ? subSlot : 2);
            EXPECT_EQ(bar.brush.style,
                      c.patterns ? biorhythm::CurveOf(curve).brush : platform::BrushStyle::Solid);
            const platform::Color expected =
                c.printer ? platform::Color{0, 0, 0} : biorhythm::CurveOf(curve).color;
            EXPECT_EQ(bar.brush.color, expected);
        }
    }
}

// The slot width is (447 - 30) / 31 ≈ 13.45, a non-integer quotient. Worked example for x = 436:
// 417 / 13.45 = 31.0, minus 0.5 gives 30.5, which rounds to the even 30, and adding 1 gives day
// 31. For x = 0: -19 / 13.45 - 0.5 ≈ -1.9, which rounds to -2, giving -1.
TEST(MonthChart, MouseXPicksTheDay) {
    // (x - 19) / ((width - 30) / days) - 0.5, rounded half to even, + 1
    EXPECT_EQ(biorhythm::DayAtX(20, 447, 31), 1);
    EXPECT_EQ(biorhythm::DayAtX(19 + 417 * 10 / 31 + 7, 447, 31), 11);
    EXPECT_EQ(biorhythm::DayAtX(436, 447, 31), 31) << "30.5 rounds to the even 30";
    EXPECT_EQ(biorhythm::DayAtX(446, 447, 31), 32) << "beyond the last day: none";
    EXPECT_LT(biorhythm::DayAtX(0, 447, 31), 1) << "left of the plot: none";
}

// The legend at 300 dpi places entries two per row, 40 units per row, so five entries take three
// rows and y ends at 220. The second column starts 1100 units right of the first, and each text is
// indented 200 units.
TEST(CurveLegend, TwoColumnsRowByRowWithSamples) {
    RecordingCanvas canvas(300, 2400, 3400);
    biorhythm::ChartStyle style;
    style.printer = true;
    int y = 100;
    biorhythm::CurveLegend(canvas, 96, 2296, y, biorhythm::AllCurves, style, "Arial");
    EXPECT_EQ(y, 100 + 3 * 40) << "five entries in three rows of 40/300 inch";
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Körperkurve");
    EXPECT_EQ(texts[0].x, 96 + 200);
    EXPECT_EQ(texts[1].text, "Seelenkurve");
    EXPECT_EQ(texts[1].x, 96 + 1100 + 200);
    // The third entry starts the second row, 40 below the first row at y = 100.
    EXPECT_EQ(texts[2].y, 140);
    EXPECT_EQ(texts[4].text, "Durchschnittskurve");
    EXPECT_EQ(texts[4].font.points, 9);
    const auto samples = canvas.Calls(Op::Line);
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_EQ(samples[1].pen.dashes, (std::vector<int>{6, 4}));
    // The dashed sample line of the second entry ends 20 units before its text.
    EXPECT_EQ(samples[1].points[1].x, 96 + 1100 + 200 - 20);

    // Bar mode: filled boxes in the sample colours, Geist black on paper.
    canvas.Clear();
    // With lines off, the legend draws one filled box per entry instead of a sample line. Patterns
    // on give each box a hatch style.
    style.lines = false;
    style.patterns = true;
    y = 0;
    biorhythm::CurveLegend(canvas, 96, 2296, y,
                           biorhythm::MakeCurveSet(false, true, true, false, false), style,
                           "Arial");
    EXPECT_EQ(y, 40) << "two entries fill one row";
    const auto boxes = canvas.Calls(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    // The second curve keeps its red colour on paper; the third is drawn black.
    EXPECT_EQ(boxes[0].brush,
              (platform::Brush{{255, 0, 0}, platform::BrushStyle::BackwardDiagonal}));
    EXPECT_EQ(boxes[1].brush, (platform::Brush{{0, 0, 0}, platform::BrushStyle::DiagonalCross}));
}

// A 0 value reads "kritisch!" for the cycle curves 1 and 4. Curve 5, the average, shows "0%"
// instead.
TEST(ValuePanel, CriticalCyclesSayKritischAndTheAverageZeroPercent) {
    EXPECT_EQ(biorhythm::PanelText(1, 0), "kritisch!");
    EXPECT_EQ(biorhythm::PanelText(4, 0), "kritisch!");
    EXPECT_EQ(biorhythm::PanelText(5, 0), "0%");
    EXPECT_EQ(biorhythm::PanelText(2, -47), "-47%");

    RecordingCanvas canvas(96, 162, 121);
    const platform::Color face{240, 240, 240};
    // The panel is 162 wide, so the zero axis is at 81. Texts of positive bars start 3 pixels
    // right of it.
    biorhythm::ValuePanel(canvas, 162, 120, {0, 100, -100, 10, 0}, biorhythm::AllCurves, face);
    const auto* critical = canvas.FindText("kritisch!");
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->x, 81 + 3);
    EXPECT_LT(critical->y, 24) << "in the Körper row";
    ASSERT_NE(canvas.FindText("0%"), nullptr) << "the average";
    // +100 % reaches the right edge; its text fits inside the red bar and is black.
    const auto* full = canvas.FindText("100%");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->x, 81 + 3);
    EXPECT_EQ(full->color, (platform::Color{0, 0, 0}));
    // -100 % runs to the left edge; the text starts 3 pixels from the bar's left end.
    const auto* low = canvas.FindText("-100%");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->x, 3);
    // 10 % is too short a bar for its text: outside, right of the bar, in green.
    const auto* small = canvas.FindText("10%");
    ASSERT_NE(small, nullptr);
    // 10 % of the 81-pixel half width is 8 pixels, so the bar ends at 89. Its text does not fit
    // inside, so it is placed 3 pixels beyond the bar in green.
    EXPECT_EQ(small->x, 89 + 3);
    EXPECT_EQ(small->color, (platform::Color{0, 128, 0}));
    // An empty set draws no bars and no texts.
    canvas.Clear();
    // An empty curve set (0) produces no text calls, even though values are passed.
    biorhythm::ValuePanel(canvas, 162, 120, {0, 100, -100, 10, 0}, 0, face);
    EXPECT_TRUE(canvas.Texts().empty());
}

} // namespace
