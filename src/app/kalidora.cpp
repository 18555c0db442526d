// Entry point of the desktop program: German texts in the standard dialogs, the platform
// services, the application state and the main window.

#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtProgress.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KALIDORA 98");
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

    core::ui::TF_Main mainWindow(state, progress);
    dialogs.setParent(&mainWindow);
    if (mainWindow.startupFailed())
        return 1;
    mainWindow.show();
    return QApplication::exec();
}
