#pragma once
// Runs a built program of the project as a script would: its arguments as they are (no
// shell), standard output and standard error caught apart, and its exit code.

#include "TempDir.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct ProgramRun {
    int exitCode = -1; // -1: did not start or did not end normally
    std::string out;
    std::string err;
};

// `scratch` takes the two output files.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const TempDir& scratch) {
    const std::string outFile = scratch.file("program-stdout");
    const std::string errFile = scratch.file("program-stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return run;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = TempDir::read(outFile);
    run.err = TempDir::read(errFile);
    return run;
}
