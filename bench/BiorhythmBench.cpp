// The five biorhythm values of every day of 100 years, as an evaluation over a long
// period computes them, against a plain loop of four sines per day.
// The evaluation searches over 201 years against computing the four cycle values of those
// days.
// Run: build/bench/biorhythm_bench
#include "biorhythm/BioCalculator.h"
#include "biorhythm/BioSearch.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

const double Birth = platform::datetime::encodeDate(1950, 6, 15) + 0.5;
const int Days = static_cast<int>(platform::datetime::encodeDate(2050, 6, 15) -
                                  platform::datetime::encodeDate(1950, 6, 15));

void FiveValuesPerDay(benchmark::State& state) {
    const persons::TPerson person("Anna", "Müller", Birth, "AMU", persons::SexFemale);
    for (auto _ : state) {
        int sum = 0;
        for (int day = 0; day < Days; ++day) {
            const auto values = biorhythm::CurveValues(Birth + day, person);
            sum += values[0] + values[1] + values[2] + values[3] + values[4];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["days"] = Days;
}
BENCHMARK(FiveValuesPerDay)->Unit(benchmark::kMillisecond);

void FourSinesPerDay(benchmark::State& state) {
    constexpr double Periods[] = {23, 28, 33, 38};
    for (auto _ : state) {
        double sum = 0;
        for (int day = 0; day < Days; ++day)
            for (double period : Periods)
                sum += std::sin(day * (2.0 * std::numbers::pi / period));
        benchmark::DoNotOptimize(sum);
    }
    state.counters["days"] = Days;
}
BENCHMARK(FourSinesPerDay)->Unit(benchmark::kMillisecond);

// The evaluation window's searches over the longest period it offers (201 years from the
// birth month), against a loop that only computes the four cycle values of every day.
const persons::TPerson SearchPerson("Anna", "Müller", Birth, "AMU", persons::SexFemale);
const printing::MonthPair LongestPeriod{{6, 1950}, {12, 2150}};

void FourCycleValuesOverTheLongestPeriod(benchmark::State& state) {
    const biorhythm::DayRange days = biorhythm::DaysOfPeriod(LongestPeriod, SearchPerson);
    for (auto _ : state) {
        int sum = 0;
        for (int n = 0; n <= days.last - days.first; ++n)
            for (int curve = 1; curve <= biorhythm::CycleCount; ++curve)
                sum += biorhythm::CycleValueAt(curve, n);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["days"] = days.last - days.first + 1;
}
BENCHMARK(FourCycleValuesOverTheLongestPeriod)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state, const biorhythm::SearchParameters& parameters) {
    platform::SilentDialogs boxes;
    std::size_t rows = 0;
    for (auto _ : state) {
        const biorhythm::SearchResult result = biorhythm::Search(SearchPerson, parameters, boxes);
        rows = result.rows.size();
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void CriticalDaysOverTheLongestPeriod(benchmark::State& state) {
    // "alle" finds more than 9 999 days in 201 years: the search stops at the row limit,
    // as it does in the window.
    biorhythm::SearchParameters p;
    p.period = LongestPeriod;
    Search(state, p);
}
BENCHMARK(CriticalDaysOverTheLongestPeriod)->Unit(benchmark::kMillisecond);

void CriticalDaysDreifachOverTheLongestPeriod(benchmark::State& state) {
    // Few rows: every day of the 201 years is examined.
    biorhythm::SearchParameters p;
    p.period = LongestPeriod;
    p.critical = biorhythm::CriticalCount::Dreifach;
    Search(state, p);
}
BENCHMARK(CriticalDaysDreifachOverTheLongestPeriod)->Unit(benchmark::kMillisecond);

void SpecificValuesOverTheLongestPeriod(benchmark::State& state) {
    // Körper rising above 0 and an average of at least 50: every day is examined.
    biorhythm::SearchParameters p;
    p.period = LongestPeriod;
    p.mode = biorhythm::SearchMode::Specific;
    p.filter = {{{true, 0, 100}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 50, 100}}};
    Search(state, p);
}
BENCHMARK(SpecificValuesOverTheLongestPeriod)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
