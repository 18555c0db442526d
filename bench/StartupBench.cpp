// The start of the desktop program up to its main window being shown, offscreen and
// without the wait that keeps the intro picture on screen, measured from the start of a
// new process (loading the libraries included): the application object with its German
// translations, the platform services, the intro window, the main window with its
// settings, menus, sound and background, the analysis windows registered, the window shown
// and its first activation run. Against the start of a process that shows a bare
// QMainWindow. Each iteration starts this program again in a probe mode that does one of
// the two and reports through a pipe when its window is shown.
// Run: build/bench/startup_bench (the platform is set to offscreen by the program)
#include "ProgramStart.h"

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* ProbeOption = "--probe";

// A program folder with the build's dat/ and a settings file that skips the first-start
// screen, so that nothing waits for the user.
struct ProgramFolder {
    fs::path path = fs::temp_directory_path() / ("kd-bench-start-" + std::to_string(getpid()));
    ProgramFolder() {
        fs::create_directories(path);
        fs::create_directory_symlink(fs::path(KD_PROGRAM_DIR) / "dat", path / "dat");
        std::ofstream(path / "KALIDORA.INI", std::ios::binary) << "[General]\r\nfirst=0\r\n";
    }
    ~ProgramFolder() { fs::remove_all(path); }
};

// Tells the waiting benchmark that the window is shown.
void ReportShown() {
    const char shown = '1';
    if (::write(STDOUT_FILENO, &shown, 1) != 1)
        std::_Exit(3);
}

// The program's start as its entry does it, with the program folder `folder` and without
// the intro wait.
int StartMainWindow(int argc, char** argv, const std::string& folder) {
    app::PrepareApplication();
    QApplication application(argc, argv);
    app::Program program(folder);
    if (!program.Start(0))
        return 1;
    program.MainWindow().show();
    // The first activation runs once the window is shown; it removes the intro window.
    while (program.Intro())
        QApplication::processEvents();
    ReportShown();
    return 0;
}

int StartBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QApplication::processEvents();
    ReportShown();
    return 0;
}

// Starts this program in probe mode `what` and returns the seconds until it reports its
// window shown; negative when it failed.
double TimeProbe(const char* what, const std::string& folder) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const char* args[] = {self.c_str(), ProbeOption, what, folder.c_str(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr,
                                    const_cast<char* const*>(args), environ);
    ::close(fds[1]);
    char shown = 0;
    const bool reported = spawned == 0 && ::read(fds[0], &shown, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    return reported ? std::chrono::duration<double>(end - start).count() : -1;
}

ProgramFolder& folder() {
    static ProgramFolder f;
    return f;
}

void Probe(benchmark::State& state, const char* what) {
    for (auto _ : state) {
        const double seconds = TimeProbe(what, folder().path.string());
        if (seconds < 0) {
            state.SkipWithError("the started program did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void StartProgramToMainWindow(benchmark::State& state) {
    Probe(state, "hauptfenster");
}
BENCHMARK(StartProgramToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void StartProcessWithBareWindow(benchmark::State& state) {
    Probe(state, "leer");
}
BENCHMARK(StartProcessWithBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::strcmp(argv[1], ProbeOption) == 0) {
        int appArgc = 1;
        return std::strcmp(argv[2], "leer") == 0 ? StartBareWindow(appArgc, argv)
                                                 : StartMainWindow(appArgc, argv, argv[3]);
    }
    folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
