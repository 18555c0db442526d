// Entry point of the desktop program: German texts in the standard dialogs, the platform
// services, the application state and the main window.

#include "biorhythm/ui/BioWindows.h"
#include "core/AppState.h"
#include "core/ui/TF_Intro.h"
#include "core/ui/TF_Main.h"
#include "numerology/ui/NumerologyWindows.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/qt/QtAudioPlayer.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtProgress.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    // The media backend must be chosen before the application object exists.
    platform::qt::selectMediaBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName("KALIDORA 98");
    // Every window and dialog inherits the icon of the application.
    QApplication::setWindowIcon(core::ui::ProgramIcon());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    platform::qt::QtDialogs dialogs;
    platform::qt::QtProgress progress;
    platform::SystemClock clock;
    platform::LocalFiles files;
    platform::Services services{dialogs, progress, clock, files};
    core::AppState state(services);

    auto* intro = new core::ui::TF_Intro(files);
    intro->showAtOnce();

    core::ui::TF_Main mainWindow(state, progress);
    dialogs.setParent(&mainWindow);
    if (mainWindow.startupFailed())
        return 1;
    mainWindow.setIntroWindow(intro);
    numerology::ui::RegisterNumerologyWindows(mainWindow, mainWindow);
    biorhythm::ui::RegisterBiorhythmWindows(mainWindow, mainWindow);
    // One argument names a database to open at start.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2)
        mainWindow.OpenCommandLineDatabase(commandLineDatabasePath(arguments[1], files));
    mainWindow.show();
    return QApplication::exec();
}
