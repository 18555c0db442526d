#pragma once
// The start of the desktop program up to its shown main window, shared by the program's
// entry and the start-up benchmark: the application's name, icon and German standard
// dialogs, the platform services, the application state, the intro window and the main
// window with the analysis windows registered.

#include "core/AppState.h"
#include "core/ui/TF_Intro.h"
#include "core/ui/TF_Main.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtProgress.h"
#include "psychology/TestSession.h"

#include <QPointer>
#include <QTranslator>
#include <memory>
#include <string>

class QApplication;

namespace app {

// Chooses the media backend; must run before the application object exists.
void PrepareApplication();

// Registers every analysis and test window with the main window's commands; the test
// windows use `session` for the program's tests.
void RegisterAnalysisWindows(core::ui::TF_Main& main, psychology::TestSession& session);

class Program {
public:
    // The program folder is `programDir`, or the folder of the executable when empty.
    // Needs the application object; sets its name, icon and German translations.
    explicit Program(const std::string& programDir = {});

    // Shows the intro window and builds the main window; false when the settings file
    // cannot be written, in which case the program must end. A negative `startupWaitMs`
    // keeps the program's own wait before the first activation.
    bool Start(int startupWaitMs = -1);

    core::ui::TF_Main& MainWindow() { return *mainWindow_; }
    const platform::Files& Files() const { return files_; }
    // The intro window while it is shown; null once the first activation removed it.
    core::ui::TF_Intro* Intro() const { return intro_.data(); }

private:
    QTranslator translator_;
    platform::qt::QtDialogs dialogs_;
    platform::qt::QtProgress progress_;
    platform::SystemClock clock_;
    platform::LocalFiles files_;
    platform::Services services_{dialogs_, progress_, clock_, files_};
    core::AppState state_{services_};
    QPointer<core::ui::TF_Intro> intro_;
    // The program's tests; the test windows of the main window use them until it is gone.
    psychology::TestSession testSession_;
    std::unique_ptr<core::ui::TF_Main> mainWindow_;
};

} // namespace app
