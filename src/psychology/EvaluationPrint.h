#pragma once
// The evaluations of done tests on screen and on paper: the joined result texts a text
// view shows, and the printouts of one test's evaluation, of a single done test, of the
// overall evaluation of Persönlichkeitstest 1, of the profile of a group of
// Persönlichkeitstest 2 and of the Charakter-Index. The windows and the command-line tool
// print through these functions, so their pages are the same.

#include "printing/PrintRanges.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace core {
struct Settings;
}
namespace persons {
class TPerson;
}
namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace psychology {

class TQATest;
struct CharakterIndex;
struct TestContext;
class TestSet;

// The context in which the program reads its tests: the files and dialogs of `services`,
// the cipher key, text form and heading style of `settings`. Both must outlive it.
TestContext TestContextFor(const core::Settings& settings, platform::Services& services);

// The entry of a list of done tests that is shown and printed: the first selected one, or
// the last entry when none is selected; nothing when the list is empty, so an empty list
// shows and prints nothing. `selected` holds one flag per entry.
std::optional<std::size_t> ChosenDoneEntry(const std::vector<bool>& selected);

// What the text view of a done test shows: the texts of all its results, joined.
std::string DoneTestText(TQATest& test, const TestContext& context);

// One row of the overall evaluation of Persönlichkeitstest 1.
struct SummaryRow {
    std::string test;     // the test's title, or "Gesamtdurchschnitt"
    std::string category; // the result's name, empty for the average
    int score = 0;
    bool operator==(const SummaryRow&) const = default;
};

// The results of the factor tests `tests` that count in the total, in order, then the row
// "Gesamtdurchschnitt" with their integer average; no average row when no result counts.
std::vector<SummaryRow> SummaryRows(const std::vector<TQATest*>& tests, const TestContext& context);

// The evaluation printout of one test (the evaluation window's): title page when wanted,
// the heading "<title> für <name>", then the factor scales, the table and the texts as
// `parts` choose. Nothing at all when no part is chosen.
void PrintTestEvaluation(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TQATest& test, const persons::TPerson& person,
                         const printing::PsychologieRange& parts);

// A single done test: title page "Einzeltestauswertung" when wanted, the heading
// "Einzeltestauswertung für <name>" and the texts of its results. `withProgress` moves the
// progress display as the group window does.
void PrintSingleDoneTest(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TQATest& test, const persons::TPerson& person,
                         bool withProgress = false);

// The overall evaluation of Persönlichkeitstest 1: the factor bands of the results that
// count in the total of its factor tests, and the band of their average.
void PrintGesamtauswertung(printing::PrintJob& job, const TestContext& context,
                           const std::vector<TQATest*>& tests, const persons::TPerson& person);

// The profile of a group of Persönlichkeitstest 2: title page when wanted, the heading
// "<group> Profil für <name>", the category bands of its ten tests with their summed
// counters, and the text of the dominant counter, as `parts` choose.
void PrintGroupProfile(printing::PrintJob& job, platform::Services& services,
                       const TestContext& context, const std::string& groupName,
                       const std::vector<TQATest*>& tests, const persons::TPerson& person,
                       const printing::PsychologieRange& parts);

// The Charakter-Index of the forty tests of `tests`: title page when wanted, the heading,
// the counter rows of the four groups with the index chart, the table and the texts, as
// `parts` choose.
void PrintCharakterIndex(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TestSet& tests, const CharakterIndex& ci,
                         const persons::TPerson& person, const printing::PsychologieRange& parts);

} // namespace psychology
