#pragma once
// The evaluations of a person's biorhythm over a period of whole months: the days on which
// curves stand at exactly 0 % (critical days), or on which chosen curves lie within chosen
// ranges, each listed with its five values. The search stops at a fixed number of rows.

#include "Curves.h"
#include "persons/TPerson.h"
#include "printing/PrintRanges.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Dialogs;
}

namespace biorhythm {

// The most rows a search lists; the next matching day is not examined any more.
inline constexpr int MaxSearchRows = 9999;
// The warning shown when a search stops at MaxSearchRows ("\r\n" is a line break).
extern const char* const SearchLimitMessage;

// How many cycles must stand at 0 on a critical day: "alle" means at least one, the others
// exactly one, two or three (a day with all four at 0 counts only for "alle").
enum class CriticalCount { Alle = 0, Einfach = 1, Zweifach = 2, Dreifach = 3 };
// "alle", "einfach", "zweifach", "dreifach", in the order of the enumeration.
inline constexpr std::array<const char*, 4> CriticalCountNames{"alle", "einfach", "zweifach",
                                                               "dreifach"};

// One curve's range of the specific-value search: the curve counts when `used`, and its
// value must then lie between `lower` and `upper` (both included, -100 … 100).
struct ValueRange {
    bool used = true;
    std::int16_t lower = 0;
    std::int16_t upper = 0;
    bool operator==(const ValueRange&) const = default;
};
inline constexpr int MinRangeValue = -100;
inline constexpr int MaxRangeValue = 100;

// The ranges of the five curves, index curve - 1 (the fifth is the average).
using ValueFilter = std::array<ValueRange, CurveCount>;

// The names of the curves in the ranges, index curve - 1: "Körperkurve", …, "Mittelkurve".
inline constexpr std::array<const char*, CurveCount> RangeCurveNames{
    "Körperkurve", "Seelenkurve", "Geisteskurve", "Intuitivkurve", "Mittelkurve"};

// Why `filter` cannot be searched with, as a German message naming the first curve whose
// lower bound lies above its upper one; empty when every range holds at least one value.
// Bounds are never moved for the user: what was typed is what is searched.
std::string ValueFilterFault(const ValueFilter& filter);

// The period of a search for a person born in `birth`: a month before the birth month
// becomes the birth month; an end before the start moves the start back to it, first its
// year, then, in the same year, its month (and again not before the birth month).
printing::MonthPair SearchPeriod(printing::MonthPair period, const printing::MonthYear& birth);
// The birth month of a person, as SearchPeriod takes it.
printing::MonthYear BirthMonthOf(const persons::TPerson& person);

enum class SearchMode { Critical, Specific };

// Everything a search depends on besides the person; a result keeps the parameters that
// produced its rows, so that its printout describes them and not what the controls show
// later.
struct SearchParameters {
    printing::MonthPair period;
    SearchMode mode = SearchMode::Critical;
    CriticalCount critical = CriticalCount::Alle;
    ValueFilter filter{};
};

// A day found, with its five values (index curve - 1).
struct SearchRow {
    int day = 0; // the day number of the date (platform::datetime::dayNumber)
    std::array<std::int16_t, CurveCount> values{};
};

struct SearchResult {
    SearchParameters parameters;
    std::vector<SearchRow> rows;
    bool limitReached = false; // stopped at MaxSearchRows with days left to examine
};

// The first and the last day (day numbers) that a search over `period` examines for
// `person`: from the first of the start month, but not before the birth date, to the last
// of the end month.
struct DayRange {
    int first = 0;
    int last = 0;
};
DayRange DaysOfPeriod(const printing::MonthPair& period, const persons::TPerson& person);

// Whether a day with these five values matches the parameters' condition.
bool Matches(const SearchParameters& parameters,
             const std::array<std::int16_t, CurveCount>& values);

// Searches every day of the period in order. When MaxSearchRows rows are found and days
// are left, it shows SearchLimitMessage as a warning through `dialogs` and stops; the rows
// found so far are the result.
SearchResult Search(const persons::TPerson& person, const SearchParameters& parameters,
                    platform::Dialogs& dialogs);

} // namespace biorhythm
