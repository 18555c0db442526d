/*
 * Tests the conversion of data file sources. UTF-8 text becomes Windows-1252 with CR LF line ends,
 * and characters that cannot be converted raise SourceTextError naming the file and line. Encoding
 * enciphers the plain text with a key and decodes back to the canonical source. A rule table keyed
 * by path decides whether a data file is enciphered or copied unchanged.
 */
#include "texts/DataFiles.h"

#include "TestKey.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>

using namespace texts;

TEST(DataFiles, TextSourcesBecomeWindows1252WithCrLf) {
    // Each character becomes its single Windows-1252 byte and each LF becomes CR LF; the \t1
    // marker passes through unchanged, and no line end is added where the source has none.
    EXPECT_EQ(SourceTextToPlain("\\t1Grüße\nÄrger „kommt“ – 5 €…\n", "x.txt"),
              "\\t1Gr\xFC\xDF"
              "e\r\n\xC4rger \x84kommt\x93 \x96 5 \x80\x85\r\n");
    EXPECT_EQ(SourceTextToPlain("ohne Zeilenende", "x.txt"), "ohne Zeilenende");
    EXPECT_EQ(SourceTextToPlain("", "x.txt"), "");
    EXPECT_EQ(SourceTextToPlain("a\n\nb\n", "x.txt"), "a\r\n\r\nb\r\n");
    // Sources saved with CR LF or a byte order mark give the same bytes.
    EXPECT_EQ(SourceTextToPlain("\xEF\xBB\xBF"
                                "a\r\nb\r\n",
                                "x.txt"),
              "a\r\nb\r\n");
}

TEST(DataFiles, UnconvertibleSourcesNameTheFileAndLine) {
    // Lines count from 1, CR LF lines included. The last source is built with the explicit length
    // 6 so that its NUL byte stays in the string.
    const struct {
        std::string source;
        int line;
        std::string problem;
    } cases[] = {
        {"Titel\nZeile zwei\nPfeil → hier\n", 3,
         "Das Zeichen „→“ (U+2192) gibt es in Windows-1252 nicht."},
        {"≈", 1, "Das Zeichen „≈“ (U+2248) gibt es in Windows-1252 nicht."},
        {"a\r\nb\r\nc\xFF\r\n", 3, "Die Zeile ist kein gültiges UTF-8."},
        {std::string("a\nb\0c\n", 6), 2, "Das Zeichen 0 ist in Texten nicht erlaubt."},
    };
    for (const auto& c : cases) {
        try {
            SourceTextToPlain(c.source, "data/bio/sie/x.txt");
            ADD_FAILURE() << "no error for line " << c.line;
        } catch (const SourceTextError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(std::string(e.what()),
                      "data/bio/sie/x.txt:" + std::to_string(c.line) + ": " + c.problem);
        }
    }
}

TEST(DataFiles, EncodedSourcesDecodeToTheSource) {
    for (const std::string source :
         {"\\t1\\vDie Lebenszahl 7\nErster Absatz mit Ü.\nZweiter „Absatz“.\n", "x", "12345678",
          "ohne Zeilenende", ""}) {
        const std::string enciphered = EncodeSourceText(source, "x.txt", kdtest::FixtureKey);
        // The enciphered length is a multiple of 8, even for the empty source and for one of
        // exactly 8 bytes.
        EXPECT_EQ(enciphered.size() % 8, 0u);
        // Only the first source.size() bytes are compared, so whatever follows the text after
        // deciphering does not count.
        EXPECT_EQ(DecipherBytes(enciphered, kdtest::FixtureKey).substr(0, source.size()),
                  SourceTextToPlain(source, "x.txt").substr(0, source.size()));
        EXPECT_EQ(DecodeToSourceText(enciphered, kdtest::FixtureKey), source);
    }
    // The byte order mark is dropped and CR LF becomes LF, while a lone CR is kept.
    EXPECT_EQ(CanonicalSourceText("\xEF\xBB\xBF"
                                  "a\r\nb\rc\n"),
              "a\nb\rc\n");
    // Decoding yields the canonical form, not the bytes that were encoded.
    EXPECT_EQ(DecodeToSourceText(EncodeSourceText("\xEF\xBB\xBF"
                                                  "a\r\nb\n",
                                                  "x", kdtest::FixtureKey),
                                 kdtest::FixtureKey),
              "a\nb\n");
}

TEST(DataFiles, TheRuleTableChoosesWhatIsEnciphered) {
    EXPECT_EQ(ActionForDataFile("bio/sie/lbio.txt"), DataFileAction::Encipher);
    // Upper-case extensions count as text too.
    EXPECT_EQ(ActionForDataFile("lebensau/du/LAZ7.TXT"), DataFileAction::Encipher);
    EXPECT_EQ(ActionForDataFile("psycho/eq1/eq1_6/test6.ini"), DataFileAction::Copy);
    EXPECT_EQ(ActionForDataFile("wav/intro.wav"), DataFileAction::Copy);
    EXPECT_EQ(ActionForDataFile("title.bmp"), DataFileAction::Copy);
    EXPECT_EQ(ActionForDataFile("notes.txt.bak"), DataFileAction::Copy);
}

TEST(DataFiles, BuildingEnciphersTextsAndCopiesTheRest) {
    const std::string text = "\\t1Titel\nText\n";
    EXPECT_EQ(BuildDataFile("bio/sie/a.txt", text, "a", kdtest::FixtureKey),
              EncodeSourceText(text, "a", kdtest::FixtureKey));
    // Built with length 7 so that the NUL byte is part of it; it comes back byte for byte, CR LF
    // included.
    const std::string binary("BM\0\x01\xFF\r\n", 7);
    EXPECT_EQ(BuildDataFile("title.bmp", binary, "title.bmp", kdtest::FixtureKey), binary);
    // A text path whose content cannot be converted throws instead of being copied.
    EXPECT_THROW(BuildDataFile("bio/sie/a.txt", "→", "a", kdtest::FixtureKey), SourceTextError);
}
