#include "core/ui/TF_Main.h"
#include "platform/IniFile.h"
#include "platform/qt/QtProgress.h"

#include "Fakes.h"
#include "TempDir.h"
#include "WindowShots.h"

#include <QLabel>
#include <QProgressBar>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct MainWindow : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    platform::qt::QtProgress progress;
    core::AppState state{fake.services};

    QString text(QWidget& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
};

} // namespace

TEST_F(MainWindow, StartsWithTheStatusLineAndWritesTheSettingsAtExit) {
    core::ui::TF_Main window(state, progress);
    ASSERT_FALSE(window.startupFailed());
    window.resize(800, 560);
    window.show();
    EXPECT_EQ(window.windowTitle(), "KALIDORA 98");
    EXPECT_EQ(text(window, "Status2"), "Keine Person ausgewählt");
    EXPECT_EQ(text(window, "Status3"), "Kein Partner ausgewählt");
    auto* gauge = window.findChild<QProgressBar*>("Progress");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(gauge->width(), window.width() / 8);
    EXPECT_FALSE(window.findChild<QLabel*>("ProgressText")->isVisible());
    // The settings file exists from the start: the window state was written back.
    EXPECT_TRUE(fake.files.exists(state.settingsPath()));

    state.currentPerson = persons::TPerson("Anna", "Meier", datetime::encodeDate(1970, 2, 1) + 0.5, "AME", 2);
    window.RefreshStatusPanels();
    EXPECT_EQ(text(window, "Status2"), "Anna Meier, 01.02.1970");
    saveWindowShot(window, "TF_Main");

    state.settings.drucker.fusszeile = "Praxis Groß";
    EXPECT_TRUE(window.close());
    platform::IniFile ini(fake.files, state.settingsPath());
    EXPECT_EQ(ini.readString("Drucker", "fusszeile", ""), "Praxis Groß");
    EXPECT_EQ(ini.readInteger("General", "width", 0), 800);
}

TEST_F(MainWindow, AsksBeforeExitWithUnsavedChanges) {
    core::ui::TF_Main window(state, progress);
    window.show();
    state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
    state.currentDatabase->AddPerson(persons::TPerson("A", "B", 1.5, "ABB", 1));
    fake.dialogs.answers = {1}; // Abbrechen
    EXPECT_FALSE(window.close());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Änderungen in Datenbank noch nicht gespeichert!\r\nKALIDORA trotzdem beenden?");
    EXPECT_EQ(fake.dialogs.shown[0].title, "KALIDORA 98 beenden");
    fake.dialogs.answers = {0}; // OK: ends without saving
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(state.currentDatabase->IsModified());
}

TEST_F(MainWindow, EndsWhenTheSettingsCannotBeWritten) {
    std::filesystem::create_directories(state.settingsPath() + "/blocked");
    core::ui::TF_Main window(state, progress);
    EXPECT_TRUE(window.startupFailed());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
}
