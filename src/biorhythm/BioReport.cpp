/*
 * Prints a person's biorhythm report month by month. PrintBioChartReport runs the whole document
 * inside job.PrintDocument and walks the months from range.months.from through range.months.to.
 * For each month it passes the shared y position to the chart parts and then to PrintValueTable,
 * which moves y below the table. Each table row uses PrintDayCell for the day column, and for each
 * value cell uses Rising with DrawTrendArrow, taking the previous and next day's values. The font
 * is canvas state, so the table sets it per row and leaves it regular at the end.
 */
#include "BioReport.h"

#include "BioCalculator.h"
#include "MonthChart.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <array>

namespace biorhythm {
namespace {

const platform::Color Black{0, 0, 0};
// BrushStyle::None makes the rectangle at the end of the value table draw only its frame over the
// printed cells.
const platform::Brush NoBrush{{255, 255, 255}, platform::BrushStyle::None};

// Added to the text collection under keys 1 to 5 in this order, and printed in the same key order.
const char* const IntroductionModules[] = {"lbio.txt", "lbio1.txt", "lbio2.txt", "lbio3.txt",
                                           "lbio4.txt"};

// Indexed by curve - 1 for columns 1 to 5; column 0 holds the day.
const char* const ColumnHeadings[CurveCount] = {"Körperwerte", "Seelenwerte", "Geisteswerte",
                                                "Intuitivwerte", "Durchschnitt"};

} // namespace

// With a box 40 high the shaft runs from top+8 to bottom-8 and head is 10. Each barb starts 6 to
// the side (head/2+1) and 10 back from the tip.
void DrawTrendArrow(platform::Canvas& canvas, const platform::Rect& box, bool up) {
    const platform::Pen pen{Black, 1, {}};
    const int x = (box.left + box.right) / 2;
    const int top = box.top + box.height() / 5;
    const int bottom = box.bottom - box.height() / 5;
    const int head = std::max(2, box.height() / 4);
    canvas.line({x, top}, {x, bottom}, pen);
    const int tip = up ? top : bottom;
    const int back = up ? tip + head : tip - head;
    canvas.line({x - head / 2 - 1, back}, {x, tip}, pen);
    canvas.line({x + head / 2 + 1, back}, {x, tip}, pen);
}

// A plateau reached from below counts as rising: 50, 60, 60 gives true. A plateau reached from
// above does not: 70, 60, 60 gives false.
bool Rising(int previous, int value, int next) {
    return next > value || (next == value && previous < value);
}

// With left 100 and column 300, the weekday starts at 175 and the number ends at 325. Without
// weekdays the number ends at 280.
void PrintDayCell(platform::Canvas& canvas, int left, int column, int y, double date,
                  bool weekdays) {
    const std::string number = std::to_string(platform::datetime::dateOf(date).day);
    if (weekdays) {
        canvas.text(left + column / 4, y, printing::WeekdayShort(date));
        canvas.text(left + column * 3 / 4 - canvas.textWidth(number), y, number);
    } else {
        canvas.text(left + column * 3 / 5 - canvas.textWidth(number), y, number);
    }
}

void PrintValueTable(printing::PrintJob& job, int& y, const persons::TPerson& person, int month,
                     int year, CurveSet curves) {
    platform::Canvas& canvas = job.Canvas();
    const bool weekdays = job.Settings().einstellungen.wochentage;
    const int left = job.LeftMargin();
    const int right = canvas.pageWidth() - job.RightMargin();
    // Six equal columns: the day plus all five curves. Columns of curves not in the set keep their
    // place and stay empty but framed.
    const int column = (right - left) / 6;
    y += job.Dots(70);
    const int tableTop = y;

    // Header row, bold, its texts centred in their columns.
    canvas.setFont(job.PrintFont(true));
    // The header height is fixed, and the lambda centres each heading vertically and horizontally
    // within its cell.
    const int headerHeight = job.Dots(70);
    auto centred = [&](int c, const std::string& text) {
        canvas.text(left + c * column + (column - canvas.textWidth(text)) / 2,
                    y + (headerHeight - canvas.textHeight(text)) / 2, text);
    };
    centred(0, "Tag");
    for (int curve = 1; curve <= CurveCount; ++curve)
        if (Contains(curves, curve))
            centred(curve, ColumnHeadings[curve - 1]);
    y += headerHeight;

    const platform::Font regular = job.PrintFont(false);
    const platform::Font bold = job.PrintFont(true);
    canvas.setFont(regular);
    // Rows are as high as a "0" in the regular font; zeroWidth is the alignment offset of the
    // value numbers.
    const int rowHeight = canvas.textHeight("0");
    const int zeroWidth = canvas.textWidth("0");
    const int days = platform::datetime::daysInMonth(year, month);
    const int first = platform::datetime::dayNumber(year, month, 1);
    for (int day = 1; day <= days; ++day) {
        // Dates are whole day numbers, so date - 1 and date + 1 below are the neighbouring days.
        const double date = first + day - 1;
        // Each row starts with a rule; the first row's rule is 3 wide, which sets the header off
        // from the body.
        canvas.line({left, y}, {left + 6 * column, y}, platform::Pen{Black, day == 1 ? 3 : 1, {}});
        // A bold zero in the previous row may have left the bold font set.
        canvas.setFont(regular);
        PrintDayCell(canvas, left, column, y, date, weekdays);
        // Days before the birth date get only their day cell. The birth date itself has day count
        // 0 and is filled.
        if (DayCount(date, person.BirthDateTime()) >= 0) {
            // The neighbours feed only the trend arrow. For the birth date, the previous day has
            // count -1, where the cycles run backwards.
            const auto previous = CurveValues(date - 1, person);
            const auto values = CurveValues(date, person);
            const auto next = CurveValues(date + 1, person);
            for (int curve = 1; curve <= CurveCount; ++curve) {
                if (!Contains(curves, curve))
                    continue;
                const int value = values[curve - 1];
                const int cell = left + curve * column;
                const std::string text = std::to_string(value);
                // A zero value is bold, the same value that the search counts as critical.
                canvas.setFont(value == 0 ? bold : regular);
                // Right-aligned so the text ends at cell + column/2 + zeroWidth. With column 300,
                // zeroWidth 20 and "-45" 60 wide, it starts at cell + 110.
                canvas.text(cell + column / 2 + zeroWidth - canvas.textWidth(text), y, text);
                // The arrow fills the last third of the cell and is one row high.
                DrawTrendArrow(canvas, {cell + column * 2 / 3, y, cell + column, y + rowHeight},
                               Rising(previous[curve - 1], value, next[curve - 1]));
            }
        }
        y += rowHeight;
    }
    const platform::Pen thick{Black, 3, {}};
    // The five separators and the frame start at tableTop, so they also enclose the header. The
    // frame's bottom edge closes the last row.
    for (int c = 1; c < 6; ++c)
        canvas.line({left + c * column, tableTop}, {left + c * column, y}, thick);
    canvas.rectangle({left, tableTop, left + 6 * column, y}, thick, NoBrush);
    canvas.setFont(regular);
}

void PrintBioChartReport(printing::PrintJob& job, platform::Services& services,
                         const persons::TPerson& person, const printing::TageRange& range,
                         CurveSet curves, const BioTextFolder& folder) {
    platform::Canvas& canvas = job.Canvas();
    const core::Settings& settings = job.Settings();
    // All drawing, including the title page, happens inside the callback that PrintDocument runs.
    job.PrintDocument([&] {
        job.PrintTitlePageIfWanted("Biorhythmische-Einzel-Analyse", "", BioPicture, person);
        int y = job.TopMargin();
        const bool introduction = settings.einstellungen.einleitung;
        if (introduction) {
            texts::TNumTexts intro(services.files, services.dialogs,
                                   settings.general.textschluessel);
            for (int key = 1; key <= 5; ++key)
                intro.Add(folder.Module(IntroductionModules[key - 1]), key);
            for (int key = 1; key <= 5; ++key)
                job.PrintTextModule(0, y, key, intro);
        }
        ChartStyle style;
        style.printer = true;
        style.lines = settings.einstellungen.kurven;
        style.patterns = settings.einstellungen.muster;
        style.left = job.LeftMargin();
        const int right = canvas.pageWidth() - job.RightMargin();

        printing::MonthYear month = range.months.from;
        bool firstMonth = true;
        // The last month is included; a start month after the end month prints no month.
        while (!printing::IsBefore(range.months.to, month)) {
            // Without an introduction, the first month shares the current page; every later month,
            // and the first one after an introduction, starts a new page.
            if (!firstMonth || introduction)
                job.NewPage(y);
            firstMonth = false;
            // Progress is the month's place in its own year: March gives 0.25 in any year of the
            // range.
            services.progress.setProgress(month.month / 12.0);
            job.PrintHeading(y, "Biorhythmus " +
                                    std::string(printing::GermanMonthNames[month.month - 1]) + " " +
                                    std::to_string(month.year) + " für " + person.FullName());
            y += job.Dots(20);
            if (range.printCycles) {
                CurveLegend(canvas, style.left, right, y, curves, style, settings.drucker.fontname);
                y += job.Dots(20);
                MonthChart(canvas, right, canvas.pageHeight() / 3, style, person, month.month,
                           month.year, curves, y);
                y += job.Dots(20);
                canvas.setFont(job.PrintFont(false, -2));
                // Values use whole days only, so the remark states how far the birth time lies
                // from noon.
                const std::string remark = "Bemerkung: Die Werte weichen um " +
                                           BirthTimeOffsetText(person.BirthDateTime()) + " ab";
                canvas.text(job.LeftMargin(), y, remark);
                y += canvas.textHeight(remark);
            }
            PrintValueTable(job, y, person, month.month, month.year, curves);
            month = printing::NextMonth(month);
        }
    });
}

} // namespace biorhythm
