// The five biorhythm values of every day of 100 years, as an evaluation over a long
// period computes them, against a plain loop of four sines per day.
// Run: build/bench/biorhythm_bench
#include "biorhythm/BioCalculator.h"
#include "platform/DateTime.h"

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

} // namespace

BENCHMARK_MAIN();
