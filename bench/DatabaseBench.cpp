// The person database at its size limit: loading against reading the file's bytes,
// sorting against std::sort with the same order on the same records, saving and
// searching. Run: build/bench/database_bench
#include "persons/TDatenbank.h"
#include "platform/Files.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>

namespace {

// Builds and saves the test database once, filled to TDatenbank::MaxPersons persons. Members are
// constructed in declaration order, so dialogs, progress, clock and files exist before services
// binds to them; moving services above them would bind it to objects not yet constructed.
struct Environment {
    platform::SilentDialogs dialogs;
    platform::SilentProgress progress;
    platform::SystemClock clock;
    platform::LocalFiles files{std::filesystem::temp_directory_path().string()};
    platform::Services services{dialogs, progress, clock, files};
    std::string path = (std::filesystem::temp_directory_path() / "kd-bench-16000.kdf").string();

    Environment() {
        static const char* first[] = {
            "Anna", "Hans",      "Jürgen", "Maximilian", "Eva",
            "Ölaf", "Alexandra", "Zoë",    "Bernd",      "Charlotte-Sophie"};
        static const char* last[] = {"Meier",         "Müller",  "Schmidt",    "Schneider-Wolff",
                                     "Ahrens",        "Özdemir", "Zimmermann", "Bauer",
                                     "von Hohenberg", "Kraus"};
        // A fixed seed makes every run write the same names, birth dates and sexes, so timings
        // from different runs compare the same file.
        std::mt19937 rng(42);
        persons::TDatenbank db(services);
        db.SetFileName(path);
        const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int i = 0; i < persons::TDatenbank::MaxPersons; ++i) {
            // Three base-36 digits of i give the short sign, distinct for every i below 46 656;
            // for i = 1297: 1297 / 1296 = 1, 1297 / 36 = 36 and 36 % 36 = 0, 1297 % 36 = 1, giving
            // "101".
            std::string sign = {digits[i / 1296 % 36], digits[i / 36 % 36], digits[i % 36]};
            // The birth date is a day number from -20000 to 39999 plus half a day, and the sex is
            // 1 or 2.
            db.AddPerson(persons::TPerson(first[rng() % 10], last[rng() % 10],
                                          -20000.0 + static_cast<double>(rng() % 60000) + 0.5, sign,
                                          static_cast<std::uint8_t>(1 + rng() % 2)));
        }
        db.Save();
    }
};

// A function-local static, built on the first call; main makes that call so the file is written
// before timing starts.
Environment& env() {
    static Environment e;
    return e;
}

// Only reads the file's bytes, the base against which LoadDatabase is set.
void ReadFileBytes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(env().files.readAll(env().path));
}
BENCHMARK(ReadFileBytes)->Unit(benchmark::kMicrosecond);

void LoadDatabase(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh database in each iteration, so every Load starts from an empty one.
        auto db = std::make_unique<persons::TDatenbank>(env().services);
        db->SetFileName(env().path);
        db->Load();
        benchmark::DoNotOptimize(db->Count());
        state.PauseTiming(); // freeing the persons is not part of loading
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadDatabase)->Unit(benchmark::kMicrosecond);

// After loading, the file name is pointed at a ".copy" beside the test file, so the timed saves
// never overwrite the file the other benchmarks load; the copy is removed at the end.
void SaveDatabase(benchmark::State& state) {
    persons::TDatenbank db(env().services);
    db.SetFileName(env().path);
    db.Load();
    db.SetFileName(env().path + ".copy");
    for (auto _ : state)
        db.Save();
    std::filesystem::remove(env().path + ".copy");
}
BENCHMARK(SaveDatabase)->Unit(benchmark::kMicrosecond);

// Each sort starts from the database in short-sign order (the order of entry here), as
// when the user picks a sort key for a freshly loaded database.
void SortDatabase(benchmark::State& state) {
    // DenseRange(0, 3) registers four runs, and their argument is cast straight to a SortKey.
    const auto key = static_cast<persons::SortKey>(state.range(0));
    persons::TDatenbank db(env().services);
    db.SetFileName(env().path);
    db.Load();
    for (auto _ : state) {
        // The untimed sort uses another key (LastName when the key is ShortSign, else ShortSign),
        // so the timed sort never starts from a list that is already in its own order.
        state.PauseTiming();
        db.Sort(key == persons::SortKey::ShortSign ? persons::SortKey::LastName
                                                   : persons::SortKey::ShortSign);
        state.ResumeTiming();
        db.Sort(key);
    }
}
BENCHMARK(SortDatabase)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Sorts pointers to the loaded persons with std::sort and ComparePersons under the same untimed
// scrambling as SortDatabase; the database's own order is left untouched, and the pointers stay
// valid because db is not changed while the list is used.
void StdSortSameOrder(benchmark::State& state) {
    const auto key = static_cast<persons::SortKey>(state.range(0));
    persons::TDatenbank db(env().services);
    db.SetFileName(env().path);
    db.Load();
    const auto scramble = key == persons::SortKey::ShortSign ? persons::SortKey::LastName
                                                             : persons::SortKey::ShortSign;
    std::vector<const persons::TPerson*> list;
    for (int i = 0; i < db.Count(); ++i)
        list.push_back(&db.Person(i));
    for (auto _ : state) {
        state.PauseTiming();
        std::sort(list.begin(), list.end(),
                  [&](auto* a, auto* b) { return persons::ComparePersons(*a, *b, scramble) < 0; });
        state.ResumeTiming();
        std::sort(list.begin(), list.end(),
                  [&](auto* a, auto* b) { return persons::ComparePersons(*a, *b, key) < 0; });
    }
}
BENCHMARK(StdSortSameOrder)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void SearchWholeDatabase(benchmark::State& state) {
    persons::TDatenbank db(env().services);
    db.SetFileName(env().path);
    db.Load();
    // "Xaver" is none of the first names written by Environment.
    persons::SearchPattern nobody{"Xaver", "", "", env().clock.today()};
    for (auto _ : state)
        benchmark::DoNotOptimize(db.Search(nobody));
}
BENCHMARK(SearchWholeDatabase)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    env(); // the test file is written before any measurement
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
