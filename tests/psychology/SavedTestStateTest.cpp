#include "psychology/SavedTestState.h"

#include "PsychoFixture.h"
#include "psychology/Catalogue.h"
#include "psychology/CharakterIndex.h"
#include "psychology/TestClasses.h"

#include <gmock/gmock.h>
#include <random>

using namespace psychology;
using ::testing::HasSubstr;

namespace {

// The forty tests of Persönlichkeitstest 2, each a copy of the fixture category test
// under its own folder and base name, loaded.
struct SavedState : PsychoFixture {
    TestSet tests;

    void SetUp() override {
        PsychoFixture::SetUp();
        kdtest::InstallTest2Copies(dir);
        kdtest::LoadTest2(tests, context);
    }

    // Answers test i of group g: question q gets answer (g + i + q) mod 3, the first
    // `unanswered` questions none.
    void answer(int unanswered = 0) {
        for (int g = 0; g < GroupsOfTest2; ++g)
            for (int i = 0; i < TestsPerGroupOfTest2; ++i) {
                TQATest& t = tests.Test2(g, i);
                for (int q = unanswered; q < t.Count(); ++q)
                    t.SetAnswer(t.Question(q), static_cast<std::size_t>((g + i + q) % 3));
                t.Evaluate(context); // sets the A–B–C marks
            }
    }

    std::string state() { return SaveTestStates(SavedStateOrder(tests)); }
};

} // namespace

TEST_F(SavedState, RoundTripRestoresAnswersAndMarks) {
    answer();
    tests.Test2(3, 9).Reset();
    tests.Test2(3, 9).SetAnswer(tests.Test2(3, 9).Question(4), 2);
    const std::string path = dir.file("stand.psy");
    WriteTestStateFile(services.files, path, tests);
    const std::string saved = TempDir::read(path);
    EXPECT_EQ(saved, state());

    TestSet fresh;
    kdtest::LoadTest2(fresh, context);
    ReadTestStateFile(services.files, path, fresh);
    EXPECT_EQ(SaveTestStates(SavedStateOrder(fresh)), saved);
    EXPECT_EQ(fresh.Test2(3, 9).AnsweredCount(), 1);
    EXPECT_EQ(fresh.Test2(3, 9).State(), TestState::InProgress);
    EXPECT_EQ(fresh.Test2(0, 0).State(), TestState::Complete);
    EXPECT_EQ(*fresh.Test2(1, 2).Question(5).Selected, (1 + 2 + 5) % 3u);
    const auto& abc = dynamic_cast<TQATestVI&>(fresh.Test2(0, 0)).Categories().back().SkalaABC;
    const auto& was = dynamic_cast<TQATestVI&>(tests.Test2(0, 0)).Categories().back().SkalaABC;
    EXPECT_EQ(abc.MarkA, was.MarkA);
    EXPECT_EQ(abc.MarkB, was.MarkB);
    EXPECT_EQ(abc.MarkC, was.MarkC);
}

TEST_F(SavedState, RecordsHaveTheirByteLayout) {
    answer(1); // question 1 of every test unanswered
    const std::string bytes = state();
    // Test 1 of "Sicherheit und Angst": 5 answered, question 1 written as the answer
    // count 3, question 2 with answer (0 + 0 + 1) mod 3.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05\x00\x03\x00\x01\x00", 6));
    // No ranges and an empty range folder, then three categories, the first with its name,
    // its full folder and its file.
    const std::string folder = dir.file("dat/psycho/sichanst/abhangig/");
    const std::string category = std::string("\x03\x00", 2) + "\x0A" + "Vorsichtig" +
                                 static_cast<char>(folder.size()) + folder + "\x09neu_a.txt";
    EXPECT_EQ(bytes.substr(14, 3), std::string("\x00\x00\x00", 3));
    EXPECT_EQ(bytes.substr(17, category.size()), category);
    // The second record is test 1 of the second group.
    EXPECT_EQ(SavedStateOrder(tests)[1], &tests.Test2(1, 0));
    EXPECT_EQ(SavedStateOrder(tests)[4], &tests.Test2(0, 1));
}

TEST(StateRecord, ShortStringsAreWindows1252CutTo255Bytes) {
    StateWriter w;
    w.ShortString("Größe");
    w.ShortString(std::string(300, 'p'));
    QuestionSet set;
    Include(set, 1);
    Include(set, 258); // 258 mod 256 = 2
    Include(set, 255);
    w.Set(set);
    const std::string& b = w.Bytes();
    EXPECT_EQ(b.substr(0, 6), "\x05Gr\xF6\xDF"
                              "e");
    EXPECT_EQ(static_cast<unsigned char>(b[6]), 255);
    EXPECT_EQ(b.size(), 6u + 256u + 32u);
    EXPECT_EQ(b[262], '\x06');
    EXPECT_EQ(static_cast<unsigned char>(b[293]), 0x80);

    StateReader r(b);
    EXPECT_EQ(r.ShortString(), "Größe");
    EXPECT_EQ(r.ShortString(), std::string(255, 'p'));
    EXPECT_EQ(r.Set(), set);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.Byte(), StateMismatch);
}

