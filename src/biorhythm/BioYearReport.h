#pragma once
// The bio year on paper: the calendar grid of a month with the bio day of every day, the
// texts of the bio days that occur in it, and the reports of one person and of a couple
// (the texts of one day, or grids and texts for a range of months).

#include "BioCalculator.h"
#include "BioReport.h"
#include "persons/TPerson.h"
#include "printing/PrintRanges.h"

#include <string>
#include <vector>

namespace platform {
struct Services;
class Progress;
} // namespace platform
namespace printing {
class PrintJob;
}
namespace texts {
class TNumTexts;
}

namespace biorhythm {

// A date moved forward to the birth date when it lies before it (whole days).
double NotBeforeBirth(double date, const persons::TPerson& person);

// The modules of the bio day of `date`; no warning: a date before the birth date counts
// as the birth date.
BioDayTexts DayTextsOf(double date, const persons::TPerson& person);

// The texts of the bio days of a month in the order the grid meets them: a day's first
// module is appended when it is not yet listed, and then its second (unlooked-up); a first
// module already listed adds nothing. Days before the birth date add nothing.
std::vector<std::string> MonthTextFiles(const persons::TPerson& person, int month, int year);

// The same for a couple: the days of both persons sorted by bio day, then collected by the
// same rule.
std::vector<std::string> PartnerMonthTextFiles(const persons::TPerson& first,
                                               const persons::TPerson& second, int month, int year);

// The grid of a month (4 rows of 8 cells, 245 × 120 / 300 inch each) with weekday, day
// number and bio day; then the month's texts become the keys n, n + 1, … of `texts` and n
// counts on. y ends below the grid.
void PrintMonthGrid(printing::PrintJob& job, int& y, int& n, texts::TNumTexts& texts, int month,
                    int year, const persons::TPerson& person, const BioTextFolder& folder);

// Prints the keys 1 … n - 1 with half the paragraph spacing (at least the line spacing),
// with progress.
void PrintCollectedTexts(printing::PrintJob& job, platform::Progress& progress, int& y, int n,
                         texts::TNumTexts& texts);

// The report of the bio year window: one day (`range.singleDay`, for `date`) or the months
// of the range. From BeginDocument to EndDocument.
void PrintBioYearReport(printing::PrintJob& job, platform::Services& services,
                        const persons::TPerson& person, const printing::BiotageRange& range,
                        double date, const BioTextFolder& folder);

// The report of the partner window for the couple; the woman comes first.
void PrintBioDayPartnerReport(printing::PrintJob& job, platform::Services& services,
                              const persons::TPerson& person, const persons::TPerson& partner,
                              const printing::BiotageRange& range, double date,
                              const BioTextFolder& folder);

} // namespace biorhythm
