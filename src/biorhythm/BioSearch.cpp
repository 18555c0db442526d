/*
 * Finds the days in a month period on which a person's values match either a set of value ranges
 * or a count of cycles at zero. Search clips the period to days from the birth day through the end
 * of the last month with DaysOfPeriod. It then walks each day, computes the five values from the
 * day count, and keeps the matching days. It stops with a warning once MaxSearchRows rows are
 * held. ValueFilterFault, SearchPeriod and BirthMonthOf work on the inputs of a search and change
 * no search state.
 */
#include "BioSearch.h"

#include "BioCalculator.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace biorhythm {

const char* const SearchLimitMessage =
    "Es können max. 10000 Einträge gemacht werden.\r\nDie Berechnung wird abgebrochen.";

// Checks every range, used or not. The first with lower above upper, for example 50 and 20, gives
// the message; an empty string means every range is in order.
std::string ValueFilterFault(const ValueFilter& filter) {
    for (int i = 0; i < CurveCount; ++i) {
        const ValueRange& range = filter[static_cast<std::size_t>(i)];
        if (range.lower > range.upper)
            return std::string(RangeCurveNames[static_cast<std::size_t>(i)]) +
                   ": Der erste Wert (" + std::to_string(range.lower) +
                   ") liegt über dem zweiten (" + std::to_string(range.upper) +
                   ").\r\nBitte einen ersten Wert eingeben, der nicht größer als der zweite ist.";
    }
    return {};
}

printing::MonthPair SearchPeriod(printing::MonthPair period, const printing::MonthYear& birth) {
    // Moving the start back may put it before the birth month again; the second round then
    // sets it to the birth month, which the end does not lie before.
    for (int round = 0; round < 2; ++round) {
        period.from = printing::NotBeforeBirth(period.from, birth);
        period.to = printing::NotBeforeBirth(period.to, birth);
        // If the end lies in an earlier year, the start's year is moved back to it; the month
        // comparison below then catches an earlier month, for example 6/1995 to 2/1995 becomes
        // 2/1995.
        if (period.to.year < period.from.year)
            period.from.year = period.to.year;
        if (period.to.year == period.from.year && period.to.month < period.from.month)
            period.from.month = period.to.month;
    }
    return period;
}

printing::MonthYear BirthMonthOf(const persons::TPerson& person) {
    const platform::datetime::Date birth = platform::datetime::dateOf(person.BirthDateTime());
    return {birth.month, birth.year};
}

DayRange DaysOfPeriod(const printing::MonthPair& period, const persons::TPerson& person) {
    using namespace platform::datetime;
    // Whole days: a birth later in the day than midnight still makes the birth day the
    // first day of a period that starts on it.
    const int birthDay = dayOf(person.BirthDateTime());
    // If the start is after the end, first exceeds last and Search visits no day.
    const int first = std::max(dayNumber(period.from.year, period.from.month, 1), birthDay);
    const int last =
        dayNumber(period.to.year, period.to.month, daysInMonth(period.to.year, period.to.month));
    return {first, last};
}

bool Matches(const SearchParameters& parameters,
             const std::array<std::int16_t, CurveCount>& values) {
    // Only the four cycles are counted; the average is ignored. With values 0, 0, 15, -40, count 2
    // matches and count 1 does not, while Alle matches any count from 1.
    if (parameters.mode == SearchMode::Critical) {
        int zeros = 0;
        for (int cycle = 0; cycle < CycleCount; ++cycle)
            zeros += values[cycle] == 0 ? 1 : 0;
        if (parameters.critical == CriticalCount::Alle)
            return zeros >= 1;
        return zeros == static_cast<int>(parameters.critical);
    }
    // Each used range must contain its value, bounds included; if no range is used, no day
    // matches.
    bool anyUsed = false;
    for (int curve = 0; curve < CurveCount; ++curve) {
        const ValueRange& range = parameters.filter[curve];
        if (!range.used)
            continue;
        anyUsed = true;
        if (values[curve] < range.lower || values[curve] > range.upper)
            return false;
    }
    return anyUsed;
}

SearchResult Search(const persons::TPerson& person, const SearchParameters& parameters,
                    platform::Dialogs& dialogs) {
    SearchResult result;
    result.parameters = parameters;
    const DayRange days = DaysOfPeriod(parameters.period, person);
    const int birthDay = platform::datetime::dayOf(person.BirthDateTime());
    for (int day = days.first; day <= days.last; ++day) {
        // Checked before the next day is computed, so rows never exceed the limit. The flag and
        // warning come only when another day remains after the limit is reached, whether or not
        // that day would match.
        if (result.rows.size() >= static_cast<std::size_t>(MaxSearchRows)) {
            result.limitReached = true;
            dialogs.show(platform::Box::Warning, SearchLimitMessage);
            break;
        }
        // Equals the day count, since both are whole day numbers; it is never negative because the
        // first day is not before the birth day.
        const auto values = CurveValuesAt(day - birthDay);
        if (Matches(parameters, values))
            result.rows.push_back({day, values});
    }
    return result;
}

} // namespace biorhythm
