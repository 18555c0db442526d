#pragma once
// The framed cells of the printed calendars and number grids: a box split by a thin line
// down its middle, a label in the left half and a small caption with a value in the right
// half. The month calendar (32 cells for the days of a month) is shared by every report
// that gives each day of a month a value.

#include "platform/Canvas.h"

#include <functional>
#include <string>

namespace printing {

class PrintJob;

inline constexpr platform::Color CellInk{0, 0, 0};
inline constexpr platform::Brush NoFill{{255, 255, 255}, platform::BrushStyle::None};

// The two-letter weekday ("So" … "Sa") of a stored date value.
std::string WeekdayShort(double date);

// Draws `text` with its top at `top`, centred between the x positions `from` and `to`.
void TextCentredIn(platform::Canvas& canvas, int from, int to, int top, const std::string& text);

// A cell's frame with pen `framePen` and the line down its middle with pen `linePen`.
void DrawSplitCell(platform::Canvas& canvas, const platform::Rect& box, int framePen, int linePen);

// Cell sizes of the month calendar, in 1/300 inch.
inline constexpr int CalendarCellWidth = 245;
inline constexpr int CalendarCellHeight = 120;
inline constexpr int CalendarRowGap = 30;

// Draws the right half of the calendar cell of day `day` (a date value `date`): `half`
// spans that half of the cell.
using CalendarValue = std::function<void(const platform::Rect& half, int day, double date)>;

// A month calendar from y on at the left margin: four rows of eight split cells (pen 3
// frame, pen 1 middle line) numbered 1 … 32; each day of the month gets its number in
// 10-point bold in the left half, preceded by its weekday when [Einstellungen] wochentage
// is on, and `value` fills the right half. y ends below the last row.
void PrintMonthCalendar(PrintJob& job, int& y, int month, int year, const CalendarValue& value);

} // namespace printing
