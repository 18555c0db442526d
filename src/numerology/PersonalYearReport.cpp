/*
 * Works out personal years and months for the screen (cycle navigation, grid cells, texts) and for
 * paper (per-year texts, cycle grids, year-and-month blocks and the collected value texts). The
 * printed grids add each compound they show to numerology.UniqueValues(). That collection is
 * cleared before the grids and read afterwards by PrintCollectedValueTexts, so within one printout
 * the grids must come before the collected texts. Every text is first registered for its value in
 * the calculator's texts and then composed or printed by its key.
 */
#include "PersonalYearReport.h"

#include "core/Settings.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "texts/TNumTexts.h"

#include <algorithm>

namespace numerology {

const std::array<const char*, 12> ShortMonthNames{"Jan",  "Feb", "März", "April", "Mai", "Juni",
                                                  "Juli", "Aug", "Sep",  "Okt",   "Nov", "Dez"};

namespace {

// Cells of the printed grids, in 1/300 inch.
constexpr int CellWidth = 480;
constexpr int CellHeight = 120;
// The vertical space below a caption and between consecutive grids or blocks.
constexpr int GridGap = 50;

constexpr const char* YearPicture = "\\dat\\monjahr\\jahr.bmp";
constexpr const char* MonthPicture = "\\dat\\monjahr\\monat.bmp";

// The width of a cell when `columns` of them stand side by side: the design width, or
// less when the margins leave the row less room.
int CellWidthFor(printing::PrintJob& job, int columns) {
    // The room is the text column. With four columns and 1800 dots of room, each cell gets at most
    // 450, even when Dots(CellWidth) is larger.
    const int room = job.Canvas().pageWidth() - job.LeftMargin() - job.RightMargin();
    return std::min(job.Dots(CellWidth), room / columns);
}

// Starts a new page when `height` dots from y on would reach below the bottom margin; the
// block then begins at the top margin of the new page.
void KeepOnPage(printing::PrintJob& job, int& y, int height) {
    // A block that ends exactly at BottomEdge stays on the current page.
    if (y + height > job.BottomEdge()) {
        job.NewPage(y);
        y = job.TopMargin();
    }
}

// A split cell with `label` in the left half (in `labelFont`) and "numerologisch" over the
// value in the right half.
void PrintValueCell(printing::PrintJob& job, const platform::Rect& box, const std::string& label,
                    const platform::Font& labelFont, const std::string& value) {
    platform::Canvas& canvas = job.Canvas();
    const std::string& fontName = job.Settings().drucker.fontname;
    printing::DrawSplitCell(canvas, box, 3, 3);
    const int middle = box.left + box.width() / 2;
    canvas.setFont(labelFont);
    // The label is centred vertically in the left half. In the right half, the caption sits near
    // the top fifth and the value sits from the middle down.
    printing::TextCentredIn(canvas, box.left, middle,
                            box.top + (box.height() - canvas.textHeight(label)) / 2, label);
    canvas.setFont(platform::Font{fontName, 6});
    printing::TextCentredIn(canvas, middle, box.right, box.top + box.height() / 5 - 2,
                            "numerologisch");
    canvas.setFont(platform::Font{fontName, 9, true});
    printing::TextCentredIn(canvas, middle, box.right, box.top + box.height() / 2, value);
}

// The grid of one cycle: its caption, then three rows of three years; every year's
// compound is collected. The whole grid stays above the bottom margin.
void PrintCycleGrid(printing::PrintJob& job, int& y, TNumerologie& numerology, int cycle,
                    platform::Progress& progress) {
    const persons::TPerson& person = *numerology.Person();
    platform::Canvas& canvas = job.Canvas();
    const std::string& fontName = job.Settings().drucker.fontname;
    const int width = CellWidthFor(job, 3);
    const int height = job.Dots(CellHeight);
    // Reserves the caption gap plus three rows before anything is drawn, so caption and grid are
    // never split across pages.
    KeepOnPage(job, y, job.Dots(GridGap) + 3 * height);

    const YearRange years = CycleYearsOf(person, cycle);
    canvas.setFont(platform::Font{fontName, 10});
    canvas.text(job.LeftMargin(), y,
                std::to_string(cycle) + ". Zyklus von " + std::to_string(years.first) + "-" +
                    std::to_string(years.last));
    y += job.Dots(GridGap);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int k = row * 3 + column;
            const int year = years.first + k;
            const NumberPair value = PersonalYearOf(person, year, numerology.Settings().general);
            // Collects the compound for the later collected-value texts.
            numerology.UniqueValues().AddUnique(value.compound);
            const int left = job.LeftMargin() + column * width;
            PrintValueCell(job, {left, y, left + width, y + height}, std::to_string(year),
                           platform::Font{fontName, 10, true}, PersonalValueText(value));
            // Progress restarts with each cycle, running from 1/9 to 1 over its nine cells.
            progress.setProgress((k + 1) / 9.0);
        }
        y += height;
    }
}

