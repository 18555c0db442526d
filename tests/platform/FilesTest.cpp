#include "platform/Errors.h"
#include "platform/Files.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(Files, FindsDataFilesWithoutRegardToCase) {
    TempDir dir;
    dir.write("dat/wav/intro.wav", "RIFF");
    platform::LocalFiles files(dir.path().string());
    EXPECT_EQ(files.programDir(), dir.path().string() + "/");
    EXPECT_EQ(files.find(dir.file("dat/wav/intro.wav")), dir.file("dat/wav/intro.wav"));
    EXPECT_EQ(files.find(dir.file("DAT/WAV/INTRO.WAV")), dir.file("dat/wav/intro.wav"));
    EXPECT_FALSE(files.find(dir.file("dat/wav/outro.wav")));
}

TEST(Files, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    std::string path = dir.write("db.kdf", "old");
    files.writeAtomically(path, std::string("new\0data", 8));
    EXPECT_EQ(files.readAll(path), std::string("new\0data", 8));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, AFailedWriteLeavesWhatWasThere) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    // A folder cannot be replaced by a file: the rename at the end fails.
    std::filesystem::create_directories(dir.file("blocked/inner"));
    EXPECT_THROW(files.writeAtomically(dir.file("blocked"), "data"), platform::EFWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("blocked/inner")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_THROW(files.writeAtomically(dir.file("missing/x.kdf"), "data"), platform::EFWriteError);
}

TEST(Files, ReadingAMissingFileSaysSoInGerman) {
    platform::LocalFiles files("/");
    try {
        files.readAll("/nonexistent/kalidora.kdf");
        FAIL();
    } catch (const platform::EFOpenError& e) {
        EXPECT_STREQ(e.what(), "Datei /nonexistent/kalidora.kdf kann nicht geöffnet werden: "
                               "Datei oder Ordner nicht vorhanden.");
    }
}

TEST(Files, ListsFilesMatchingAPattern) {
    TempDir dir;
    dir.write("wav/b.WAV", "");
    dir.write("wav/a.wav", "");
    dir.write("wav/notes.txt", "");
    platform::LocalFiles files(dir.path().string());
    EXPECT_EQ(files.list(dir.file("wav"), "*.wav"),
              (std::vector<std::string>{dir.file("wav/a.wav"), dir.file("wav/b.WAV")}));
    EXPECT_TRUE(platform::matchesWildcard("INTRO.WAV", "intro.*"));
    EXPECT_FALSE(platform::matchesWildcard("intro.wav", "*.bmp"));
}