TEST_F(SavedState, DamagedFilesAreRefusedAndChangeNothing) {
    answer();
    const std::string good = state();
    // A different state to read over: what is loaded must stay exactly as it is.
    tests.Test2(2, 3).Reset();
    const std::string before = state();

    std::string badSelection = good;
    badSelection[2] = '\x04'; // question 1 of the first test offers 3 answers
    std::string negativeSelection = good;
    negativeSelection[3] = '\xFF';
    std::string otherFile = good;
    otherFile.replace(otherFile.find("neu_b.txt"), 9, "neu_x.txt");
    std::string fewerCategories = good;
    fewerCategories[14 + 3] = '\x02';
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "endet zu früh"},
        {"short", good.substr(0, good.size() - 1), "endet zu früh"},
        {"long", good + "x", "weitere Daten"},
        {"foreign", std::string("\x09kdf980001\x00\x01\x00", 14) + std::string(3000, 'A'),
         "Test 1"},
        {"selection out of range", badSelection, "Frage 1 hat keine Antwort 5"},
        {"negative selection", negativeSelection, "Frage 1 hat keine Antwort"},
        {"foreign evaluation file", otherFile, "neu_x.txt"},
        {"category count", fewerCategories, "Zahl der Kategorien"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("kaputt.psy", c.bytes);
        try {
            ReadTestStateFile(services.files, path, tests);
            ADD_FAILURE() << c.name << ": read";
        } catch (const platform::Error& e) {
            EXPECT_THAT(e.what(), HasSubstr("kaputt.psy passt nicht zu den geladenen Tests."))
                << c.name;
            EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.name;
        }
        EXPECT_EQ(state(), before) << c.name;
    }
    EXPECT_THROW(ReadTestStateFile(services.files, dir.file("fehlt.psy"), tests),
                 platform::EFOpenError);
}

TEST_F(SavedState, StoredFoldersAreIgnoredAndTheAnsweredCountIsRecomputed) {
    answer();
    std::string bytes = state();
    bytes[0] = '\x63'; // a wrong answered count
    const std::string folder = dir.file("dat/psycho/sichanst/abhangig/");
    const std::string moved = dir.file("dat/psycho/sichanst/anderswo/");
    ASSERT_EQ(folder.size(), moved.size());
    bytes.replace(bytes.find(folder), folder.size(), moved);
    tests.ResetAll();
    LoadTestStates(bytes, SavedStateOrder(tests));
    EXPECT_EQ(tests.Test2(0, 0).AnsweredCount(), 6);
    EXPECT_EQ(dynamic_cast<TQATestVI&>(tests.Test2(0, 0)).Categories()[0].Folder, folder);
}

TEST_F(SavedState, AFailedWriteKeepsTheOldFile) {
    const std::string path = dir.write("stand.psy", "alt");
    services.files.failWrites = true;
    EXPECT_THROW(WriteTestStateFile(services.files, path, tests), platform::EFWriteError);
    EXPECT_EQ(TempDir::read(path), "alt");
}

TEST_F(SavedState, CharakterIndexSumsTheCountersOfAllFortyTests) {
    answer();
    TKategorien expected;
    for (int g = 0; g < GroupsOfTest2; ++g)
        for (int i = 0; i < TestsPerGroupOfTest2; ++i) {
            auto results = tests.Test2(g, i).Evaluate(context);
            const auto& r = dynamic_cast<const TKategorieAuswertung&>(*results.Items[0]);
            for (int j = 1; j <= 4; ++j)
                expected.Add(r.Counters.Get(j), j);
        }
    const TKategorien totals = SumCounters(tests, context);
    EXPECT_THAT(totals.Counter, ::testing::ElementsAreArray(expected.Counter));
    // Answer pattern (g + i + q) mod 3 over 40 tests: hand count of counter 1 (category 1:
    // questions 1 and 4, points 2 − answer).
    int c1 = 0;
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 10; ++i)
            c1 += (2 - (g + i + 0) % 3) + (2 - (g + i + 3) % 3);
    EXPECT_EQ(totals.Counter[0], c1);
}

// Small deterministic fuzzing of the reader: a cut, changed or lengthened file is either
// read whole, with answered counts that match the selections, or refused with nothing
// changed.
TEST_F(SavedState, MutatedFilesAreReadWholeOrNotAtAll) {
    answer();
    const std::string good = state();
    std::mt19937 rng(18);
    for (int round = 0; round < 240; ++round) {
        std::string bytes = good;
        const std::size_t at = rng() % bytes.size();
        switch (round % 3) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            for (int k = 0; k <= round % 4; ++k)
                bytes[rng() % bytes.size()] = static_cast<char>(rng());
            break;
        default:
            bytes.insert(at, std::string(1 + rng() % 5, static_cast<char>(rng())));
        }
        const std::string before = state();
        try {
            LoadTestStates(bytes, SavedStateOrder(tests));
        } catch (const StateMismatch&) {
            EXPECT_EQ(state(), before) << round;
            continue;
        }
        for (TQATest* t : SavedStateOrder(tests)) {
            int answered = 0;
            for (const TFrage& q : t->Questions())
                answered += q.Selected.has_value();
            EXPECT_EQ(t->AnsweredCount(), answered) << round;
        }
    }
}
