/*
 * Tests how AppendModule and ComposeRange turn text modules into one composed text: heading marks
 * chosen by HeadingStyle, doubled line ends, the title and caption switches of TNumTexts, the
 * order of keys in a range, and files that cannot be read. Modules are either built in memory or
 * written as enciphered files into a temporary folder and registered under a key, then read
 * through fake file and dialog services.
 */
#include "texts/Compose.h"

#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "platform/Cp1252.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <climits>
#include <gtest/gtest.h>

using namespace texts;

namespace {

struct Compose : ::testing::Test {
    TempDir dir;
    fakes::Files files{dir.path().string()};
    fakes::Dialogs dialogs;
    TNumTexts texts{files, dialogs, std::string(kdtest::FixtureKey)};

    // Converts the text to Windows-1252 and enciphers it with the fixture key, which is how the
    // readers expect it, then registers the file under `key`.
    void Register(int key, const std::string& name, const std::string& plain) {
        texts.Add(
            dir.write(name, EncipherBytes(platform::cp1252::fromUtf8(plain), kdtest::FixtureKey)),
            key);
    }
};

// HasTitle follows whether a title is given, and the module is marked as loaded.
TextModule Module(const std::string& title, const std::string& body,
                  std::optional<std::string> caption = {}) {
    TextModule m;
    m.HasTitle = !title.empty();
    m.Title = title;
    m.Body = body;
    m.Caption = std::move(caption);
    m.Loaded = true;
    return m;
}

} // namespace

TEST_F(Compose, HeadingsBodiesAndParagraphBreaks) {
    struct Case {
        const char* what;
        HeadingStyle style;
        bool withTitles, withCaptions;
        TextModule module;
        std::string expected;
    };
    // In the first case the title sits between 0x02 marks and each body line end is doubled, so
    // "A\r\nB\r\n" becomes "A\r\n\r\nB\r\n\r\n"; one more line end then closes the module.
    const Case cases[] = {
        {"bold title, each line end doubled",
         {true, false},
         true,
         false,
         Module("Titel", "A\r\nB\r\n"),
         "\x02Titel\x02\r\n\r\nA\r\n\r\nB\r\n\r\n\r\n"},
        {"plain headings carry no marks",
         {false, false},
         true,
         false,
         Module("Titel", "A\r\nB"),
         "Titel\r\n\r\nA\r\n\r\nB\r\n"},
        {"bold then underline, caption before title",
         {true, true},
         true,
         true,
         Module("Titel", "Text", "Kapitel"),
         "\x02\x15Kapitel\x02\x15\r\n\x02\x15Titel\x02\x15\r\n\r\nText\r\n"},
        {"underline alone",
         {false, true},
         true,
         false,
         Module("Titel", "Text"),
         "\x15Titel\x15\r\n\r\nText\r\n"},
        {"captions off: the caption is left out",
         {true, true},
         false,
         false,
         Module("", "Nur Text", "Kapitel"),
         "Nur Text\r\n"},
        {"titles off: the title is left out",
         {true, true},
         false,
         false,
         Module("Titel", "Text"),
         "Text\r\n"},
        {"a carriage return takes the next character with it",
         {false, false},
         true,
         false,
         Module("", "A\rXB\nC\r"),
         "A\r\n\r\nB\nC\r\n\r\n\r\n"},
        {"an empty module gives one line end", {true, true}, true, true, Module("", ""), "\r\n"},
    };
    for (const Case& c : cases) {
        texts.WithTitles = c.withTitles;
        texts.WithCaptions = c.withCaptions;
        // The buffer starts non-empty to show that AppendModule appends.
        std::string buffer = "vorher|";
        AppendModule(texts, c.module, c.style, buffer);
        EXPECT_EQ(buffer, "vorher|" + c.expected) << c.what;
    }
}

TEST_F(Compose, RangeTakesRegisteredKeysInAscendingOrder) {
    Register(5, "fuenf.txt", "\\t1Fünf\r\nText fünf");
    Register(2, "zwei.txt", "Text zwei\r\nZeile zwei");
    Register(9, "neun.txt", "Text neun");
    std::string buffer = "alter Inhalt";
    // Keys 2 and 5 lie in 1 … 6 and come in ascending order, although 5 was registered first; key
    // 9 is left out and the old content is replaced. Only the file with a \t1 line gets a heading.
    ComposeRange(texts, buffer, 1, 6, {true, false});
    EXPECT_EQ(buffer, "Text zwei\r\n\r\nZeile zwei\r\n"
                      "\x02"
                      "Fünf\x02\r\n\r\nText fünf\r\n");

    // A range whose start lies above its end gives an empty text.
    ComposeRange(texts, buffer, 6, 1, {true, false});
    EXPECT_EQ(buffer, "");
    // The whole range of keys, without overflow at its ends.
    ComposeRange(texts, buffer, INT_MIN, INT_MAX, {false, false});
    EXPECT_EQ(buffer, "Text zwei\r\n\r\nZeile zwei\r\nFünf\r\n\r\nText fünf\r\nText neun\r\n");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Compose, AMissingFileComposesAsAnEmptyLineAndIsReportedOnce) {
    texts.Add(dir.file("fehlt.txt"), 1);
    Register(2, "da.txt", "Vorhanden");
    std::string buffer;
    // The missing file composes as a bare line end. The second run replaces the text of the first,
    // yet its error is not shown again.
    ComposeRange(texts, buffer, 1, 2, {});
    ComposeRange(texts, buffer, 1, 2, {});
    EXPECT_EQ(buffer, "\r\nVorhanden\r\n");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Fehler beim Lesen der Datei " + dir.file("fehlt.txt"));
}

TEST_F(Compose, LongModulesAreComposedWhole) {
    // The composed text grows as needed: a body far beyond any fixed buffer, made of short
    // lines that all double, is taken over completely.
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body += "Zeile\r\n";
    Register(1, "lang.txt", "\\t1Lang\r\n" + body);
    std::string buffer;
    ComposeRange(texts, buffer, 1, 1, {false, false});
    // Each 7-byte "Zeile\r\n" becomes 9 bytes, after 8 bytes of plain heading and before the
    // closing 2-byte line end.
    EXPECT_EQ(buffer.size(), std::string("Lang\r\n\r\n").size() + 20000 * 9 + 2);
    EXPECT_TRUE(dialogs.shown.empty());
}
