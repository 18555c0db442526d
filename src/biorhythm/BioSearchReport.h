#pragma once
// The printout of a biorhythm evaluation: the heading, the lines that describe the search
// that produced the rows, and the table of the days found with their five values and trend
// arrows, its header repeated at the top of every page.

#include "BioSearch.h"

#include <string>
#include <vector>

namespace platform {
class Progress;
}
namespace printing {
class PrintJob;
}

namespace biorhythm {

// "alle kritische Werte (0%) zwischen Januar 2020 und Dezember 2020", or
// "Spezifische Werte zwischen …" for the specific-value search.
std::string SearchDescription(const SearchParameters& parameters);

// One line of a used range of the specific-value search, as the printout sets it.
struct RangeLine {
    std::string caption; // "- Körperkurve zwischen "
    std::string lower;   // "-10% und "
    std::string upper;   // "30%"
};
// The lines of the used ranges in curve order; none for the critical-day search.
std::vector<RangeLine> RangeLines(const SearchParameters& parameters);

// The whole printout, from BeginDocument to EndDocument, of `result` for `person`;
// `progress` follows the rows.
void PrintSearchReport(printing::PrintJob& job, platform::Progress& progress,
                       const persons::TPerson& person, const SearchResult& result);

} // namespace biorhythm
