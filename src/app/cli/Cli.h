#pragma once
// The command-line tool over the model libraries: `kalidora-cli <Bereich> <Befehl> …`.
// Each command prints plain lines, exits with 0 on success and with 2 and a German
// message on standard error for bad input.

#include <ostream>
#include <string>
#include <vector>

namespace platform {
class Files;
class Clock;
} // namespace platform

namespace cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        platform::Files& files, platform::Clock& clock);

} // namespace cli
