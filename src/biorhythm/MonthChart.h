#pragma once
// The month chart of the biorhythm: the curves of one person for one calendar month, as
// lines or as bars, with the axes, the percent labels and the day ticks; and the legend of
// the printed chart. Both draw on a platform canvas, on screen or on a printer page.

#include "Curves.h"
#include "persons/TPerson.h"
#include "platform/Canvas.h"

#include <string>

namespace biorhythm {

struct ChartStyle {
    // On a printer page: positions in 1/300 inch, a frame, black dashed curves.
    bool printer = false;
    // Lines ([Einstellungen] kurven) or bars per day.
    bool lines = true;
    // Bars with the hatch pattern of their curve ([Einstellungen] muster).
    bool patterns = false;
    // Printer only: where the frame starts (the left page margin in dots).
    int left = 0;
    // Screen only: the colour the chart area is cleared to.
    platform::Color face{240, 240, 240};
};

// Where the parts of a month chart lie, in device units; for the drawing and for the
// mouse, which picks a day by its x.
struct ChartGeometry {
    int plotLeft = 0;
    int plotRight = 0;
    int top = 0;       // y of the +100 % tick
    int step = 0;      // distance between two of the 21 ticks
    int mid = 0;       // y of the zero line
    int amplitude = 0; // distance of ±100 % from the zero line
    int tick = 0;      // tick length
    int labelOffset = 0;
    int days = 0;

    int plotWidth() const { return plotRight - plotLeft; }
    // The x of day 1 … days; day days + 1 is the right axis.
    int DayX(int day) const;
    // The y of a value -100 … +100.
    int ValueY(int value) const;
};

// The geometry of a chart of `width` × `height` whose top is at `y`; on a printer, `y` is
// the top of the frame.
ChartGeometry MonthChartGeometry(const platform::Canvas& canvas, int width, int height,
                                 const ChartStyle& style, int days, int y);

// Draws the chart at y. On a printer y first moves down by 5/300 inch and ends below the
// chart; on screen it stays. Days before the birth date get no curve points and no bars.
void MonthChart(platform::Canvas& canvas, int width, int height, const ChartStyle& style,
                const persons::TPerson& person, int month, int year, CurveSet curves, int& y);

// The label of a curve in the printed legend ("Körperkurve", …, "Durchschnittskurve").
const char* LegendLabel(int curve);

// The printed legend: two columns from `left` to `right`, filled row by row with the
// curves of the set in curve order, each a sample (a dashed line or a filled box) and
// its label; y ends below the last row.
void CurveLegend(platform::Canvas& canvas, int left, int right, int& y, CurveSet curves,
                 const ChartStyle& style, const std::string& fontName);

// The day the mouse points at on the screen chart: its x relative to the chart, the
// chart's width and the number of days of the month; 0 or more than `days` mean none.
int DayAtX(int x, int width, int days);

} // namespace biorhythm
