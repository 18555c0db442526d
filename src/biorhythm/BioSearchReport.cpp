/*
 * Prints a stored search result as a document: a heading with the person's name, a line describing
 * the search, the used ranges of a specific-value search, and then a six-column table of day and
 * five curve values. The description comes from the parameters kept in the result, so the printout
 * matches the rows found. Rows flow down the page, and the table is closed at the bottom and its
 * header drawn again on each new page. Each row's values and trend arrows are computed again from
 * the person and the row's day number.
 */
#include "BioSearchReport.h"

#include "BioCalculator.h"
#include "BioReport.h"
#include "platform/DateTime.h"
#include "platform/Progress.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"

namespace biorhythm {
namespace {

// All table lines are drawn in this colour; only their thickness varies, 3 for the frame and 1 for
// row separators.
const platform::Color Black{0, 0, 0};

const char* const RangeCaptions[CurveCount] = {
    "- Körperkurve zwischen ", "- Seelenkurve zwischen ", "- Geisteskurve zwischen ",
    "- Intuitivkurve zwischen ", "- Durchschnitt zwischen "};

const char* const ColumnHeadings[CurveCount] = {"Körperwerte [%]", "Seelenwerte [%]",
                                                "Geisteswerte [%]", "Intuitivwerte [%]",
                                                "Durchschnitt [%]"};

// m.month must be 1 to 12, because it indexes the month name table directly.
std::string MonthText(const printing::MonthYear& m) {
    return std::string(printing::GermanMonthNames[m.month - 1]) + " " + std::to_string(m.year);
}

// The six equal columns of the table across the printable width.
struct Columns {
    int left;
    int width;
    int x(int column) const { return left + column * width; }
    int right() const { return x(6); }
};

// Draws seven vertical borders, x(0) to x(6): the outer frame and the five dividers between the
// six columns.
void ColumnBorders(platform::Canvas& canvas, const Columns& columns, int top, int bottom) {
    const platform::Pen thick{Black, 3, {}};
    for (int c = 0; c <= 6; ++c)
        canvas.line({columns.x(c), top}, {columns.x(c), bottom}, thick);
}

// The header at y (bold, print font size): its top line, the headings, the line below them
// and the column borders; y ends where the body starts.
void PrintTableHeader(printing::PrintJob& job, const Columns& columns, int& y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont(true));
    const platform::Pen thick{Black, 3, {}};
    canvas.line({columns.left, y}, {columns.right(), y}, thick);
    // The header is 75 dots tall: the text sits 12 dots below the top line and the lower line is
    // at 72. The borders run 3 dots past that line so they join the first row.
    const int textTop = y + job.Dots(12);
    printing::TextCentredIn(canvas, columns.x(0), columns.x(1), textTop, "Tag");
    for (int curve = 1; curve <= CurveCount; ++curve)
        printing::TextCentredIn(canvas, columns.x(curve), columns.x(curve + 1), textTop,
                                ColumnHeadings[curve - 1]);
    canvas.line({columns.left, y + job.Dots(72)}, {columns.right(), y + job.Dots(72)}, thick);
    ColumnBorders(canvas, columns, y, y + job.Dots(75));
    y += job.Dots(75);
}

// Draws the bottom frame line at y. It is called before every page break and after the last row,
// so every page's table is closed.
void CloseTable(platform::Canvas& canvas, const Columns& columns, int y) {
    canvas.line({columns.left, y}, {columns.right(), y}, platform::Pen{Black, 3, {}});
}

// The values in row.values are not printed; the value, trend and font choice all come from
// CurveValues for this day.
void PrintRow(printing::PrintJob& job, const Columns& columns, int y, int rowHeight,
              const persons::TPerson& person, const SearchRow& row) {
    platform::Canvas& canvas = job.Canvas();
    const platform::Font regular = job.PrintFont(false);
    const platform::Font bold = job.PrintFont(true);
    const double date = row.day;

    canvas.setFont(bold);
    // With weekdays on, the weekday is placed a tenth of a width from the left edge and the date
    // is right-aligned a tenth before the first divider. Without them, the date is right-aligned a
    // sixth before the divider.
    const std::string dateText = platform::datetime::formatDate(date, job.Settings().dateSeparator);
    if (job.Settings().einstellungen.wochentage) {
        canvas.text(columns.x(0) + columns.width / 10, y, printing::WeekdayShort(date));
        canvas.text(columns.x(1) - columns.width / 10 - canvas.textWidth(dateText), y, dateText);
    } else {
        canvas.text(columns.x(1) - columns.width / 6 - canvas.textWidth(dateText), y, dateText);
    }

    // The values are computed again for the date, with the days around it for the trend.
    canvas.setFont(regular);
    const int zeroWidth = canvas.textWidth("0");
    const auto previous = CurveValues(date - 1, person);
    const auto values = CurveValues(date, person);
    const auto next = CurveValues(date + 1, person);
    for (int curve = 1; curve <= CurveCount; ++curve) {
        const int value = values[curve - 1];
        const int cell = columns.x(curve);
        const std::string text = std::to_string(value);
        canvas.setFont(value == 0 ? bold : regular);
        // Each number is right-aligned at half the cell width plus one digit width, so values of
        // any length end in the same place. A zero is set bold.
        canvas.text(cell + columns.width / 2 + zeroWidth - canvas.textWidth(text), y, text);
        // The arrow fills the right third of the cell. Its direction depends on the value together
        // with the day before and the day after.
        DrawTrendArrow(canvas,
                       {cell + columns.width * 2 / 3, y, cell + columns.width, y + rowHeight},
                       Rising(previous[curve - 1], value, next[curve - 1]));
    }
    ColumnBorders(canvas, columns, y, y + rowHeight);
}

} // namespace