// The block of one year: the year's own cell, then its twelve months in three rows of
// four; every compound is collected. The whole block, with the gap after it, stays above
// the bottom margin.
void PrintYearBlock(printing::PrintJob& job, int& y, TNumerologie& numerology, int year) {
    const persons::TPerson& person = *numerology.Person();
    const std::string& fontName = job.Settings().drucker.fontname;
    const int width = CellWidthFor(job, 4);
    const int height = job.Dots(CellHeight);
    // Reserves the half-row space above, the year cell, three month rows and the trailing gap.
    KeepOnPage(job, y, height / 2 + height + 3 * height + job.Dots(GridGap));
    y += height / 2;

    const int left = job.LeftMargin();
    const NumberPair personalYear = PersonalYearOf(person, year, numerology.Settings().general);
    numerology.UniqueValues().AddUnique(personalYear.compound);
    PrintValueCell(job, {left, y, left + width, y + height}, std::to_string(year),
                   platform::Font{fontName, 12, true}, PersonalValueText(personalYear));
    y += height;

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Months are numbered 1 to 12 row by row: row 1, column 2 gives month 7.
            const int month = row * 4 + column + 1;
            const NumberPair personalMonth = PersonalMonthOf(personalYear, person.Month(), month);
            numerology.UniqueValues().AddUnique(personalMonth.compound);
            std::string value = PersonalValueText(personalMonth);
            // Marks the birth month. The note printed after the blocks explains the star.
            if (month == person.Month())
                value += " *";
            const int cellLeft = left + column * width;
            PrintValueCell(job, {cellLeft, y, cellLeft + width, y + height},
                           printing::GermanMonthNames[static_cast<std::size_t>(month - 1)],
                           platform::Font{fontName, 10, true}, value);
        }
        y += height;
    }
}

} // namespace

int CycleSpinValue(int cycle) {
    // Example: cycle 10 gives 1, cycle 9 gives 9. Because C++ division truncates, cycle 0 gives 0.
    return (cycle - 1) % 9 + 1;
}

// A spin of 10 or more steps one cycle forward, and one below 1 steps one back. Otherwise the
// cycle moves by the change since lastSpin. Example: cycle 9, lastSpin 9, spin 10 gives cycle 10
// with spin value 1, provided 10 is within the clamp range.
CycleStep NavigateCycle(int cycle, int lastSpin, int spin) {
    if (spin >= 10)
        ++cycle;
    else if (spin < 1)
        --cycle;
    else
        cycle += spin - lastSpin;
    cycle = std::clamp(cycle, FirstPersonalCycle, LastPersonalCycle);
    return {cycle, CycleSpinValue(cycle)};
}

// The screen caption uses "bis" between the years, while the printed grid uses "-".
std::string CycleCaption(int spin, const YearRange& years) {
    return std::to_string(spin) + ". Zyklus von " + std::to_string(years.first) + " bis " +
           std::to_string(years.last);
}

