#pragma once
// Runs the command-line tool in a test: a fresh program folder, a fixed clock, and the
// tool's output and errors as strings.

#include "Fakes.h"
#include "TempDir.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

struct CliFixture : ::testing::Test {
    TempDir dir;
    fakes::Files files{dir.path().string()};
    fakes::Clock clock;
    std::string out, err;

    int run(std::vector<std::string> args) {
        std::ostringstream o, e;
        const int code = cli::Run(args, o, e, files, clock);
        out = o.str();
        err = e.str();
        return code;
    }
};
