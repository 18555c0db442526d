/*
 * Checks how test files are read: enciphered question files become a title and entries, question
 * and answer lines are parsed, definition files are looked up by section and key, and broken files
 * fail the load. A failed load, first or repeated, leaves the test unloaded with no title or
 * questions.
 */
#include "PsychoFixture.h"
#include "psychology/TestClasses.h"
#include "texts/TFileCrypt.h"

#include <gmock/gmock.h>

using namespace psychology;
using ::testing::HasSubstr;

namespace {

// A question file exactly as given (Windows-1252 bytes), enciphered.
std::string QuestionFileOf(const TempDir& dir, const std::string& plain) {
    // Every call writes the same frage.txt, so each Load reads only the latest text written.
    return dir.write("frage.txt", texts::EncipherBytes(plain, kdtest::FixtureKey));
}

} // namespace

TEST(QuestionFile, OnlyCarriageReturnEndsALineAndTheUnendedLastLineIsDropped) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    TFrageFile file;
    // The explicit length keeps the embedded NUL that the C-string constructor would stop at; the
    // NUL is dropped from the entry, which then reads "zwei".
    file.Load(QuestionFileOf(dir, std::string("Titel\r\nerste\nmit LF\r\n\r\nz\0wei\r\x0A"
                                              "dritte ohne Ende",
                                              47)),
              files, kdtest::FixtureKey);
    EXPECT_EQ(file.Title(), "Titel");
    ASSERT_EQ(file.Count(), 3);
    // A lone LF stays inside the entry; only CR ends an entry, and the LF that follows a CR is
    // dropped.
    EXPECT_EQ(file.Line(0), "erste\nmit LF");
    EXPECT_EQ(file.Line(1), ""); // an empty line is an entry too
    EXPECT_EQ(file.Line(2), "zwei");
    // An index past the last entry gives an empty string.
    EXPECT_EQ(file.Line(3), "");

    file.Load(QuestionFileOf(dir, std::string(300, 'x') + "\r\n" + "\xE4" + std::string(260, 'y') +
                                      "\r\n"),
              files, kdtest::FixtureKey);
    // Title and entries are cut to 255 bytes of the Windows-1252 text, so after the single byte
    // for ä only 254 y remain.
    EXPECT_EQ(file.Title(), std::string(255, 'x'));
    EXPECT_EQ(file.Line(0), "\xE4" + std::string(254, 'y'));

    file.Load(QuestionFileOf(dir, "Nur ein Titel \xFC"), files, kdtest::FixtureKey);
    // The Windows-1252 byte FC is returned as ü, and a title without a line end is still read
    // while the file has no entries.
    EXPECT_EQ(file.Title(), "Nur ein Titel ü");
    EXPECT_EQ(file.Count(), 0);
}

TEST(QuestionFile, ADamagedOrMissingFileIsRefused) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    TFrageFile file;
    const std::string path = dir.write("kaputt.txt", "1234567");
    // Bytes that are not an enciphered file fail as a format error, while a missing file fails
    // with the platform's open error.
    EXPECT_THROW(file.Load(path, files, kdtest::FixtureKey), TestFileError);
    EXPECT_THROW(file.Load(dir.file("fehlt.txt"), files, kdtest::FixtureKey),
                 platform::EFOpenError);
}

TEST(QuestionFile, NumberingPrefixIsCutWithinTheFirstSevenCharacters) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"3. Wie oft?", "Wie oft?"},
        {"12. Wie oft?", "Wie oft?"},
        {"[3]Text", "Text"},
        {"Frage ohne Nummer", "Frage ohne Nummer"},
        {"Ende.", "Ende."},
        {"1234567. zu weit", "1234567. zu weit"},
        {"123456. knapp", "knapp"},
        {"3.", "3."},
        {"3.x", ""},
        {"Ca. 3 Stunden", "3 Stunden"},
        {"", ""},
    };
    // The cases fix the prefix rule: a "." within the first seven characters with something after
    // it cuts through the next character, so "3.x" leaves nothing and "Ca. 3 Stunden" loses "Ca.
    // "; a "]" cuts just after itself; a dot in eighth place or at the very end leaves the line
    // whole.
    for (const auto& c : cases)
        EXPECT_EQ(QuestionText(c.line), c.text) << c.line;
}

