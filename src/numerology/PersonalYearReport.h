#pragma once
// The personal years and months of a person without any window: how the cycle spin moves
// through the nine-year cycles, the texts of the cells of both grids, the text of one
// selected cell, and the two printouts (single years or cycle grids; year blocks of
// twelve months), each with the texts of the values it met. The windows and the
// command-line tool both print through these functions, so their pages are the same.

#include "numerology/TNumerologie.h"
#include "texts/Compose.h"

#include <array>
#include <string>

namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
struct MonateRange;
struct PersJahrRange;
} // namespace printing

namespace numerology {

// The absolute cycles run from 1 to 18 (the years up to birth year + 161); the spin of
// the window shows the position within a run of nine, 1 … 9.
inline constexpr int FirstPersonalCycle = 1;
inline constexpr int LastPersonalCycle = 18;
// From this cycle on the window adds "(ab Alter 81)".
inline constexpr int FirstLateCycle = 10;

struct CycleStep {
    int cycle = 1; // the absolute cycle, 1 … 18
    int spin = 1;  // what the spin shows, 1 … 9
    bool operator==(const CycleStep&) const = default;
};

// The spin position of an absolute cycle: 1 … 9, starting again at 1 with cycle 10.
int CycleSpinValue(int cycle);

// One step of the cycle spin: the spin moved from `lastSpin` to `spin` while `cycle` was
// shown. 10 (an arrow up from 9) goes to the next cycle, 0 (down from 1) to the one
// before; any other value moves by its difference. The result stays within 1 … 18 and
// its spin value always belongs to its cycle, so the window sets both without any
// further change event.
CycleStep NavigateCycle(int cycle, int lastSpin, int spin);

// "<spin>. Zyklus von <first> bis <last>" for the cycle caption of the window.
std::string CycleCaption(int spin, const YearRange& years);

// The year and value text ("compound/reduced") of each cell of a cycle grid, years first …
// first + 8.
struct YearCell {
    int year = 0;
    std::string value;
};
std::array<YearCell, 9> PersonalYearCells(const TNumerologie& numerology, int cycle);

// The value texts of the twelve months of `year`, January first.
std::array<std::string, 12> PersonalMonthCells(const TNumerologie& numerology, int year);

// The short month names of the month cells: "Jan", "Feb", "März", …
extern const std::array<const char*, 12> ShortMonthNames;

// The text of the selected cell: the personal year of `year` (key 24 alone), or the
// personal month `month` of `year` (key 27 alone); the legends are not shown on screen.
std::string PersonalYearText(TNumerologie& numerology, int year, texts::HeadingStyle style);
std::string PersonalMonthText(TNumerologie& numerology, int year, int month,
                              texts::HeadingStyle style);

// Prints the texts of the values collected in the calculator's UniqueValues(): sorted
// ascending for the personal-year printout, in the order first met for the month printout;
// the legends (150, and 151 for months) first when [Einstellungen] einleitung is on. The
// progress display advances after each text.
void PrintCollectedValueTexts(printing::PrintJob& job, int& y, TNumerologie& numerology,
                              bool monthPrintout, platform::Services& services);

// The personal-year printout of the person of `numerology`: a title page when
// [Einstellungen] titelblatt is on, then each single year on its own page with its texts,
// or the grids of the chosen cycles with (when asked) the texts of their values.
void PrintPersonalYears(printing::PrintJob& job, TNumerologie& numerology,
                        const printing::PersJahrRange& range, platform::Services& services);

// The personal-month printout: a title page when titelblatt is on, one block per year of
// the range (the year and its twelve months), the note on the birth month, and (when
// asked) the texts of the values met.
void PrintPersonalMonths(printing::PrintJob& job, TNumerologie& numerology,
                         const printing::MonateRange& range, platform::Services& services);

} // namespace numerology
