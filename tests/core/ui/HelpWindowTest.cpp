#include "core/ui/HelpWindow.h"

#include "TempDir.h"
#include "WindowShots.h"

#include <QTextBrowser>
#include <gtest/gtest.h>

TEST(HelpWindow, OpensThePageOfAHelpContextOrTheContents) {
    TempDir dir;
    dir.write("dat/help/index.html", "<h1>Inhalt</h1>");
    dir.write("dat/help/5.html", "<h1>Datenbank ändern</h1>");
    core::ui::HelpWindow help(dir.path().string() + "/");
    help.showContext(5);
    EXPECT_EQ(help.currentPage(), "5.html");
    help.showContext(77); // no page of its own
    EXPECT_EQ(help.currentPage(), "index.html");
    help.showContext(0);
    EXPECT_EQ(help.currentPage(), "index.html");
}

TEST(HelpWindow, ShowsTheProgramsOwnContents) {
    core::ui::HelpWindow help(KD_PROGRAM_DIR "/");
    help.showContext(5);
    EXPECT_EQ(help.currentPage(), "5.html");
    EXPECT_TRUE(help.findChild<QTextBrowser*>("HelpText")->toPlainText().contains("Datenbank"));
    saveWindowShot(help, "HelpWindow");
}