std::string SearchDescription(const SearchParameters& p) {
    const std::string between =
        "zwischen " + MonthText(p.period.from) + " und " + MonthText(p.period.to);
    // The cast relies on the enumeration values 0 to 3 matching the order of CriticalCountNames.
    // For example, Zweifach gives "zweifach kritische Werte (0%) zwischen …".
    if (p.mode == SearchMode::Critical)
        return std::string(CriticalCountNames[static_cast<int>(p.critical)]) +
               " kritische Werte (0%) " + between;
    return "Spezifische Werte " + between;
}

// Ranges with used false are left out, so a specific search yields 0 to 5 lines. For example,
// lower -10 and upper 30 give "-10% und " and "30%".
std::vector<RangeLine> RangeLines(const SearchParameters& p) {
    std::vector<RangeLine> lines;
    if (p.mode != SearchMode::Specific)
        return lines;
    for (int curve = 0; curve < CurveCount; ++curve) {
        const ValueRange& range = p.filter[curve];
        if (range.used)
            lines.push_back({RangeCaptions[curve], std::to_string(range.lower) + "% und ",
                             std::to_string(range.upper) + "%"});
    }
    return lines;
}

void PrintSearchReport(printing::PrintJob& job, platform::Progress& progress,
                       const persons::TPerson& person, const SearchResult& result) {
    platform::Canvas& canvas = job.Canvas();
    job.PrintDocument([&] {
        int y = 0;
        job.PrintHeading(y, "Auswertung zu Biorhythmus für " + person.FullName());
        platform::Font twelve = job.PrintFont(false);
        twelve.points = 12;
        canvas.setFont(twelve);
        // The description is set in 12 points, while the range lines below use the regular print
        // font.
        y += job.Dots(40);
        const int left = job.LeftMargin();
        const std::string description = SearchDescription(result.parameters);
        canvas.text(left, y, description);
        y += canvas.textHeight(description);

        const std::vector<RangeLine> ranges = RangeLines(result.parameters);
        if (result.parameters.mode == SearchMode::Specific) {
            canvas.setFont(job.PrintFont(false));
            y += job.Dots(40);
            for (const RangeLine& line : ranges) {
                canvas.text(left, y, line.caption);
                // The lower bounds are right-aligned at 680 dots from the margin and the upper
                // bounds at 780, so both columns line up whatever the number of digits.
                canvas.text(left + job.Dots(680) - canvas.textWidth(line.lower), y, line.lower);
                canvas.text(left + job.Dots(780) - canvas.textWidth(line.upper), y, line.upper);
                y += canvas.textHeight(line.caption);
            }
        }

        y += job.Dots(80);
        const int right = canvas.pageWidth() - job.RightMargin();
        const Columns columns{left, (right - left) / 6};
        PrintTableHeader(job, columns, y);
        canvas.setFont(job.PrintFont(false));
        // The row height is the height of one line of the regular print font.
        const int rowHeight = canvas.textHeight("S");
        const std::size_t count = result.rows.size();
        bool firstOfPage = true;
        for (std::size_t i = 0; i < count; ++i) {
            // A new page starts when less than two rows of space remain. It never happens before
            // the first row of a page, so each header gets at least one row and a page can never
            // be left empty.
            if (job.BottomEdge() - y < 2 * rowHeight && !firstOfPage) {
                CloseTable(canvas, columns, y);
                job.NewPage(y);
                y = job.TopMargin();
                PrintTableHeader(job, columns, y);
                firstOfPage = true;
            }
            // count is at least 1 inside the loop, so there is no division by zero. With no rows,
            // only the header and closing line are printed and progress is never set.
            progress.setProgress(static_cast<double>(i + 1) / static_cast<double>(count));
            // The first row of a page sits directly on the header's lower line, so only the
            // following rows get a thin separator.
            if (!firstOfPage)
                canvas.line({columns.left, y}, {columns.right(), y}, platform::Pen{Black, 1, {}});
            PrintRow(job, columns, y, rowHeight, person, result.rows[i]);
            y += rowHeight;
            firstOfPage = false;
        }
        CloseTable(canvas, columns, y);
        canvas.setFont(job.PrintFont(false));
    });
}

} // namespace biorhythm