// Without a person, all nine cells stay default. A cycle of 0 or less makes CycleYearsOf return 0,
// so the cells show the years 0 to 8.
std::array<YearCell, 9> PersonalYearCells(const TNumerologie& numerology, int cycle) {
    std::array<YearCell, 9> cells{};
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return cells;
    const int first = CycleYearsOf(*person, cycle).first;
    for (int k = 0; k < 9; ++k) {
        const NumberPair value = PersonalYearOf(*person, first + k, numerology.Settings().general);
        cells[static_cast<std::size_t>(k)] = {first + k, PersonalValueText(value)};
    }
    return cells;
}

// Each month's text goes into slot m − 1.
std::array<std::string, 12> PersonalMonthCells(const TNumerologie& numerology, int year) {
    std::array<std::string, 12> cells{};
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return cells;
    const NumberPair personalYear = PersonalYearOf(*person, year, numerology.Settings().general);
    for (int m = 1; m <= 12; ++m)
        cells[static_cast<std::size_t>(m - 1)] =
            PersonalValueText(PersonalMonthOf(personalYear, person->Month(), m));
    return cells;
}

// Registration comes first, because ComposeRange reads the personal-year text by key from the
// texts just filled. The result is empty without a person.
std::string PersonalYearText(TNumerologie& numerology, int year, texts::HeadingStyle style) {
    std::string text;
    if (const persons::TPerson* person = numerology.Person()) {
        RegisterPersonalYearTexts(numerology.Texts(), numerology.Place(),
                                  PersonalYearOf(*person, year, numerology.Settings().general));
        texts::ComposeRange(numerology.Texts(), text, keys::PersonalYear, keys::PersonalYear,
                            style);
    }
    return text;
}

std::string PersonalMonthText(TNumerologie& numerology, int year, int month,
                              texts::HeadingStyle style) {
    std::string text;
    if (const persons::TPerson* person = numerology.Person()) {
        const NumberPair personalYear =
            PersonalYearOf(*person, year, numerology.Settings().general);
        RegisterPersonalMonthTexts(numerology.Texts(), numerology.Place(),
                                   PersonalMonthOf(personalYear, person->Month(), month));
        texts::ComposeRange(numerology.Texts(), text, keys::PersonalMonth, keys::PersonalMonth,
                            style);
    }
    return text;
}

// The year printout sorts the collected values ascending, while the month printout keeps them in
// collection order. Registration returns the last key it filled. If that key is below
// FirstCollectedValue, the loop does not run, so the division by count is never reached.
void PrintCollectedValueTexts(printing::PrintJob& job, int& y, TNumerologie& numerology,
                              bool monthPrintout, platform::Services& services) {
    if (!monthPrintout)
        numerology.UniqueValues().SortAscending();
    const int last = RegisterCollectedValueTexts(
        numerology.Texts(), numerology.Place(), numerology.UniqueValues(),
        numerology.Settings().einstellungen.einleitung, monthPrintout);
    // The year legend prints only when einleitung is on, and the month legend follows it only for
    // the month printout.
    if (job.Settings().einstellungen.einleitung) {
        job.PrintTextModule(0, y, keys::CollectedYearLegend, numerology.Texts());
        if (monthPrintout)
            job.PrintTextModule(0, y, keys::CollectedMonthLegend, numerology.Texts());
    }
    const int count = last - keys::FirstCollectedValue + 1;
    for (int key = keys::FirstCollectedValue; key <= last; ++key) {
        job.PrintTextModule(0, y, key, numerology.Texts());
        services.progress.setProgress(static_cast<double>(key - keys::FirstCollectedValue + 1) /
                                      count);
    }
}

