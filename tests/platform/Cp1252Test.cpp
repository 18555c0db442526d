/*
 * Checks conversion between Windows-1252 bytes and UTF-8 in both directions, the replacement of
 * characters the code page cannot hold, and the choice of decoding for file text. It also checks
 * length, truncation, comparison and upper-casing. Length and truncation count characters, while
 * comparison follows the code page's byte values and not Unicode code points.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

// All 256 byte values, control bytes and 0x80–0x9F included, map to distinct characters: the text
// is valid UTF-8, counts 256 characters and converts back to the same bytes.
TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string utf8 = platform::cp1252::toUtf8(all);
    EXPECT_TRUE(platform::cp1252::isValidUtf8(utf8));
    EXPECT_EQ(platform::cp1252::length(utf8), 256u);
    EXPECT_EQ(platform::cp1252::fromUtf8(utf8), all);
}

TEST(Cp1252, MapsTheSpecialCharactersOfTheCodePage) {
    EXPECT_EQ(platform::cp1252::toUtf8("\x80\xE4\xDF\x84\x93"), "€äß„“");
    // \x65 is an escaped "e": written plainly after \xDF, it would be read as part of that hex
    // escape.
    EXPECT_EQ(platform::cp1252::fromUtf8("Grüße €"), "Gr\xFC\xDF\x65 \x80");
}

TEST(Cp1252, ReplacesWhatTheCodePageCannotHold) {
    EXPECT_EQ(platform::cp1252::fromUtf8("Łukasz"), "?ukasz");
    // Split for the same reason: "b" is a hex digit and would join \xFF.
    EXPECT_EQ(platform::cp1252::fromUtf8("a\xFF"
                                         "b"),
              "a?b"); // invalid UTF-8 byte
    EXPECT_FALSE(platform::cp1252::canEncode("Łukasz"));
    EXPECT_TRUE(platform::cp1252::canEncode("Müller"));
    // The first character that cannot be encoded comes back as UTF-8 text; a fully encodable
    // string gives an empty result.
    EXPECT_EQ(platform::cp1252::firstUnencodable("Anna Łukasz"), "Ł");
    EXPECT_EQ(platform::cp1252::firstUnencodable("Anna"), "");
}

TEST(Cp1252, DecodesFilesAsUtf8WhenTheyAreValidUtf8) {
    // Valid UTF-8 is taken as it is, other input is read byte by byte as the code page, and a
    // leading byte order mark is dropped.
    EXPECT_EQ(platform::cp1252::decodeText("M\xC3\xBCller"), "Müller");  // UTF-8
    EXPECT_EQ(platform::cp1252::decodeText("M\xFCller"), "Müller");      // Windows-1252
    EXPECT_EQ(platform::cp1252::decodeText("\xEF\xBB\xBFHans"), "Hans"); // byte order mark
}

TEST(Cp1252, CountsAndCutsCharactersNotBytes) {
    // The ü takes two bytes in UTF-8, yet the length is 6 and truncating to 2 keeps it whole; a
    // limit above the length returns the text unchanged.
    EXPECT_EQ(platform::cp1252::length("Jürgen"), 6u);
    EXPECT_EQ(platform::cp1252::truncate("Jürgen", 2), "Jü");
    EXPECT_EQ(platform::cp1252::truncate("ab", 5), "ab");
}

TEST(Cp1252, ComparesInTheByteOrderOfTheCodePage) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // A proper prefix sorts first, and "s" (0x73) sorts before "ü" (0xFC).
    const Case cases[] = {
        {"Anna", "Anna", 0},
        {"Anna", "Anne", -1},
        {"Ann", "Anna", -1},
        // case-sensitive: capitals first
        {"Zora", "anna", -1},
        // Ä is 0xC4
        {"Zoe", "Ärger", -1},
        {"Muster", "Müller", -1},
        // € is 0x80, below Ä although its code point is higher
        {"€uro", "Äpfel", -1},
        // 0x8C against 0xC4
        {"Œ", "Ä", -1},
    };
    for (const Case& c : cases) {
        int r = platform::cp1252::compare(c.a, c.b);
        // Only the sign of the result matters: it is folded to −1, 0 or 1, and swapping the
        // arguments must flip it.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        int back = platform::cp1252::compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(Cp1252, UpperCaseKeepsTheLengthAndTheCharactersWithoutACapital) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"abe", "ABE"},   {"Ab1", "AB1"}, {"äöüé", "ÄÖÜÉ"}, {"ß", "ß"},
        {"œšžÿ", "ŒŠŽŸ"}, {"÷ x", "÷ X"}, {"", ""},
    };
    // ß and ÷ have no capital and stay as they are; ÿ becomes Ÿ, which the code page also holds,
    // so every result keeps the input's length.
    for (const auto& c : cases)
        EXPECT_EQ(platform::cp1252::upper(c.text), c.upper) << c.text;
}
