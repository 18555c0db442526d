/*
 * Tests for ReadTextModule, which deciphers a module file with a key string and parses its markup
 * into a TextModule, and for NumberFromFileName. The fixture writes enciphered plaintext into a
 * temporary folder and collects dialogs. Each test states the plaintext, reads it back and checks
 * Title, TitleLevel, Body, Number and any reported error. The cases cover title escapes, the \v
 * number escape, conversion of Windows-1252 to UTF-8, cutting of long titles, finding files
 * regardless of case, and the state a failed read leaves behind.
 */
#include "texts/TextModule.h"

#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>

using namespace texts;

namespace {

struct ReadingModules : ::testing::Test {
    TempDir dir;
    fakes::Files files{dir.path().string()};
    fakes::Dialogs dialogs;

    // Writes a module file whose plain text is `plain` (Windows-1252 bytes).
    std::string WriteModule(const std::string& name, const std::string& plain) {
        return dir.write(name, EncipherBytes(plain, kdtest::FixtureKey));
    }
    TextModule Read(const std::string& path) {
        TextModule module;
        // Reads through the fake file layer rooted in the temporary folder, with the same key the
        // module was written with.
        ReadTextModule(path, module, files, dialogs, kdtest::FixtureKey);
        return module;
    }
};

} // namespace

TEST_F(ReadingModules, TitleLineLevelAndBody) {
    const TextModule m = Read(WriteModule("m.txt", "\\t1Titel\r\nText des Moduls"));
    // Loaded is set even when reading fails, as the failure test shows, so it does not by itself
    // mean success.
    EXPECT_TRUE(m.Loaded);
    EXPECT_TRUE(m.HasTitle);
    EXPECT_EQ(m.TitleLevel, 1);
    EXPECT_EQ(m.Title, "Titel");
    EXPECT_EQ(m.Body, "Text des Moduls");
    // Without a \v escape HasNumber stays false.
    EXPECT_FALSE(m.HasNumber);
    EXPECT_FALSE(m.Caption);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReadingModules, MinusAndDigitGiveANegativeLevel) {
    const TextModule m = Read(WriteModule("m.txt", "\\t-2Klein\r\nDer Text."));
    EXPECT_EQ(m.TitleLevel, -2);
    EXPECT_EQ(m.Title, "Klein");
}

TEST_F(ReadingModules, TheNumberComesFromTheFileName) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"zahl22.txt", 22},
        {"22.txt", 22},
        {"a_22.txt", 22}, // the underscore is skipped like a letter
        {"a-22.txt", 0},  // the minus stops the skipping
        {"abc.txt", 0},   // no digits
        {"laz7.txt", 7},
        {"zahlen123456789.txt", 12345}, // only the first 11 characters are examined
        {"ab123456789012.txt", 123456789},
        {"21474836470.txt", 0}, // eleven digits beyond an int: no number
        {"2147483647.txt", 2147483647},
    };
    // Each body starts with \v, which takes the number from the file name. For
    // "zahlen123456789.txt" only "zahlen12345" is examined, so the letters are skipped and the
    // result is 12345. "21474836470" does not fit an int, so it gives 0.
    for (const auto& c : cases) {
        const TextModule m = Read(WriteModule(std::string("sub/") + c.name, "\\vText mit Zahl"));
        EXPECT_TRUE(m.HasNumber) << c.name;
        EXPECT_EQ(m.Number, c.number) << c.name;
        EXPECT_EQ(m.Body, "Text mit Zahl") << c.name;
        EXPECT_EQ(NumberFromFileName(c.name), c.number) << c.name;
    }
    // Folders do not count, only the name.
    EXPECT_EQ(NumberFromFileName("dat/lebensau1/sie/laz7.txt"), 7);
}

TEST_F(ReadingModules, BodiesOfFewerThanFourCharactersAreEmpty) {
    // After the title line "abc" has three characters, so the body comes out empty; "abcd" has
    // four and is kept.
    EXPECT_EQ(Read(WriteModule("a.txt", "\\t1Titel\r\nabc")).Body, "");
    EXPECT_EQ(Read(WriteModule("b.txt", "abcd")).Body, "abcd");
    EXPECT_EQ(Read(WriteModule("c.txt", "")).Body, "");
}

