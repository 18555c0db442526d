// Entry point of the command-line tool.

#include "cli/Cli.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <iostream>

// cli::Run gets only the arguments after the program name, the real standard streams, and the
// files and clock of the running system.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::LocalFiles files;
    platform::SystemClock clock;
    try {
        return cli::Run(args, std::cout, std::cerr, files, clock);
    } catch (const std::exception& e) {
        std::cerr << "Interner Fehler: " << e.what() << '\n';
        return 1;
    }
}
