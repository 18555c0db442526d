#pragma once
// The main window as the program builds it, with every analysis and test window
// registered, on a program folder that holds the built program's data (texts, tests, help)
// and a database of three persons: the first current, the second the partner, all three
// the group.

#include "MainWindowHarness.h"
#include "ProgramStart.h"
#include "platform/DateTime.h"
#include "psychology/TestSession.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>

struct ProgramWindowsHarness : MainWindowHarness {
    psychology::TestSession session;

    ProgramWindowsHarness() {
        // The data of the build, linked entry by entry, so that nothing written here (the
        // intro sound of the harness) reaches the build.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(KD_PROGRAM_DIR) / "dat"))
            if (!std::filesystem::exists(dir.path() / "dat" / entry.path().filename()))
                std::filesystem::create_symlink(entry.path(),
                                                dir.path() / "dat" / entry.path().filename());
        app::RegisterAnalysisWindows(main, session);
        state.currentDatabase = std::make_unique<persons::TDatenbank>(state.services);
        state.currentDatabase->SetFileName(dir.file("familie.kdf"));
        const auto add = [&](const char* first, const char* last, int year, int month, int day,
                             const char* sign, std::uint8_t sex) -> persons::TPerson& {
            return state.currentDatabase->AddPerson(persons::TPerson(
                first, last, platform::datetime::encodeDate(year, month, day) + 0.5, sign, sex));
        };
        persons::TPerson& anna = add("Anna", "Meier", 1975, 3, 14, "AME", persons::SexFemale);
        persons::TPerson& bernd = add("Bernd", "Muster", 1972, 8, 2, "BMU", persons::SexMale);
        persons::TPerson& clara = add("Clara", "Vogt", 1990, 11, 23, "CVO", persons::SexFemale);
        state.currentPerson = anna;
        state.currentPartner = &bernd;
        for (persons::TPerson* member : {&anna, &bernd, &clara})
            state.currentGroup.Add(member);
        main.RefreshCommands();
    }
    // The test windows go before the tests they show.
    ~ProgramWindowsHarness() {
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            delete sub;
    }

    // The sub-windows left once the windows closed so far are deleted.
    int openFrames() const {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(main.mdiArea()->subWindowList().size());
    }
};
