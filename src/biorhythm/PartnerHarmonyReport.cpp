/*
 * Prints the partner harmony report inside one PrintDocument call: an optional title page and
 * introduction, the harmony texts, and then a page per month with the legend, both persons' charts
 * and a value table. A single vertical cursor y runs through the whole document and is advanced by
 * every step; NewPage and TopMargin reset it whenever a page is broken. ChartHeight sizes the
 * charts from the same spacing that the month loop later uses, so the two must change together.
 * PrintPartnerValueTable splits a month across pages, and each part gets its own header and frame.
 */
#include "PartnerHarmonyReport.h"

#include "BioCalculator.h"
#include "MonthChart.h"
#include "PairHarmony.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <algorithm>
#include <array>

namespace biorhythm {

const char* const NothingToPrintMessage = "Sie haben die Einstellungen so vorgenommen,\r\nso "
                                          "dass nichts ausgedruckt wird.\r\nAendern Sie die "
                                          "Einstellungen.";

namespace {

const platform::Color Black{0, 0, 0};
const platform::Brush NoBrush{{255, 255, 255}, platform::BrushStyle::None};

const char* const CycleHeadings[CycleCount] = {"Körperzyklus [%]", "Seelenzyklus [%]",
                                               "Geisteszyklus [%]", "Intuitivzyklus [%]"};

const char* const Introduction = "lpa.txt";

// The table font: the print font's name at `points`.
platform::Font TableFont(const printing::PrintJob& job, int points, bool bold) {
    // The name and weight come from the print settings; only the size is overridden.
    platform::Font font = job.PrintFont(bold);
    font.points = points;
    return font;
}

void Centre(platform::Canvas& canvas, int y, const std::string& text) {
    printing::TextCentredIn(canvas, 0, canvas.pageWidth(), y, text);
}

void PrintTitlePage(printing::PrintJob& job, const PrintedPair& pair) {
    platform::Canvas& canvas = job.Canvas();
    int y = 0;
    job.PrintTitleBlock(y, "Biorhythmische");
    y += canvas.textHeight("Tg");
    Centre(canvas, y, "Partnerschafts-Analyse");
    y += 3 * canvas.textHeight("Tg");
    job.PrintBitmapCentered(job.ProgramFile(BioPicture), 2, y, 0);
    platform::Font font = canvas.font();
    font.points = 20;
    canvas.setFont(font);
    // The step is two line heights of the 20-point font, and half a step separates the picture
    // from the first name line.
    const int step = 2 * canvas.textHeight("Tg");
    y += step / 2;
    bool firstPerson = true;
    for (const persons::TPerson* person : {&pair.first, &pair.second}) {
        // The 20-point font is set again before each person, after PrintBirthLine has drawn the
        // previous one.
        canvas.setFont(font);
        for (const std::string& line :
             {std::string(firstPerson ? "zwischen" : "und"), person->FullName()}) {
            Centre(canvas, y, line);
            y += step;
        }
        job.PrintBirthLine(y, *person);
        y += step;
        firstPerson = false;
    }
}

// The header of the table at y: the cycle headings and below them the person numbers.
void PrintTableHeader(platform::Canvas& canvas, int left, int column, int y, int rowHeight) {
    // Column 0 holds the day, and cycle c takes column c; the second row splits it into halves for
    // person (1) and person (2).
    printing::TextCentredIn(canvas, left, left + column, y, "Tag");
    for (int cycle = 1; cycle <= CycleCount; ++cycle) {
        const int cell = left + cycle * column;
        printing::TextCentredIn(canvas, cell, cell + column, y, CycleHeadings[cycle - 1]);
        printing::TextCentredIn(canvas, cell, cell + column / 2, y + rowHeight, "(1)");
        printing::TextCentredIn(canvas, cell + column / 2, cell + column, y + rowHeight, "(2)");
    }
}

// The lines of a table part from `top` to `bottom`: the columns, the halves of the cycle
// columns below the cycle headings, and the frame.
void PrintTableLines(printing::PrintJob& job, int left, int column, int top, int bottom) {
    platform::Canvas& canvas = job.Canvas();
    const platform::Pen thick{Black, 3, {}};
    const platform::Pen half{Black, 2, {}};
    // These are the inner borders between the five columns; the rectangle below adds the outer
    // frame.
    for (int c = 1; c < 5; ++c)
        canvas.line({left + c * column, top}, {left + c * column, bottom}, thick);
    for (int c = 1; c < 5; ++c) {
        const int x = left + c * column + column / 2;
        // The half lines start 45/300 inch below the top so that they do not cut through the cycle
        // heading row.
        canvas.line({x, top + job.Dots(45)}, {x, bottom}, half);
    }
    canvas.rectangle({left, top, left + 5 * column, bottom}, thick, NoBrush);
}

// The height of a month's value table that stays on one page.
int ValueTableHeight(printing::PrintJob& job, int days) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(TableFont(job, 10, true));
    // The height is the 100/300 inch header plus one bold 10-point row per day.
    return job.Dots(100) + days * canvas.textHeight("S");
}

// The height of each person's chart: a fifth of the page below y, made lower (but not
// below an inch) when otherwise the two charts, their captions and the table of the
// month would not fit on the page.
int ChartHeight(printing::PrintJob& job, int y, int days) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(TableFont(job, 11, true));
    // This caption spacing and perPerson mirror the y steps of the month loop: caption, the 5/300
    // inch MonthChart adds, 10 after the chart, the remark, and 60 more.
    const int caption = canvas.textHeight("Tg") - job.Dots(10);
    canvas.setFont(job.PrintFont(false, -2));
    const int remark = canvas.textHeight("Tg");
    const int perPerson = caption + job.Dots(5) + job.Dots(10) + remark + job.Dots(60);
    const int room = job.BottomEdge() - y - 2 * perPerson - ValueTableHeight(job, days);
    // For example, a page height of 3300, y = 600 and room = 500 give min(540, max(300, 250)) =
    // 300; with ample room the fifth of the page wins.
    return std::min((canvas.pageHeight() - y) / 5, std::max(job.Dots(300), room / 2));
}

