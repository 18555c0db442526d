/*
 * Tests the list of recently opened database paths. It covers the limit of ten entries with the
 * newest first, moving a repeated path to the front, numbered menu captions that map back to their
 * entry, and reading and writing the list in a profile section.
 */
#include "TempDir.h"
#include "persons/THistoryList.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

using persons::THistoryList;

TEST(HistoryList, KeepsTheTenMostRecentPathsWithoutDuplicates) {
    THistoryList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    for (int i = 1; i <= 12; ++i)
        list.Add("/daten/db" + std::to_string(i) + ".kdf");
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.Entry(0), "/daten/db12.kdf");
    EXPECT_EQ(list.Entry(9), "/daten/db3.kdf");
    list.Add("/daten/db5.kdf");
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.Entry(0), "/daten/db5.kdf");
    EXPECT_EQ(list.Entry(1), "/daten/db12.kdf");
    // Each of the twelve adds and the re-add of db5 fires OnChange once: 12 + 1 = 13.
    EXPECT_EQ(changes, 13);
}

TEST(HistoryList, ResolvesAMenuCaptionToItsEntry) {
    THistoryList list;
    list.Add("/b.kdf");
    list.Add("/a b.kdf");
    // Captions number from 1 with an ampersand before the digit, and a space inside the path is
    // kept.
    EXPECT_EQ(list.MenuCaption(0), "&1 /a b.kdf");
    std::string opened;
    list.OnOpen = [&](const std::string& path) { opened = path; };
    EXPECT_TRUE(list.Choose("&2 /b.kdf"));
    EXPECT_EQ(opened, "/b.kdf");
    EXPECT_TRUE(list.Choose(list.MenuCaption(0)));
    EXPECT_EQ(opened, "/a b.kdf");
    // Numbers outside 1 to Count, and a caption without the number pattern, open nothing and
    // return false.
    EXPECT_FALSE(list.Choose("&0 x"));
    EXPECT_FALSE(list.Choose("&3 x"));
    EXPECT_FALSE(list.Choose("Beenden"));
}

TEST(HistoryList, LivesInTheFilesSectionOfTheProfile) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    dir.write("k.ini", "[FILES]\r\nHistory0=/eins.kdf\r\nHistory1=\r\nHistory2=/drei.kdf\r\n"
                       "History10=/zu-viel.kdf\r\n");
    platform::IniFile ini(files, dir.file("k.ini"));
    THistoryList list;
    list.LoadFrom(ini, "FILES");
    // The empty History1 is dropped and History10 is ignored, so only two entries remain.
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/eins.kdf", "/drei.kdf"}));
    list.SaveTo(ini, "FILES");
    // Saving numbers the entries without gaps, so /drei.kdf moves to History1.
    EXPECT_EQ(ini.readString("FILES", "History1", ""), "/drei.kdf");
}
