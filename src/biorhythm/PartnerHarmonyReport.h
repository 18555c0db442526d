#pragma once
// The printed rhythm harmony of a couple: title page, introduction, the texts of the four
// harmonies, and for each month of a range the legend, the month charts of both persons
// and a table of both persons' daily values side by side.

#include "BioReport.h"
#include "persons/TPerson.h"
#include "printing/PrintRanges.h"

namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace biorhythm {

// Shown instead of a printout when neither the texts nor the cycles are to be printed.
extern const char* const NothingToPrintMessage;

// The two persons in the order of the printout: a woman first. `a` comes first when female,
// otherwise `b` does.
struct PrintedPair {
    const persons::TPerson& first;
    const persons::TPerson& second;
};
PrintedPair PrintedOrder(const persons::TPerson& a, const persons::TPerson& b);

// The whole report of `a` and `b` from BeginDocument to EndDocument; the texts when
// [Einstellungen] bio_auswertungstexte is on, the months of `range` when its cycles are
// to be printed. With neither, it shows NothingToPrintMessage and prints no page.
void PrintPartnerHarmonyReport(printing::PrintJob& job, platform::Services& services,
                               const persons::TPerson& a, const persons::TPerson& b,
                               const printing::TageRange& range, const BioTextFolder& folder);

// The table of both persons' values of the four cycles in a month, from y on; y ends
// below it. A table that reaches the bottom edge goes on, with its header, on a new page.
void PrintPartnerValueTable(printing::PrintJob& job, int& y, const PrintedPair& pair, int month,
                            int year);

} // namespace biorhythm
