/*
 * Draws calendar grids for printouts. Each cell has a thick frame and a thin middle line; the day
 * label is centred in the left half, and the right half goes to the value callback together with
 * the day number and date.
 */
#include "CellGrids.h"

#include "PrintJob.h"
#include "platform/DateTime.h"

namespace printing {

std::string WeekdayShort(double date) {
    static const char* const names[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // The table starts with Sunday and is indexed by dayOfWeek minus one, so dayOfWeek must give 1
    // to 7.
    return names[platform::datetime::dayOfWeek(date) - 1];
}

void TextCentredIn(platform::Canvas& canvas, int from, int to, int top, const std::string& text) {
    // Example: from 100, to 160 and a text width of 20 give x = 120; a text wider than the span
    // starts left of from.
    canvas.text(from + (to - from - canvas.textWidth(text)) / 2, top, text);
}

void DrawSplitCell(platform::Canvas& canvas, const platform::Rect& box, int framePen, int linePen) {
    const int middle = box.left + box.width() / 2;
    canvas.rectangle(box, platform::Pen{CellInk, framePen, {}}, NoFill);
    canvas.line({middle, box.top}, {middle, box.bottom}, platform::Pen{CellInk, linePen, {}});
}

void PrintMonthCalendar(PrintJob& job, int& y, int month, int year, const CalendarValue& value) {
    platform::Canvas& canvas = job.Canvas();
    const std::string fontName = job.Settings().drucker.fontname;
    const bool weekdays = job.Settings().einstellungen.wochentage;
    const int width = job.Dots(CalendarCellWidth);
    const int height = job.Dots(CalendarCellHeight);
    const int gap = job.Dots(CalendarRowGap);
    const int left = job.LeftMargin();
    const int days = platform::datetime::daysInMonth(year, month);
    const int first = platform::datetime::dayNumber(year, month, 1);
    for (int k = 1; k <= 32; ++k) {
        const int cellLeft = left + (k - 1) % 8 * width;
        // There are always 32 cells in 8 columns and 4 rows; cell 10 sits in column 1, row 1,
        // counting from 0. Cells past the month's last day keep their frame but stay empty.
        const int cellTop = y + (k - 1) / 8 * (height + gap);
        const int middle = cellLeft + width / 2;
        DrawSplitCell(canvas, {cellLeft, cellTop, cellLeft + width, cellTop + height}, 3, 1);
        if (k > days)
            continue;
        const double date = first + k - 1;
        canvas.setFont(platform::Font{fontName, 10, true});
        const std::string day =
            weekdays ? WeekdayShort(date) + " " + std::to_string(k) : std::to_string(k);
        TextCentredIn(canvas, cellLeft, middle, cellTop + (height - canvas.textHeight(day)) / 2,
                      day);
        value({middle, cellTop, cellLeft + width, cellTop + height}, k, date);
    }
    // Moves y past the four rows and the three gaps between them.
    y += 4 * height + 3 * gap;
}

} // namespace printing
