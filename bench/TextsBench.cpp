// Reading text modules: 100 enciphered modules of about 1 KB each, read, deciphered and
// parsed as an analysis window reads them, against reading the same files' bytes; and the
// cipher alone on the same bytes already in memory, for its speed in MB/s.
// Run: build/bench/texts_bench
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "texts/TFileCrypt.h"
#include "texts/TextModule.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ModuleCount = 100;
constexpr std::size_t ModuleSize = 1024;

// A module as the data sources hold them: a title line, a number mark and paragraphs of
// words, in Windows-1252 with CR LF line ends.
std::string PlainModule(int number, std::mt19937& rng) {
    static const char* const words[] = {
        "Zahl",     "Schwingung",  "Lebensweg", "und",   "die",         "ihre",       "Kraft",
        "Ausdruck", "Gefühl",      "Ruhe",      "Mut",   "Verständnis", "öffnet",     "Wege",
        "für",      "Begegnungen", "Geduld",    "zeigt", "Stärke",      "Möglichkeit"};
    std::string text = "\\t1Die Schwingung der " + std::to_string(number) + "\r\n\\v";
    while (text.size() < ModuleSize - 40) {
        for (int word = 0; word < 12; ++word) {
            text += words[rng() % std::size(words)];
            text += ' ';
        }
        text += rng() % 3 == 0 ? ".\r\n" : ". ";
    }
    text += "Ende.\r\n";
    return platform::cp1252::fromUtf8(text);
}

struct Environment {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kd-bench-texts-" + std::to_string(getpid()));
    platform::LocalFiles files{folder.string()};
    platform::SilentDialogs dialogs;
    std::vector<std::string> paths;
    std::vector<std::string> enciphered;
    std::size_t totalBytes = 0;

    Environment() {
        std::filesystem::create_directories(folder);
        std::mt19937 rng(7);
        for (int i = 0; i < ModuleCount; ++i) {
            const std::string path = (folder / ("zahl" + std::to_string(i) + ".txt")).string();
            const std::string bytes =
                texts::EncipherBytes(PlainModule(i, rng), core::DefaultTextKey);
            files.writeAtomically(path, bytes);
            paths.push_back(path);
            enciphered.push_back(bytes);
            totalBytes += bytes.size();
        }
    }
};

Environment& env() {
    static Environment e;
    return e;
}

void ReadModuleBytes(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& path : env().paths)
            benchmark::DoNotOptimize(env().files.readAll(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * env().totalBytes));
}
BENCHMARK(ReadModuleBytes)->Unit(benchmark::kMicrosecond);

void ReadDecipherAndParseModules(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& path : env().paths) {
            texts::TextModule module;
            texts::ReadTextModule(path, module, env().files, env().dialogs, core::DefaultTextKey);
            benchmark::DoNotOptimize(module.Body.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * env().totalBytes));
}
BENCHMARK(ReadDecipherAndParseModules)->Unit(benchmark::kMicrosecond);

// The cipher alone: the same 100 files' bytes deciphered in memory, with the key made
// from the key string once per file as the reader does.
void DecipherModuleBytes(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& bytes : env().enciphered)
            benchmark::DoNotOptimize(texts::DecipherBytes(bytes, core::DefaultTextKey));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * env().totalBytes));
}
BENCHMARK(DecipherModuleBytes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    env(); // the module files are written before any measurement
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(env().folder);
}