void PrintPersonalYears(printing::PrintJob& job, TNumerologie& numerology,
                        const printing::PersJahrRange& range, platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    platform::Progress& progress = services.progress;
    job.PrintDocument([&] {
        job.PrintTitlePageIfWanted("Numerologische", "Jahres-Analyse", YearPicture, *person);
        int y = job.TopMargin();
        // Without cycles, each year of the range gets its own page with heading, legend and text.
        // With cycles, the grids are printed instead, optionally followed by the collected texts.
        if (!range.cycles) {
            const int first = range.years.from;
            const int last = range.years.to;
            for (int year = first; year <= last; ++year) {
                // Progress runs from 1/(years) up to 1. When last is below first, the loop does
                // not run at all.
                progress.setProgress(static_cast<double>(year - first + 1) / (last - first + 1));
                // No page break before the first year, so it follows the title page or document
                // start directly.
                if (year != first)
                    job.NewPage(y);
                job.PrintHeading(y, "Persönliches Jahr " + std::to_string(year) + " für " +
                                        person->FullName());
                y += job.Dots(90);
                RegisterPersonalYearTexts(
                    numerology.Texts(), numerology.Place(),
                    PersonalYearOf(*person, year, numerology.Settings().general));
                if (job.Settings().einstellungen.einleitung)
                    job.PrintTextModule(0, y, keys::PersonalYearLegend, numerology.Texts());
                job.PrintTextModule(0, y, keys::PersonalYear, numerology.Texts());
            }
            return;
        }
        job.PrintHeading(y, "Zusammenstellung der persönlichen Jahre");
        y += job.Dots(70);
        job.Canvas().setFont(platform::Font{job.Settings().drucker.fontname, 12});
        job.Canvas().text(job.LeftMargin(), y, "Persönliche Jahre für " + person->FullName());
        y += job.Dots(140);
        // Cleared so that values from an earlier printout with this calculator do not enter the
        // collected texts.
        numerology.UniqueValues().Clear();
        for (int cycle = range.cycleNumbers.from; cycle <= range.cycleNumbers.to; ++cycle) {
            PrintCycleGrid(job, y, numerology, cycle, progress);
            y += job.Dots(GridGap);
        }
        if (range.withTexts) {
            y += job.Dots(GridGap);
            PrintCollectedValueTexts(job, y, numerology, false, services);
        }
    });
}

void PrintPersonalMonths(printing::PrintJob& job, TNumerologie& numerology,
                         const printing::MonateRange& range, platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    platform::Canvas& canvas = job.Canvas();
    job.PrintDocument([&] {
        job.PrintTitlePageIfWanted("Numerologische", "Monats-Analyse", MonthPicture, *person);
        int y = job.TopMargin();
        job.PrintHeading(y, "Zusammenstellung der persönlichen Jahre und Monate");
        y += job.Dots(50);
        canvas.setFont(job.PrintFont(false, 2));
        canvas.text(job.LeftMargin(), y, "Persönliche Jahre und Monate für " + person->FullName());
        y += job.Dots(100);

        // Cleared so that only the values shown in these blocks are collected.
        numerology.UniqueValues().Clear();
        const int first = range.years.from;
        const int last = range.years.to;
        for (int year = first; year <= last; ++year) {
            PrintYearBlock(job, y, numerology, year);
            y += job.Dots(GridGap);
            services.progress.setProgress(static_cast<double>(year - first + 1) /
                                          (last - first + 1));
        }

        // Moves the note up slightly, into part of the gap left after the last block.
        y -= job.Dots(20);
        canvas.setFont(platform::Font{job.Settings().drucker.fontname, 10});
        const std::string note = "* Diese Schwingung gilt nur bis zum " +
                                 std::to_string(person->Day()) +
                                 ". danach gilt die des folgenden Monats";
        // Keeps the note on the page; if it would cross the bottom margin, it starts on a new
        // page.
        KeepOnPage(job, y, canvas.textHeight(note));
        canvas.text(job.LeftMargin(), y, note);
        y += canvas.textHeight(note);

        if (range.withTexts) {
            y += job.Dots(150);
            PrintCollectedValueTexts(job, y, numerology, true, services);
        }
    });
}

} // namespace numerology