TEST(QuestionFile, AnswerLinesHaveADigitAsSecondCharacter) {
    // The second character is the answer kind and the text starts at the fourth character,
    // whatever the first and third are, which is why "12. Frage" parses with kind 2 and text "
    // Frage".
    auto a = ParseAnswerLine("a3 Ich warte.");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->digit, 3);
    EXPECT_EQ(a->text, "Ich warte.");
    a = ParseAnswerLine("12. Frage");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->digit, 2);
    EXPECT_EQ(a->text, " Frage");
    EXPECT_TRUE(ParseAnswerLine("b7"));
    EXPECT_EQ(ParseAnswerLine("b7")->text, "");
    EXPECT_FALSE(ParseAnswerLine(""));
    EXPECT_FALSE(ParseAnswerLine("a"));
    EXPECT_FALSE(ParseAnswerLine("Wie oft?"));
}

TEST_F(PsychoFixture, DefinitionFileReadsWithProfileRules) {
    install("t/d.ini", "[ANTWORT1]\nTEXT=Ja\nPunkt=70000\n[antwort1]\ntext=später\n"
                       "[Leer]\nlinks=\n");
    DefinitionFile ini(services.files, dir.file("dat/t/d.ini"));
    // Section and key names match regardless of case, and of the sections ANTWORT1 and antwort1
    // only the first one's values are used.
    EXPECT_EQ(ini.String("Antwort1", "text"), "Ja"); // the first of equal sections counts
    // The stored number is narrowed like a cast to std::int16_t, so 70000 comes back as 70000 −
    // 65536 = 4464.
    EXPECT_EQ(ini.Int16("antwort1", "punkt"), static_cast<std::int16_t>(70000));
    EXPECT_EQ(ini.String("Leer", "links"), "");
    // An absent key gives the string FEHLER while an empty value gives an empty string; Int16
    // returns the given default for an absent key.
    EXPECT_EQ(ini.String("Leer", "rechts"), "FEHLER");
    EXPECT_EQ(ini.Int16("Leer", "punkt", -1), -1);
    EXPECT_THAT(ini.Error("Leer", "links", "x").what(), HasSubstr("d.ini, Zeile 7: x"));
}

