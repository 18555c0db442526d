// Small deterministic fuzzing of the question file and definition file readers: whatever
// the files hold, a test either loads within its limits or is refused with the program's
// own exception and stays unloaded.

#include "PsychoFixture.h"
#include "psychology/TestClasses.h"
#include "texts/TFileCrypt.h"

#include <random>

using namespace psychology;

namespace {

// Every load round tries all seven classes on the same files.
constexpr TestClass AllClasses[] = {TestClass::QATest,   TestClass::QATestII, TestClass::QATestIII,
                                    TestClass::QATestIV, TestClass::QATestV,  TestClass::QATestVI,
                                    TestClass::QATestVII};

// The fixed seed makes mt19937 produce the same inputs on every run.
struct Robustness : PsychoFixture {
    std::mt19937 rng{18};
    int loaded = 0, refused = 0; // both must occur, or the inputs miss a path

    // Concatenates `count` pieces chosen by the generator modulo the list size. A count of 0
    // yields an empty string.
    std::string pick(const std::vector<std::string>& pieces, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += pieces[rng() % pieces.size()];
        return text;
    }

    // Loads the test x of every class and checks what stands afterwards.
    void loadEveryClass(const std::string& what) {
        // Each class gets a fresh test. A refusal must throw platform::Error and leave the test
        // Unloaded; any other exception escapes and fails the test.
        for (TestClass c : AllClasses) {
            std::unique_ptr<TQATest> test = CreateTest(c);
            try {
                test->Load(context, "dat/psycho/x/", "x");
            } catch (const platform::Error&) {
                EXPECT_EQ(test->State(), TestState::Unloaded) << what;
                ++refused;
                continue;
            }
            ++loaded;
            // A loaded test holds at most 255 questions, each with one to six answers. Answering
            // all of them with index 0 and evaluating must not throw.
            EXPECT_LE(test->Count(), 255) << what;
            for (const TFrage& q : test->Questions()) {
                EXPECT_FALSE(q.Answers.empty()) << what;
                EXPECT_LE(q.Answers.size(), 6u) << what;
            }
            for (int i = 0; i < test->Count(); ++i)
                test->SetAnswer(test->Question(i), 0);
            test->Evaluate(context);
        }
    }
};

} // namespace

// The definition file is fixed and includes frage1=300 and kfeld entries beyond the usual ranges,
// while the question file changes every round.
TEST_F(Robustness, RandomQuestionFilesLoadWithinTheLimitsOrAreRefused) {
    install("psycho/x/x.ini", "[Antwort1]\ntext=ja\npunkt=1\n[Antwort2]\ntext=nein\npunkt=-1\n"
                              "[Kategorie1]\nname=a\nfilename=a.txt\nfrage1=1\nkfeld1=9\n"
                              "[Kategorie2]\nname=b\nfilename=b.txt\n[Kategorie3]\nname=c\n"
                              "filename=c.txt\nfrage1=300\nkfeld2=4\n");
    // The pieces mix line-end styles, answer-like lines, a single high byte, a NUL, and a
    // 120-character run.
    const std::vector<std::string> pieces = {"\r\n",
                                             "\r",
                                             "\n",
                                             "a1 ",
                                             "b2 x",
                                             "c7",
                                             "3. ",
                                             "[9]",
                                             "Frage",
                                             "\xE4",
                                             std::string(1, '\0'),
                                             std::string(120, 'w'),
                                             "x9 y"};
    // 150 rounds across seven classes give 1050 loads of up to 39 pieces each, enough for both
    // counts to pass 100.
    for (int round = 0; round < 150; ++round) {
        const std::string plain = pick(pieces, static_cast<int>(rng() % 40));
        // The pieces are enciphered directly rather than passed through BuildDataFile, so the
        // reader deciphers exactly these bytes.
        dir.write("dat/psycho/x/sie/x.txt", texts::EncipherBytes(plain, kdtest::FixtureKey));
        loadEveryClass("Fragen: " + ::testing::PrintToString(plain));
    }
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 100);
}

// The question file is fixed with two questions, and the definition file is drawn at random each
// round.
TEST_F(Robustness, RandomDefinitionFilesLoadWithinTheLimitsOrAreRefused) {
    install("psycho/x/sie/x.txt", "Titel\nFrage eins\na1 ja\nb2 nein\nFrage zwei\nc3 x\n"
                                  "d1 y\n");
    // The pieces include out-of-range numbers, non-numeric and negative values, unknown sections,
    // an empty key, a broken header and a comment line.
    const std::vector<std::string> pieces = {"[Antwort1]\n",
                                             "[Antwort2]\n",
                                             "[Antwort3]\n",
                                             "[Antwort7]\n",
                                             "[Kategorie1]\n",
                                             "[Kategorie2]\n",
                                             "[Kategorie3]\n",
                                             "[Kategorie4]\n",
                                             "[Auswertung1]\n",
                                             "[Output]\n",
                                             "[Antwort10]\n",
                                             "text=FEHLER\n",
                                             "text=Ja\n",
                                             "punkt=-1\n",
                                             "punkt=70000\n",
                                             "punkt=abc\n",
                                             "name=n\n",
                                             "filename=f.txt\n",
                                             "filename1=g.txt\n",
                                             "frage1=0\n",
                                             "frage1=511\n",
                                             "frage2=-3\n",
                                             "kategorie=k\n",
                                             "von=-5\n",
                                             "bis1=9\n",
                                             "kfeld1=300\n",
                                             "skala_step=1\n",
                                             "skala_step=-4\n",
                                             "links=\n",
                                             "=\n",
                                             "[\n",
                                             "; Notiz\n"};
    for (int round = 0; round < 150; ++round) {
        const std::string ini = pick(pieces, static_cast<int>(rng() % 30));
        // Each round overwrites x.ini, so only that round's draw is loaded.
        install("psycho/x/x.ini", ini);
        loadEveryClass("Definition: " + ini);
    }
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 100);
}
