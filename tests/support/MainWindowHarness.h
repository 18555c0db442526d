#pragma once
// A shown main window on a fresh program folder, for window tests that go through the
// main window's commands: no first-start screen, an intro sound file so that no message
// appears, and no start-up wait.

#include "Fakes.h"
#include "TempDir.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "platform/qt/QtProgress.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

struct MainWindowHarness {
    TempDir dir;
    fakes::Services fake{prepared(dir)};
    platform::qt::QtProgress progress;
    core::AppState state{fake.services};
    core::ui::TF_Main main{state, progress};

    MainWindowHarness() {
        main.setStartupWait(0);
        main.show();
    }

    // The windows of class W open in the main window's area, once the windows closed so far
    // are deleted.
    template <class W> std::vector<W*> OpenWindows() const {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<W*> found;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            if (auto* window = qobject_cast<W*>(sub->widget()))
                found.push_back(window);
        return found;
    }

private:
    static std::string prepared(const TempDir& folder) {
        folder.write("KALIDORA.INI", "[General]\r\nfirst=0\r\n");
        folder.write("dat/wav/intro.wav", "");
        return folder.path().string();
    }
};
