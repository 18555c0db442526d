#pragma once
// A shown main window on a fresh program folder, for window tests that go through the
// main window's commands: no first-start screen, an intro sound file so that no message
// appears, and no start-up wait.

#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "platform/qt/QtProgress.h"

#include "Fakes.h"
#include "TempDir.h"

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

private:
    static std::string prepared(const TempDir& folder) {
        folder.write("KALIDORA.INI", "[General]\r\nfirst=0\r\n");
        folder.write("dat/wav/intro.wav", "");
        return folder.path().string();
    }
};
