#pragma once
// What the tool's PDF printouts share: the person of a database chosen by short sign, the
// settings file beside the program, and the print job that writes the PDF file and tells
// its name and number of pages.

#include "Context.h"
#include "core/Settings.h"
#include "persons/TPerson.h"
#include "printing/PrintRanges.h"

#include <functional>
#include <string>

namespace printing {
class PrintJob;
}

namespace persons {
class TDatenbank;
}

namespace cli {

// The one person of `db` with the short sign `sign`, found as the editor writes short
// signs: without regard to case, at most three characters. A sign too long or blank, one
// that nobody has and one that several persons have throw UsageError.
const persons::TPerson& PersonBySign(const persons::TDatenbank& db, const std::string& sign);

// The person with the short sign `sign` in the database file `dbPath` (PersonBySign). A
// database that cannot be read throws its own error.
persons::TPerson PersonWithShortSign(Context& ctx, const std::string& dbPath,
                                     const std::string& sign);

// Months of a printout for `person` as the print settings dialog keeps them: a month
// before the birth month becomes the birth month. Months more than 200 years after the
// birth year throw UsageError (the dialog offers no later years).
printing::MonthPair MonthsForPerson(printing::MonthPair months, const persons::TPerson& person);

// Lets `print` fill the A4 pages of the PDF file `output` through a print job as the
// program's windows print (with the small Vedic square beside numbered headings), then
// writes "Datei: <output>" and "Seiten: <n>".
void PrintReportToPdf(Context& ctx, const std::string& output, const core::Settings& settings,
                      const std::function<void(printing::PrintJob&)>& print);

} // namespace cli
