// Entry point of the desktop program: the program's start (ProgramStart.h), a database
// named on the command line, and the event loop.

#include "ProgramStart.h"

#include <QApplication>
#include <QFileInfo>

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
