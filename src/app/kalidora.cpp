// Entry point of the desktop program: the program's start (ProgramStart.h), a database
// named on the command line, and the event loop.

#include "ProgramStart.h"
#include "core/Version.h"

#include <QApplication>
#include <QFileInfo>
#include <iostream>
#include <string_view>

namespace {

// A database named on the command line: as given when it exists (relative to the current
// folder), otherwise relative to the program folder.
std::string commandLineDatabasePath(const QString& argument, const platform::Files& files) {
    const QFileInfo given(argument);
    if (given.isAbsolute() || given.exists())
        return given.absoluteFilePath().toStdString();
    return files.programDir() + argument.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    // "--version" answers before any window system is needed.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << core::VersionLine() << '\n';
        return 0;
    }
    app::PrepareApplication();
    QApplication application(argc, argv);
    app::Program program;
    if (!program.Start())
        return 1;
    // One argument names a database to open at start.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2)
        program.MainWindow().OpenCommandLineDatabase(
            commandLineDatabasePath(arguments[1], program.Files()));
    program.MainWindow().show();
    return QApplication::exec();
}