TEST_F(ReadingModules, MarkupPlacesAndUnknownEscapes) {
    // Text before the title escape is body; \v inside the title line is dropped; a later
    // title escape only sets the level again; unknown escapes vanish with their letter.
    const TextModule m =
        Read(WriteModule("zahl7.txt", "Vorher \\t1\\vDie Zahl 7\r\nErster\\x Absatz\r\n"
                                      "\\t3Zweiter Absatz\r\n"));
    EXPECT_EQ(m.Title, "Die Zahl 7");
    // The later \t3 changes only the level, and the rest of its line joins the body.
    EXPECT_EQ(m.TitleLevel, 3);
    EXPECT_TRUE(m.HasNumber);
    EXPECT_EQ(m.Number, 7);
    // The unknown \x vanishes together with its letter, so "Erster Absatz" is joined without a
    // gap.
    EXPECT_EQ(m.Body, "Vorher Erster Absatz\r\nZweiter Absatz\r\n");
}

TEST_F(ReadingModules, TextIsDecodedFromWindows1252ToUtf8) {
    const TextModule m = Read(WriteModule("m.txt", "\\t1Gr\xFC\xDF"
                                                   "e\r\n\x84Sch\xF6n\x93 \x80 \x85\r\n"));
    // The expected strings are UTF-8; each single byte of the file, including those from 0x80 to
    // 0x9F, comes out as its Windows-1252 character.
    EXPECT_EQ(m.Title, "Grüße");
    EXPECT_EQ(m.Body, "„Schön“ € …\r\n");
}

TEST_F(ReadingModules, OverlongTitleLinesAreCutAndDoNotSpillIntoTheBody) {
    const std::string longTitle(300, 'T');
    const TextModule m = Read(WriteModule("m.txt", "\\t1" + longTitle + "\r\nDer Text."));
    // A 300-character title is cut to MaxTitleLength, and the rest of that line is discarded
    // rather than starting the body.
    EXPECT_EQ(m.Title, std::string(TextModule::MaxTitleLength, 'T'));
    EXPECT_EQ(m.Body, "Der Text.");
    // Exactly the longest title that fits is kept whole.
    const std::string fitting(TextModule::MaxTitleLength, 'F');
    EXPECT_EQ(Read(WriteModule("n.txt", "\\t1" + fitting + "\r\nDer Text.")).Title, fitting);
}

TEST_F(ReadingModules, ATitleLineWithoutLineEndEndsWithTheFile) {
    // There is no CR LF, so the title runs to the end of the file and the body is empty.
    const TextModule m = Read(WriteModule("m.txt", "\\t2Nur ein Titel"));
    EXPECT_EQ(m.Title, "Nur ein Titel");
    EXPECT_EQ(m.Body, "");
}

TEST_F(ReadingModules, FailuresAreReportedAndLeaveAnEmptyModule) {
    const std::string missing = dir.file("fehlt.txt");
    // \t followed by a letter instead of a level digit counts as a read failure.
    const std::string badLevel = WriteModule("stufe.txt", "\\tXTitel\r\nText des Moduls");
    for (const std::string& path : {missing, badLevel}) {
        dialogs.shown.clear();
        TextModule m;
        // Set before reading to show that a failed read keeps the caption.
        m.Caption = "Bleibt";
        ReadTextModule(path, m, files, dialogs, kdtest::FixtureKey);
        EXPECT_TRUE(m.Loaded) << path;
        EXPECT_FALSE(m.HasTitle) << path;
        EXPECT_EQ(m.Body, "") << path;
        EXPECT_EQ(m.Caption, "Bleibt") << path;
        ASSERT_EQ(dialogs.shown.size(), 1u) << path;
        // Each failure shows exactly one error box naming the path.
        EXPECT_EQ(dialogs.shown[0].kind, platform::Box::Error);
        EXPECT_EQ(dialogs.shown[0].text, "Fehler beim Lesen der Datei " + path);
    }
}

TEST_F(ReadingModules, AFileIsFoundWithoutRegardToCase) {
    WriteModule("Bio/SIE/Lbio.txt", "\\t1Biorhythmus\r\nDer Text.");
    // The file is requested in lower case but stored as Bio/SIE/Lbio.txt, so the lookup must
    // ignore case.
    const TextModule m = Read(dir.file("bio/sie/lbio.txt"));
    EXPECT_EQ(m.Title, "Biorhythmus");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReadingModules, AnotherKeyStringReadsNothingSensible) {
    const std::string path = WriteModule("m.txt", "\\t1Titel\r\nText des Moduls");
    TextModule m;
    // A different key string deciphers to other bytes, so the title is not recovered.
    ReadTextModule(path, m, files, dialogs, "1234");
    EXPECT_NE(m.Title, "Titel");
}
