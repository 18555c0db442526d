// Composing the report of a full main analysis (all eight numbers ticked, every legend and
// vibration switched on) from the enciphered modules of the build's dat/ folder, read
// from disk and deciphered on first use as a newly opened window does, against composing
// the same report again from the texts already deciphered.
// Run: build/bench/main_analysis_bench
#include "core/AppState.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Progress.h"

#include <benchmark/benchmark.h>

namespace {

struct Environment {
    platform::SilentDialogs dialogs;
    platform::SilentProgress progress;
    platform::SystemClock clock;
    platform::LocalFiles files{KD_PROGRAM_DIR};
    platform::Services services{dialogs, progress, clock, files};
    core::AppState app{services};
    persons::TPerson person{"Anna", "Müller", platform::datetime::encodeDate(1965, 11, 29), "AMU",
                            persons::SexFemale};
    std::array<bool, numerology::MainNumberCount> allTicked{};

    Environment() { allTicked.fill(true); }

    std::unique_ptr<numerology::TNumerologie> calculator() {
        auto numerology = std::make_unique<numerology::TNumerologie>(app.settings, app.services);
        numerology->SetPerson(person);
        numerology->SetSectionSwitches(allTicked);
        return numerology;
    }
};

Environment& env() {
    static Environment e;
    return e;
}

// The modules of the report: those of its keys that are registered.
int ModulesInReport(numerology::TNumerologie& numerology) {
    int count = 0;
    for (int key : numerology::KeysIn(numerology.ReportRanges()))
        if (numerology.Texts().FileName(key))
            ++count;
    return count;
}

void ComposeReadingModulesFromDisk(benchmark::State& state) {
    int modules = 0;
    for (auto _ : state) {
        state.PauseTiming(); // a new window's calculator has not read any module yet
        auto numerology = env().calculator();
        state.ResumeTiming();
        const std::string report = numerology::ComposeMainAnalysis(*numerology, {});
        benchmark::DoNotOptimize(report.data());
        state.PauseTiming();
        modules = ModulesInReport(*numerology);
        numerology.reset();
        state.ResumeTiming();
    }
    state.counters["modules"] = modules;
}
BENCHMARK(ComposeReadingModulesFromDisk)->Unit(benchmark::kMillisecond);

void ComposeFromDecipheredTexts(benchmark::State& state) {
    auto numerology = env().calculator();
    numerology::ComposeMainAnalysis(*numerology, {}); // reads and deciphers every module
    for (auto _ : state) {
        const std::string report = numerology::ComposeMainAnalysis(*numerology, {});
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["modules"] = ModulesInReport(*numerology);
}
BENCHMARK(ComposeFromDecipheredTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
