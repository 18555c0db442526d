#pragma once
// The worker program of these tests (save_worker), started with its standard output on a
// pipe: it is waited for until it has written "R" (its preparations are done).

#include "TempDir.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// A running worker and the pipe of its standard output.
struct Worker {
    pid_t pid = 0;
    int fromWorker = -1;
};

inline Worker startWorker(const std::vector<std::string>& args, const TempDir& scratch) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string errFile = scratch.file("worker-stderr");
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv{const_cast<char*>(KD_SAVE_WORKER)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Worker w;
    const int started =
        posix_spawn(&w.pid, KD_SAVE_WORKER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (started != 0)
        throw std::runtime_error("save_worker startet nicht");
    w.fromWorker = pipeEnds[0];
    char byte = 0;
    if (read(w.fromWorker, &byte, 1) != 1 || byte != 'R') {
        waitpid(w.pid, nullptr, 0);
        throw std::runtime_error("save_worker: " + TempDir::read(errFile));
    }
    return w;
}

// Waits for the worker's end; true when it finished its save by itself.
inline bool finish(Worker& w) {
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(w.fromWorker);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
