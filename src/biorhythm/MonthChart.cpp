/*
 * Draws a person's month chart on screen or paper and maps a mouse x back to a day.
 * MonthChartGeometry derives the plot frame, scale and tick sizes from the canvas and ChartStyle.
 * MonthChart then draws the frame, axes and day ticks and, for each selected curve, lines or bars
 * from the values ValuesOfMonth computes once. CurveLegend lists the selected curves in two
 * columns.
 */
#include "MonthChart.h"

#include "BioCalculator.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"

#include <stdexcept>
#include <vector>

namespace biorhythm {
namespace {

const platform::Color Black{0, 0, 0};
const platform::Color White{255, 255, 255};

// A length in 1/300 inch on the canvas.
int Dots(const platform::Canvas& canvas, int inch300) {
    // Truncates: at 600 dpi 100 gives 200 dots, at 96 dpi 32.
    return inch300 * canvas.dpiX() / 300;
}

platform::Pen ThinPen() {
    return platform::Pen{Black, 1, {}};
}

const platform::Brush NoBrush{White, platform::BrushStyle::None};

// The values of every day of a month, and of the first day of the next month; a day
// before the birth date has no value.
struct MonthValues {
    std::vector<bool> lived; // index day - 1; the last entry is the next month's first day
    std::vector<std::array<std::int16_t, CurveCount>> values;
};

MonthValues ValuesOfMonth(const persons::TPerson& person, int month, int year) {
    const int days = platform::datetime::daysInMonth(year, month);
    MonthValues result;
    const int first = platform::datetime::dayNumber(year, month, 1);
    // d runs to days inclusive, giving days + 1 entries so the lines can reach the next month's
    // first day; values are computed for unlived days too and masked by lived.
    for (int d = 0; d <= days; ++d) {
        const double date = first + d;
        result.lived.push_back(DayCount(date, person.BirthDateTime()) >= 0);
        result.values.push_back(CurveValues(date, person));
    }
    return result;
}

void DrawAxes(platform::Canvas& canvas, const ChartGeometry& g) {
    const platform::Pen pen = ThinPen();
    const int bottom = g.mid + 10 * g.step;
    canvas.line({g.plotLeft, g.mid}, {g.plotRight, g.mid}, pen);
    canvas.line({g.plotLeft, g.top}, {g.plotLeft, bottom}, pen);
    canvas.line({g.plotRight, g.top}, {g.plotRight, bottom}, pen);
    for (int k = -10; k <= 10; ++k) {
        const int y = g.mid + k * g.step;
        canvas.line({g.plotLeft - g.tick, y}, {g.plotLeft, y}, pen);
        canvas.line({g.plotRight, y}, {g.plotRight + g.tick, y}, pen);
    }
    canvas.setFont(platform::Font{"Arial", 8});
    const int th = canvas.textHeight("0");
    // The labels stand inside the plot, just above their tick.
    const int labelLeft = g.plotLeft + g.labelOffset;
    canvas.text(labelLeft, g.mid - th, "0 %");
    canvas.text(labelLeft, g.top, "+100 %");
    canvas.text(labelLeft, bottom - th, "-100 %");
    const int labelRight = g.plotRight - g.labelOffset - canvas.textWidth("100%");
    canvas.text(labelRight - canvas.textWidth("+"), g.top, "+100 %");
    canvas.text(labelRight - canvas.textWidth("-"), bottom - th, "-100 %");
}

void DrawDayTicks(platform::Canvas& canvas, const ChartGeometry& g) {
    const platform::Pen pen = ThinPen();
    // The tick with index i sits at the x of day i + 1, so day 1 on the left axis gets none. Days
    // 5, 10, … are labelled in the font DrawAxes set, so DrawAxes has to run first.
    for (int i = 1; i < g.days; ++i) {
        const int x = g.plotLeft + i * g.plotWidth() / g.days;
        canvas.line({x, g.mid - g.tick / 2}, {x, g.mid + g.tick / 2}, pen);
        if ((i + 1) % 5 == 0) {
            const std::string label = std::to_string(i + 1);
            canvas.text(x - canvas.textWidth(label) / 2, g.mid + g.tick / 2 + g.labelOffset, label);
        }
    }
}

platform::Pen CurvePen(const Curve& curve, const ChartStyle& style) {
    if (style.printer)
        return platform::Pen{Black, 1, curve.dashes()};
    return platform::Pen{curve.color, 1, {}};
}

void DrawLines(platform::Canvas& canvas, const ChartGeometry& g, const ChartStyle& style,
               const Curve& curve, const MonthValues& month) {
    const platform::Pen pen = CurvePen(curve, style);
    std::vector<platform::Point> run;
    // A polyline needs at least two points, so a lived day standing alone draws nothing.
    auto flush = [&] {
        if (run.size() >= 2)
            canvas.polyline(run, pen);
        run.clear();
    };
    // Day days + 1 is the first day of the next month, at the right axis.
    for (int day = 1; day <= g.days + 1; ++day) {
        // A day before birth ends the current run, so no line crosses it.
        if (!month.lived[day - 1]) {
            flush();
            continue;
        }
        run.push_back({g.DayX(day), g.ValueY(month.values[day - 1][curve.number - 1])});
    }
    flush();
}

void DrawBars(platform::Canvas& canvas, const ChartGeometry& g, const ChartStyle& style,
              const Curve& curve, const MonthValues& month) {
    // Each day's slot is split into CurveCount sub-slots, one per curve in order; e.g. 600 pixels
    // over 30 days give 20 / 5 = 4 pixels, with curve 3 at offset 8.
    const int subSlot = g.plotWidth() / g.days / CurveCount;
    // Bars are 2 pixels wide on screen and fill their sub-slot on paper; style.patterns chooses
    // the curve's hatch over a solid fill either way.
    const int width = style.printer ? subSlot : 2;
    const platform::Color color = style.printer ? Black : curve.color;
    const platform::Brush brush{color, style.patterns ? curve.brush : platform::BrushStyle::Solid};
    const platform::Pen pen{color, 1, {}};
    for (int day = 1; day <= g.days; ++day) {
        if (!month.lived[day - 1])
            continue;
        const int left = g.DayX(day) + (curve.number - 1) * subSlot;
        const int y = g.ValueY(month.values[day - 1][curve.number - 1]);
        canvas.rectangle({left, std::min(y, g.mid), left + width, std::max(y, g.mid)}, pen, brush);
    }
}

} // namespace

int ChartGeometry::DayX(int day) const {
    // Multiplying before dividing keeps each x within one pixel of exact; day days + 1 lands at
    // plotLeft + plotWidth().
    return plotLeft + (day - 1) * plotWidth() / days;
}

int ChartGeometry::ValueY(int value) const {
    // The cast truncates towards zero: amplitude 95 and value 50 give -47.5 → -47, so y = mid -
    // 47.
    return mid + static_cast<int>(amplitude * (-value / 100.0));
}

ChartGeometry MonthChartGeometry(const platform::Canvas& canvas, int width, int height,
                                 const ChartStyle& style, int days, int y) {
    ChartGeometry g;
    g.days = days;
    int margin;
    if (style.printer) {
        margin = Dots(canvas, 100);
        g.tick = Dots(canvas, 20);
        g.labelOffset = Dots(canvas, 10);
        g.plotLeft = style.left + Dots(canvas, 80);
        g.plotRight = width - Dots(canvas, 40);
    } else {
        margin = 10;
        g.tick = 10;
        g.labelOffset = 2;
        g.plotLeft = 20;
        g.plotRight = width - 10;
    }
    // Twenty steps span the plot, ten on each side of mid; e.g. screen height 220 gives step (220
    // - 20) / 20 = 10, top y + 10, mid y + 110 and amplitude 100 - 5 = 95, so on screen ±100 %
    // stops half a step inside the outer ticks.
    g.step = (height - 2 * margin) / 20;
    g.top = y + margin;
    g.mid = g.top + 10 * g.step;
    g.amplitude = style.printer ? 10 * g.step : 10 * g.step - g.step / 2;
    return g;
}

void MonthChart(platform::Canvas& canvas, int width, int height, const ChartStyle& style,
                const persons::TPerson& person, int month, int year, CurveSet curves, int& y) {
    const platform::Font oldFont = canvas.font();
    if (style.printer) {
        // Only the printer path moves y, by a 5-dot gap first and by the chart height at the end,
        // so printed charts stack; on screen y stays as the caller passed it.
        y += Dots(canvas, 5);
        canvas.rectangle({style.left, y, width, y + height}, platform::Pen{Black, 2, {}}, NoBrush);
    } else {
        canvas.rectangle({0, y, width, y + height}, platform::Pen{style.face, 1, {}},
                         platform::Brush{style.face, platform::BrushStyle::Solid});
    }
    const int days = platform::datetime::daysInMonth(year, month);
    const ChartGeometry g = MonthChartGeometry(canvas, width, height, style, days, y);
    DrawAxes(canvas, g);
    DrawDayTicks(canvas, g);

    const MonthValues values = ValuesOfMonth(person, month, year);
    for (const Curve& curve : CurveTable) {
        if (!Contains(curves, curve.number))
            continue;
        if (style.lines)
            DrawLines(canvas, g, style, curve, values);
        else
            DrawBars(canvas, g, style, curve, values);
    }
    canvas.setFont(oldFont);
    if (style.printer)
        y += height;
}

const char* LegendLabel(int curve) {
    static const char* const labels[CurveCount] = {
        "Körperkurve", "Seelenkurve", "Geistes- oder Intellektkurve",
        "Feinsinnigkeits- oder Intuitivkurve", "Durchschnittskurve"};
    // Curve numbers outside 1 … CurveCount throw instead of reading past labels.
    if (curve < 1 || curve > CurveCount)
        throw std::out_of_range("Kurve " + std::to_string(curve));
    return labels[curve - 1];
}

void CurveLegend(platform::Canvas& canvas, int left, int right, int& y, CurveSet curves,
                 const ChartStyle& style, const std::string& fontName) {
    // The printed sample colours: yellow would hardly show on paper, so Geist is black.
    static const platform::Color sampleColors[CurveCount] = {
        {0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {0, 128, 0}, {0, 0, 255}};
    canvas.setFont(platform::Font{fontName, 9});
    const int th = canvas.textHeight("Tg");
    const int row = Dots(canvas, 40);
    const int columnWidth = (right - left) / 2;
    int column = 0;
    int rowTop = y;
    bool rowOpen = false;
    for (const Curve& curve : CurveTable) {
        if (!Contains(curves, curve.number))
            continue;
        const int columnLeft = left + column * columnWidth;
        const int labelX = columnLeft + Dots(canvas, 200);
        const platform::Color color = sampleColors[curve.number - 1];
        // Line samples are always black with the curve's dashes; sampleColors only colour the bar
        // samples.
        if (style.lines) {
            canvas.line({columnLeft, rowTop + th / 2}, {labelX - 20, rowTop + th / 2},
                        platform::Pen{Black, 1, curve.dashes()});
        } else {
            const platform::Brush brush{color,
                                        style.patterns ? curve.brush : platform::BrushStyle::Solid};
            canvas.rectangle({columnLeft, rowTop, labelX - 20, rowTop + th},
                             platform::Pen{color, 1, {}}, brush);
        }
        canvas.text(labelX, rowTop, LegendLabel(curve.number));
        rowOpen = true;
        if (++column == 2) {
            column = 0;
            rowTop += row;
            rowOpen = false;
        }
    }
    // An odd number of shown curves leaves a half-filled row, which still takes a full row height;
    // e.g. three curves move y down two rows, and none leaves it unchanged.
    y = rowOpen ? rowTop + row : rowTop;
}

int DayAtX(int x, int width, int days) {
    // With width 330 and 30 days dayWidth is 10: x = 34 gives 1.5 - 0.5 = 1, day 2; x = 39 gives
    // 1.5, rounded to 2, day 3; x = 29 gives 0.5, rounded to 0, day 1. The result is not clamped,
    // so x = 0 gives -1.
    const double dayWidth = static_cast<double>(width - 30) / days;
    // A hit test, not a shown number: the pixel halfway between two days belongs to the even
    // one, so that the last pixel of the plot still picks the last day.
    return static_cast<int>(
               platform::RoundWhole((x - 19) / dayWidth - 0.5, platform::Halves::ToEven)) +
           1;
}

} // namespace biorhythm