// Files that break the rules: the test is refused with the file and the line, and stays
// unloaded.
TEST_F(PsychoFixture, MalformedTestFilesAreRefusedWithFileAndLine) {
    const std::string answers = "[Antwort1]\ntext=ja\npunkt=1\n[Antwort2]\ntext=nein\npunkt=0\n";
    const std::string kinds = "[Antwort1]\npunkt=2\n[Antwort2]\npunkt=0\n";
    std::string manyQuestions = "Titel\n";
    for (int i = 0; i < 256; ++i)
        manyQuestions += "Frage\n";
    std::string sevenAnswers;
    for (int n = 1; n <= 7; ++n)
        sevenAnswers += "[Antwort" + std::to_string(n) + "]\ntext=A\npunkt=1\n";
    const std::string threeCategories =
        "[Kategorie1]\nname=a\nfilename=a.txt\n[Kategorie2]\nname=b\nfilename=b.txt\n";
    const struct {
        const char* name;
        TestClass cls;
        std::string ini;
        std::string questions;
        std::string message; // expected in the message, after the file name
    } cases[] = {
        {"kind 7", TestClass::QATestVII, kinds, "T\nFrage\na7 x\n",
         "x.txt, Zeile 3: Die Antwortart 7 ist nicht erlaubt"},
        {"kind 0", TestClass::QATestIV, kinds, "T\nFrage\na1 x\nb0 y\n",
         "x.txt, Zeile 4: Die Antwortart 0"},
        {"undefined kind", TestClass::QATestVII, kinds, "T\nFrage\na3 x\n",
         "x.txt, Zeile 3: Die Antwortart 3 ist in der Definitionsdatei"},
        {"seven kinds", TestClass::QATestVII,
         kinds + "[Antwort3]\npunkt=1\n[Antwort4]\npunkt=1\n[Antwort5]\npunkt=1\n[Antwort6]\n"
                 "punkt=1\n[Antwort7]\npunkt=1\n",
         "T\nFrage\na1 x\n", "x.ini, Zeile 14: Ein Test legt höchstens sechs Antwortarten"},
        {"seven inline answers", TestClass::QATestIII, "",
         "T\nFrage\na1 x\na1 x\na1 x\na1 x\na1 x\na1 x\na1 x\n",
         "x.txt, Zeile 9: Eine Frage hat höchstens sechs Antworten"},
        {"question without answers", TestClass::QATestIII, "",
         "T\nFrage\na1 x\nLeer\nFrage drei\na2 y\n",
         "x.txt, Zeile 4: Auf die Frage folgt keine Antwortzeile"},
        {"last question without answers", TestClass::QATestVII, kinds, "T\nFrage\na1 x\n\n",
         "x.txt, Zeile 4: Auf die Frage"},
        {"only a title", TestClass::QATest, answers, "T\n",
         "x.txt: Die Datei enthält keine Fragen"},
        {"only a title, inline answers", TestClass::QATestIII, "", "T\n",
         "x.txt: Die Datei enthält keine Fragen"},
        {"256 questions", TestClass::QATest, answers, manyQuestions,
         "x.txt, Zeile 257: Ein Test hat höchstens 255 Fragen"},
        {"seven answers", TestClass::QATest, sevenAnswers, "T\nFrage\n",
         "x.ini, Zeile 20: Ein Test hat höchstens sechs Antworten"},
        {"no answers", TestClass::QATest, "[Antwort2]\ntext=nein\n", "T\nFrage\n",
         "x.ini: Es sind keine Antworten festgelegt"},
        {"factor test without answers", TestClass::QATestV, "", "T\nFrage\n",
         "x.ini: Es sind keine Antworten"},
        {"two categories", TestClass::QATestVI, answers + threeCategories, "T\nFrage\n",
         "x.ini, Zeile 7: Ein Kategorientest hat genau drei Kategorien"},
        {"four categories", TestClass::QATestVI,
         answers + threeCategories +
             "[Kategorie3]\nname=c\nfilename=c.txt\n[Kategorie4]\nname=d\nfilename=d.txt\n",
         "T\nFrage\n", "x.ini, Zeile 17: Ein Kategorientest hat genau drei"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same two files; the question file lies in the sie subfolder of
        // the test folder given to Load.
        install("psycho/x/x.ini", c.ini);
        install("psycho/x/sie/x.txt", c.questions);
        std::unique_ptr<TQATest> test = CreateTest(c.cls);
        try {
            test->Load(context, "dat/psycho/x/", "x");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const TestFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
            EXPECT_THAT(e.what(), HasSubstr(dir.file("dat/psycho/x/"))) << c.name;
        }
        // Even where the title line was read before the error, nothing of the file stays in the
        // test.
        EXPECT_EQ(test->State(), TestState::Unloaded) << c.name;
        EXPECT_EQ(test->Title(), "") << c.name;
    }
}

TEST_F(PsychoFixture, AFailedReloadLeavesTheTestUnloaded) {
    TQATest test;
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    ASSERT_EQ(test.State(), TestState::NotStarted);
    // A reload that fails on a missing file drops the test loaded before rather than keeping it.
    EXPECT_THROW(test.Load(context, "dat/psycho/eq1/eq1_6/", "fehlt"), platform::EFOpenError);
    EXPECT_EQ(test.State(), TestState::Unloaded);
    EXPECT_EQ(test.Count(), 0);
}