// The count includes both ends: January to March gives 3, and a `to` before `from` gives 0.
int CountMonths(const printing::MonthPair& months) {
    int count = 0;
    for (printing::MonthYear m = months.from; !printing::IsBefore(months.to, m);
         m = printing::NextMonth(m))
        ++count;
    return count;
}

} // namespace

PrintedPair PrintedOrder(const persons::TPerson& a, const persons::TPerson& b) {
    // Only a's sex is checked, so two women keep a first and two non-female persons put b first.
    if (a.Sex() == persons::SexFemale)
        return {a, b};
    return {b, a};
}

void PrintPartnerValueTable(printing::PrintJob& job, int& y, const PrintedPair& pair, int month,
                            int year) {
    platform::Canvas& canvas = job.Canvas();
    const bool weekdays = job.Settings().einstellungen.wochentage;
    const int left = job.LeftMargin();
    const int right = canvas.pageWidth() - job.RightMargin();
    // The table has five equal columns, the day and four cycles; the remainder of the division
    // stays unused at the right.
    const int column = (right - left) / 5;
    const platform::Font regular = TableFont(job, 10, false);
    const platform::Font bold = TableFont(job, 10, true);
    canvas.setFont(bold);
    const int rowHeight = canvas.textHeight("S");
    // The width of "0" is the unit for right-aligning the numbers and for placing the arrows.
    const int zeroWidth = canvas.textWidth("0");

    // A table whose header and first rows would not fit starts on the next page.
    if (y + job.Dots(100) + 3 * rowHeight > job.BottomEdge()) {
        job.NewPage(y);
        y = job.TopMargin();
    }
    int tableTop = y;
    // The header of each part goes at y, and tableTop keeps that part's top for the frame drawn
    // when the part ends.
    auto startPart = [&] {
        tableTop = y;
        canvas.setFont(bold);
        PrintTableHeader(canvas, left, column, y, rowHeight);
        y += job.Dots(100);
    };
    startPart();

    const int days = platform::datetime::daysInMonth(year, month);
    const int firstDay = platform::datetime::dayNumber(year, month, 1);
    for (int day = 1; day <= days; ++day) {
        // The first day never breaks, because the check above already kept room for the header and
        // three rows. The finished part is framed before the page changes, since the frame needs
        // its bottom y.
        if (y + rowHeight > job.BottomEdge() && day > 1) {
            PrintTableLines(job, left, column, tableTop, y);
            job.NewPage(y);
            y = job.TopMargin();
            startPart();
        }
        const double date = firstDay + day - 1;
        // The rule is thick only under the header, where y equals tableTop + 100/300 inch for the
        // first row of each part.
        canvas.line({left, y}, {left + 5 * column, y},
                    platform::Pen{Black, y == tableTop + job.Dots(100) ? 3 : 1, {}});
        canvas.setFont(regular);
        PrintDayCell(canvas, left, column, y, date, weekdays);
        // Side 0 is the first person's left half of each cycle column and side 1 the second
        // person's right half.
        int side = 0;
        for (const persons::TPerson* person : {&pair.first, &pair.second}) {
            // Days before a person's birth leave that person's halves empty.
            if (DayCount(date, person->BirthDateTime()) >= 0) {
                // The values of the day before and the day after let Rising choose the direction
                // of the trend arrow.
                const auto previous = CurveValues(date - 1, *person);
                const auto values = CurveValues(date, *person);
                const auto next = CurveValues(date + 1, *person);
                for (int cycle = 1; cycle <= CycleCount; ++cycle) {
                    const int value = values[cycle - 1];
                    // For example, with column 400, cycle 2 and side 1, the half starts at left +
                    // 800 + 200.
                    const int half = left + cycle * column + side * (column / 2);
                    const std::string text = std::to_string(value);
                    canvas.setFont(value == 0 ? bold : regular);
                    // The number is right-aligned so that it ends one zero-width past the quarter
                    // point of the half, and a zero is printed in bold.
                    canvas.text(half + column / 4 + zeroWidth - canvas.textWidth(text), y, text);
                    // The arrow box is two zero-widths wide and starts two zero-widths right of
                    // that point, clipped to the half's right edge.
                    const int arrowLeft = half + column / 4 + 2 * zeroWidth;
                    DrawTrendArrow(canvas,
                                   {arrowLeft, y,
                                    std::min(arrowLeft + 2 * zeroWidth, half + column / 2),
                                    y + rowHeight},
                                   Rising(previous[cycle - 1], value, next[cycle - 1]));
                }
            }
            ++side;
        }
        y += rowHeight;
    }
    // This frames the last part; earlier parts were framed at their page breaks.
    PrintTableLines(job, left, column, tableTop, y);
    // The table fonts are left behind, so the regular print font is restored for whatever follows.
    canvas.setFont(job.PrintFont(false));
}

