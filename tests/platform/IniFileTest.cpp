/*
 * Checks platform::IniFile, which reads a profile through LocalFiles, looks up sections and keys
 * without regard to case, and returns the fallback for missing or unreadable values. On flush it
 * writes the file back with CRLF line ends and keeps the lines it did not change. Values are
 * stored in Windows-1252 where possible and read back as the original text. IniFixture gives each
 * test a fresh folder and profile path.
 */
#include "platform/IniFile.h"

#include "TempDir.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own TempDir, a LocalFiles rooted there, and the path of the profile inside
// it.
struct IniFixture : ::testing::Test {
    TempDir dir;
    platform::LocalFiles files{dir.path().string()};
    std::string path = dir.file("KALIDORA.INI");
};

} // namespace

using IniFile = IniFixture;

TEST_F(IniFile, ReadsWithProfileSemantics) {
    dir.write("KALIDORA.INI", "; Kommentar\r\n"
                              "[General]\r\n"
                              "WindowState = 2\r\n"
                              "first=0\r\n"
                              "broken=12abc\r\n"
                              "big=99999999999\r\n"
                              "negative=-7\r\n"
                              "yes=5\r\n"
                              "[Drucker]\r\n"
                              "fontname=  Times New Roman  \r\n"
                              "fusszeile=\"  zitiert  \"\r\n"
                              "leer=\r\n");
    platform::IniFile ini(files, path);
    // Section and key names match without regard to case; blanks around "=" are dropped.
    EXPECT_EQ(ini.readInteger("general", "windowstate", 0), 2);
    EXPECT_FALSE(ini.readBool("GENERAL", "First", true));
    // Digits followed by other characters do not count as 12; the fallback is returned.
    EXPECT_EQ(ini.readInteger("General", "broken", 42), 42);
    // A number beyond the integer range also yields the fallback.
    EXPECT_EQ(ini.readInteger("General", "big", 42), 42);
    EXPECT_EQ(ini.readInteger("General", "negative", 0), -7);
    EXPECT_TRUE(ini.readBool("General", "yes", false));
    EXPECT_TRUE(ini.readBool("General", "broken", true));
    EXPECT_EQ(ini.readInteger("General", "missing", 13), 13);
    EXPECT_EQ(ini.readInteger("Nirgends", "windowstate", 13), 13);
    // An unquoted value loses its outer blanks; a quoted one keeps the blanks inside the quotes
    // and loses the quotes.
    EXPECT_EQ(ini.readString("Drucker", "fontname", "Arial"), "Times New Roman");
    EXPECT_EQ(ini.readString("Drucker", "fusszeile", ""), "  zitiert  ");
    // A key with an empty value exists, so its empty string wins over the fallback.
    EXPECT_EQ(ini.readString("Drucker", "leer", "Vorgabe"), "");
    EXPECT_EQ(ini.readString("Drucker", "fehlt", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(ini.lineNumber("drucker"), 9);
    EXPECT_EQ(ini.lineNumber("Drucker", "LEER"), 12);
    EXPECT_EQ(ini.lineNumber("Drucker", "fehlt"), std::nullopt);
    EXPECT_EQ(ini.lineNumber("Nirgends"), std::nullopt);
}

TEST_F(IniFile, WritingKeepsEverythingElseOfTheFile) {
    dir.write("KALIDORA.INI", "; Kommentar\r\n[General]\r\nfirst=1\r\nImmer=0\r\n\r\n"
                              "[Fremd]\r\nschluessel=wert\r\n");
    platform::IniFile ini(files, path);
    ini.writeBool("general", "IMMER", true);         // existing key keeps its spelling
    ini.writeInteger("General", "lebenszahl", 0);    // new key behind the section's keys
    ini.writeString("Drucker", "fontname", "Arial"); // new section at the end
    ini.flush();
    // The new key goes after the section's last key but before its blank line. A blank line
    // separates the appended section from the one before it, and the comment and the foreign
    // section stay byte for byte.
    EXPECT_EQ(TempDir::read(path), "; Kommentar\r\n[General]\r\nfirst=1\r\nImmer=1\r\n"
                                   "lebenszahl=0\r\n\r\n[Fremd]\r\nschluessel=wert\r\n\r\n"
                                   "[Drucker]\r\nfontname=Arial\r\n");
    // A second IniFile reading the written file sees the changes.
    platform::IniFile again(files, path);
    EXPECT_TRUE(again.readBool("General", "immer", false));
    EXPECT_EQ(again.readString("Fremd", "schluessel", ""), "wert");
}

TEST_F(IniFile, StoresWindows1252AndReadsItBack) {
    {
        platform::IniFile ini(files, path);
        ini.writeString("Drucker", "fusszeile", "Grüße von Jürgen");
        ini.flush();
    }
    // ü and ß are stored as single bytes, not as UTF-8 pairs.
    EXPECT_EQ(TempDir::read(path), "[Drucker]\r\nfusszeile=Gr\xFC\xDF"
                                   "e von J\xFCrgen\r\n");
    platform::IniFile ini(files, path);
    // Reading turns the single bytes back into the original text.
    EXPECT_EQ(ini.readString("Drucker", "fusszeile", ""), "Grüße von Jürgen");
}

TEST_F(IniFile, KeepsWhatWindows1252CannotHoldAsUtf8) {
    {
        platform::IniFile ini(files, path);
        // ł has no byte in Windows-1252, so the value must still come back unchanged.
        ini.writeString("Einstellungen", "bildname", "/home/łukasz/bild.bmp");
        ini.flush();
    }
    platform::IniFile ini(files, path);
    EXPECT_EQ(ini.readString("Einstellungen", "bildname", ""), "/home/łukasz/bild.bmp");
}

// Found by fuzzing: "Ã¼" in Windows-1252 is the UTF-8 of "ü", so a file written in
// Windows-1252 read back as other text.
TEST_F(IniFile, TextWhoseWindows1252BytesFormUtf8ReadsBackAsItWas) {
    // Each value is written through one IniFile and read through a fresh one. The second value
    // mixes the look-alike pair with a real ü.
    for (const char* value : {"GrÃ¼ÃŸe", "Ã¼ und ü"}) {
        {
            platform::IniFile ini(files, path);
            ini.writeString("Drucker", "fusszeile", value);
            ini.flush();
        }
        platform::IniFile ini(files, path);
        EXPECT_EQ(ini.readString("Drucker", "fusszeile", ""), value);
    }
}

TEST_F(IniFile, AValueCannotAddLinesToTheFile) {
    platform::IniFile ini(files, path);
    // CR and LF inside a value would start new lines. Each becomes a blank, so every CRLF turns
    // into two blanks.
    ini.writeString("Drucker", "fusszeile", "Zeile\r\n[General]\r\nfirst=0");
    ini.flush();
    platform::IniFile again(files, path);
    // No [General] key is made from the text of the value.
    EXPECT_FALSE(again.hasKey("General", "first"));
    EXPECT_EQ(again.readString("Drucker", "fusszeile", ""), "Zeile  [General]  first=0");
}

TEST_F(IniFile, AMissingFileIsAnEmptyProfileAndFlushCreatesIt) {
    // A missing file yields fallbacks; flush creates it holding only what was written.
    platform::IniFile ini(files, path);
    EXPECT_EQ(ini.readInteger("General", "windowstate", 3), 3);
    ini.writeInteger("General", "windowstate", 0);
    ini.flush();
    EXPECT_EQ(TempDir::read(path), "[General]\r\nwindowstate=0\r\n");
}
