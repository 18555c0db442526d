/*
 * Builds the desktop program in a fixed order. PrepareApplication runs before the QApplication
 * exists, and the Program constructor then sets the application's name, icon, German locale and
 * the Qt base translations. Start opens the intro, builds the main window and gives the dialogs
 * that window as parent. Only when the main window's start-up succeeded does it pass on the wait
 * and the intro and register the analysis windows.
 */
#include "ProgramStart.h"

#include "biorhythm/ui/BioWindows.h"
#include "numerology/ui/NumerologyWindows.h"
#include "platform/RuntimeDir.h"
#include "platform/qt/QtAudioPlayer.h"
#include "psychology/ui/OverviewWindows.h"
#include "psychology/ui/SingleTestWindows.h"
#include "psychology/ui/TestSessionUi.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

void PrepareApplication() {
    platform::ProvidePrivateRuntimeDir();
    platform::qt::selectMediaBackend();
}

Program::Program(const std::string& programDir) : files_(programDir) {
    QApplication::setApplicationName("KALIDORA 98");
    // Every window and dialog inherits the icon of the application.
    QApplication::setWindowIcon(core::ui::ProgramIcon());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The translator is installed only when the German qtbase file loads from Qt's translation
    // folder; if it fails, Qt's own standard texts stay in use.
    if (translator_.load(QLocale(QLocale::German), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator_);
}

bool Program::Start(int startupWaitMs) {
    intro_ = new core::ui::TF_Intro(files_);
    intro_->showAtOnce();
    mainWindow_ = std::make_unique<core::ui::TF_Main>(state_, progress_);
    dialogs_.setParent(mainWindow_.get());
    // On failure, Start returns before the wait, the intro hand-over and the window registration.
    if (mainWindow_->startupFailed())
        return false;
    if (startupWaitMs >= 0)
        mainWindow_->setStartupWait(startupWaitMs);
    mainWindow_->setIntroWindow(intro_);
    // The test windows get testSession_, which the class declares before mainWindow_, so the
    // session is destroyed after the main window.
    RegisterAnalysisWindows(*mainWindow_, testSession_);
    return true;
}

void RegisterAnalysisWindows(core::ui::TF_Main& main, psychology::TestSession& session) {
    numerology::ui::RegisterNumerologyWindows(main, main);
    biorhythm::ui::RegisterBiorhythmWindows(main, main);
    psychology::ui::ConnectTestSession(main, main, session);
    psychology::ui::RegisterOverviewWindows(main, main, session);
    psychology::ui::RegisterSingleTestWindows(main, main, session);
}

} // namespace app