void PrintPartnerHarmonyReport(printing::PrintJob& job, platform::Services& services,
                               const persons::TPerson& a, const persons::TPerson& b,
                               const printing::TageRange& range, const BioTextFolder& folder) {
    const core::Settings& settings = job.Settings();
    const bool withTexts = settings.einstellungen.bio_auswertungstexte;
    // The check runs before PrintDocument, so with nothing to print no page is started.
    if (!withTexts && !range.printCycles) {
        services.dialogs.show(platform::Box::Information, NothingToPrintMessage);
        return;
    }
    const PrintedPair pair = PrintedOrder(a, b);
    platform::Canvas& canvas = job.Canvas();
    // One source serves the introduction, the lead-ins and the harmony modules, so each file name
    // gets a single key.
    PairTextSource source(services.files, services.dialogs, settings.general.textschluessel,
                          folder);
    job.PrintDocument([&] {
        if (settings.einstellungen.titelblatt) {
            PrintTitlePage(job, pair);
            // A title page carries no footer.
            job.NewPageWithoutFooter();
        }
        int y = job.TopMargin();
        if (settings.einstellungen.einleitung) {
            job.PrintTextModule(0, y, source.KeyOf(Introduction), source.Texts());
            job.NewPage(y);
            y = job.TopMargin();
        }
        // The progress reads 0.2 after the front matter and 0.4 before the months; with three
        // months it then reads 0.6, 0.8 and 1.0.
        services.progress.setProgress(0.2);
        if (withTexts) {
            job.PrintHeading(y, "Rhythmenharmonie für " + pair.first.FullName() + " und " +
                                    pair.second.FullName());
            y += job.Dots(20);
            PrintPairHarmonyTexts(job, y, pair.first, pair.second, true, source);
        }
        // This returns from the document lambda only, ending the document after the texts.
        if (!range.printCycles)
            return;
        services.progress.setProgress(0.4);
        ChartStyle style;
        style.printer = true;
        style.lines = settings.einstellungen.kurven;
        style.patterns = settings.einstellungen.muster;
        style.left = job.LeftMargin();
        const int right = canvas.pageWidth() - job.RightMargin();
        const int months = CountMonths(range.months);
        int index = 0;
        for (printing::MonthYear month = range.months.from;
             !printing::IsBefore(range.months.to, month); month = printing::NextMonth(month)) {
            // The first month continues on the current page unless texts were printed before it.
            if (withTexts || index > 0) {
                job.NewPage(y);
                y = job.TopMargin();
            }
            ++index;
            // The months share what is left after the texts, so the display ends at 1.
            services.progress.setProgress(0.4 + 0.6 * index / months);
            job.PrintHeading(y, "Biorhythmen für " +
                                    std::string(printing::GermanMonthNames[month.month - 1]) + " " +
                                    std::to_string(month.year));
            y += job.Dots(15);
            CurveLegend(canvas, style.left, right, y, AllCurves, style, settings.drucker.fontname);
            y += job.Dots(30);
            // One height serves both persons' charts and is computed from y after the legend.
            const int chartHeight =
                ChartHeight(job, y, platform::datetime::daysInMonth(month.year, month.month));
            // The numbers in the captions match the (1) and (2) of the value table header.
            int number = 1;
            for (const persons::TPerson* person : {&pair.first, &pair.second}) {
                const platform::Font name = TableFont(job, 11, true);
                canvas.setFont(name);
                const std::string caption =
                    person->FullName() + " (" + std::to_string(number++) + ")";
                canvas.text(job.LeftMargin() + job.Dots(10), y, caption);
                // The step is the caption height minus 10/300 inch, the same caption size that
                // ChartHeight allowed for.
                y += canvas.textHeight(caption) - job.Dots(10);
                MonthChart(canvas, right, chartHeight, style, *person, month.month, month.year,
                           AllCurves, y);
                y += job.Dots(10);
                canvas.setFont(job.PrintFont(false, -2));
                const std::string remark = "Bemerkung: Die Werte weichen um " +
                                           BirthTimeOffsetText(person->BirthDateTime()) + " ab";
                canvas.text(job.LeftMargin(), y, remark);
                y += canvas.textHeight(remark) + job.Dots(60);
            }
            PrintPartnerValueTable(job, y, pair, month.month, month.year);
        }
    });
}

} // namespace biorhythm
