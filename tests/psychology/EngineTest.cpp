/*
 * Loads each test class from fixture data installed through PsychoFixture, answers its questions
 * and checks the score, the evaluation and the chosen result files. Each case builds a loaded test
 * with Engine::loaded, answers it with the local Answer helper and reads Score, Evaluate or
 * ResultText. The cases cover plain sums, two answer sets, reversed statements, the digit-value
 * type rule, kind points, class counting, factors, categories, state changes, drawing the next
 * question, reloading and the familiar text form.
 */
#include "PsychoFixture.h"
#include "psychology/TestClasses.h"

#include <gmock/gmock.h>

using namespace psychology;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Answers the questions in order with the given 0-based answer numbers (-1 leaves one
// unanswered).
void Answer(TQATest& test, const std::vector<int>& answers) {
    // The list must hold one entry per question. Otherwise the ASSERT ends only this helper,
    // before any answer is set.
    ASSERT_EQ(static_cast<int>(answers.size()), test.Count());
    for (int i = 0; i < test.Count(); ++i) {
        const int answer = answers[static_cast<std::size_t>(i)];
        // A negative entry skips SetAnswer and leaves that question as it was. Because SetAnswer
        // returns false for an answer number the question lacks, the ASSERT catches such bad test
        // data.
        if (answer >= 0) {
            ASSERT_TRUE(test.SetAnswer(test.Question(i), static_cast<std::size_t>(answer)));
        }
    }
}

struct Engine : PsychoFixture {
    template <class T>
    std::unique_ptr<T> loaded(const std::string& folder, const std::string& base) {
        // Builds a fresh test of class T and loads it with the fixture's context, which must leave
        // it NotStarted. The caller owns the returned test.
        auto test = std::make_unique<T>();
        test->Load(context, folder, base);
        EXPECT_EQ(test->State(), TestState::NotStarted);
        return test;
    }
};

std::vector<std::string> TextsOf(const TQATest& test) {
    std::vector<std::string> texts;
    for (const TFrage& q : test.Questions())
        texts.push_back(q.Text);
    return texts;
}

} // namespace

TEST_F(Engine, PlainTestSumsThePointsAndComposesTheRangesText) {
    auto test = loaded<TQATest>("dat/psycho/eq1/eq1_6/", "test6");
    EXPECT_EQ(test->Title(), "Umgang mit Zeitdruck");
    EXPECT_THAT(TextsOf(*test), ElementsAre("Ich plane meinen Tag am Vorabend.",
                                            "Termine halte ich auch unter Druck ein.",
                                            "Bei vielen Aufgaben behalte ich den Überblick."));
    ASSERT_EQ(test->Question(2).Answers.size(), 3u);
    EXPECT_EQ(test->Question(2).Answers[1].Text, "Teils, teils");
    EXPECT_EQ(test->Question(2).Number, 3);

    // Worked sum: answers 1, 1, 2 are worth 2 + 2 + 1 = 5, which falls in the range that names
    // zeit_b.txt.
    Answer(*test, {0, 0, 1}); // 2 + 2 + 1
    EXPECT_EQ(test->Score().Value, 5);
    TAuswertungen results = test->Evaluate(context);
    ASSERT_EQ(results.Items.size(), 1u);
    EXPECT_EQ(results.Items[0]->Name, "");
    EXPECT_EQ(results.Items[0]->Score.Value, 5);
    EXPECT_THAT(results.Items[0]->Text.Files, ElementsAre("zeit_b.txt"));
    EXPECT_EQ(results.JoinTexts(), "\x02\x15Sie behalten die Zeit im Griff\x02\x15\r\n\r\n"
                                   "Auch an vollen Tagen bleiben Sie bei Ihrem Plan.\r\n\r\n\r\n");

    // Answering again without Reset overwrites the earlier answers: AnsweredCount stays 3, and the
    // new sum 3 selects zeit_a.txt.
    Answer(*test, {2, 1, 0}); // changing answers: 0 + 1 + 2
    EXPECT_EQ(test->AnsweredCount(), 3);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("zeit_a.txt"));
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(Engine, TwoAnswerSetsFollowTheFirstList) {
    auto test = loaded<TQATestII>("dat/psycho/eq1/eq1_18/", "test18");
    // Questions 1 and 3 take the first answer set, where Ja is worth 1. Question 2 takes the
    // second set, where Ja is worth 0.
    EXPECT_EQ(test->Question(0).Answers[0].Points.Value, 1); // question 1: first set
    EXPECT_EQ(test->Question(1).Answers[0].Points.Value, 0); // question 2: second set
    EXPECT_EQ(test->Question(2).Answers[0].Points.Value, 1);
    Answer(*test, {0, 0, 0}); // Ja, Ja, Ja: 1 + 0 + 1
    EXPECT_EQ(test->Score().Value, 2);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("mut_b.txt"));
    Answer(*test, {1, 1, 1}); // Nein, Nein, Nein: 0 + 1 + 0
    EXPECT_EQ(test->Score().Value, 1);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("mut_a.txt"));
}

// Statements listed under [Umgekehrt] count the other way: their answers keep order and
// text, their points are mirrored within the set; a file without the section is unchanged.
TEST_F(Engine, ReversedStatementsMirrorThePointsOfTheirAnswers) {
    // The shared answer block has three answers worth 2, 1 and 0, and a single range covering 0 to
    // 6.
    const std::string answers = "[Antwort1]\ntext=Trifft zu\npunkt=2\n[Antwort2]\ntext=Teils\n"
                                "punkt=1\n[Antwort3]\ntext=Trifft nicht zu\npunkt=0\n"
                                "[Auswertung1]\nfilename=a.txt\nvon=0\nbis=6\n";
    install("psycho/x/sie/x.txt", "T\nq1\nq2\nq3\n");
    // frage1=2 lists question 2 (index 1). Its answers keep their texts, but the points turn into
    // 0, 1, 2.
    install("psycho/x/x.ini", answers + "[Umgekehrt]\nfrage1=2\n");
    auto reversed = loaded<TQATest>("dat/psycho/x/", "x");
    EXPECT_EQ(reversed->Question(1).Answers[0].Text, "Trifft zu");
    EXPECT_EQ(reversed->Question(1).Answers[0].Points.Value, 0);
    EXPECT_EQ(reversed->Question(1).Answers[2].Points.Value, 2);
    EXPECT_EQ(reversed->Question(0).Answers[0].Points.Value, 2); // not listed: as given
    // Agreeing with every statement gives 2 + 0 + 2 = 4 here. The same answers give 6 in the
    // unreversed file below.
    Answer(*reversed, {0, 0, 0}); // agreeing with everything: 2 + 0 + 2
    EXPECT_EQ(reversed->Score().Value, 4);

    install("psycho/y/sie/y.txt", "T\nq1\nq2\nq3\n");
    install("psycho/y/y.ini", answers);
    auto plain = loaded<TQATest>("dat/psycho/y/", "y");
    Answer(*plain, {0, 0, 0});
    EXPECT_EQ(plain->Score().Value, 6);

    // Two answer sets: a reversed statement mirrors the points of its own set.
    install("psycho/z/sie/z.txt", "T\nq1\nq2\n");
    // Question 1 uses set 1 (Ja 3, Nein 1) and question 2 uses set 2 (Ja 5, Nein 4). Both are
    // reversed, so question 1's Ja drops to 1 and question 2's Ja drops to 4.
    install("psycho/z/z.ini", "[Antwort1]\nfrage1=1\n[Antwort10]\ntext=Ja\npunkt=3\n"
                              "[Antwort11]\ntext=Nein\npunkt=1\n[Antwort20]\ntext=Ja\npunkt=5\n"
                              "[Antwort21]\ntext=Nein\npunkt=4\n[Umgekehrt]\nfrage1=1\n"
                              "frage2=2\n");
    auto two = loaded<TQATestII>("dat/psycho/z/", "z");
    EXPECT_EQ(two->Question(0).Answers[0].Points.Value, 1);
    EXPECT_EQ(two->Question(1).Answers[0].Points.Value, 4);
}

TEST_F(Engine, TwoAnswerSetsWithMissingSectionsShowFehler) {
    // Only set 1 defines an answer, and only its first one. Questions 2 and 5 (indices 1 and 4)
    // take that Ja. Every other missing answer text reads FEHLER.
    install("psycho/x/x.ini", "[Antwort1]\nfrage1=2\nfrage2=5\n[Antwort10]\ntext=Ja\npunkt=1\n");
    install("psycho/x/sie/x.txt", "T\nq1\nq2\nq3\nq4\nq5\n");
    auto test = loaded<TQATestII>("dat/psycho/x/", "x");
    for (int i = 0; i < 5; ++i) {
        const bool firstSet = i == 1 || i == 4;
        EXPECT_EQ(test->Question(i).Answers[0].Text, firstSet ? "Ja" : "FEHLER") << i;
        EXPECT_EQ(test->Question(i).Answers[1].Text, "FEHLER") << i;
    }
}

TEST_F(Engine, InlineAnswersWorthTheirDigitScoreTheStrictlyMostFrequentValue) {
    auto test = loaded<TQATestIII>("dat/psycho/eq1/eq1_20/", "test20");
    ASSERT_EQ(test->Count(), 2);
    EXPECT_EQ(test->Question(1).Text, "Ein Projekt gerät ins Stocken.");
    EXPECT_EQ(test->Question(1).Number, 2);
    EXPECT_EQ(test->Question(1).Answers[3].Text, "Ich entscheide selbst.");
    // Both questions answered with the fourth answer, worth 4, give score 4 and typ4.txt.
    Answer(*test, {3, 3});
    EXPECT_EQ(test->Score().Value, 4);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("typ4.txt"));
    Answer(*test, {0, 1}); // 1 and 2 tie
    EXPECT_EQ(test->Score().Value, 1);

    // The mode rule on a test of four questions offering the values 0 … 5.
    install("psycho/x/x.ini", "");
    // Each answer line starts with a letter and a digit, and the digit is the answer's value: "c2
    // zwei" is worth 2.
    std::string questions = "T\n";
    for (int q = 0; q < 4; ++q)
        questions += "Frage\na0 null\nb1 eins\nc2 zwei\nd3 drei\ne4 vier\nf5 fünf\n";
    install("psycho/x/sie/x.txt", questions);
    auto four = loaded<TQATestIII>("dat/psycho/x/", "x");
    // Values 0 and 5 do not count here: {2,0,5,5} gives 2, and {0,0,5,5} gives 1, the same as a
    // tie such as {4,4,3,3}.
    const struct {
        std::vector<int> values;
        int score;
    } cases[] = {{{1, 2, 2, 3}, 2}, {{1, 1, 2, 2}, 1}, {{4, 4, 4, 1}, 4}, {{4, 4, 3, 3}, 1},
                 {{3, 3, 0, 5}, 3}, {{0, 0, 5, 5}, 1}, {{2, 0, 5, 5}, 2}};
    for (const auto& c : cases) {
        Answer(*four, c.values);
        EXPECT_EQ(four->Score().Value, c.score) << ::testing::PrintToString(c.values);
    }
}

TEST_F(Engine, AnswerKindsTakeTheirPointsFromTheDefinitionFile) {
    auto test = loaded<TQATestVII>("dat/psycho/eq1/eq1_7/", "test7");
    // The digit in an answer's label names its kind, and the .ini supplies each kind's points:
    // kind 1 is worth 2, kind 2 is worth 1, and kinds 3 to 6 are worth 0.
    EXPECT_THAT(test->KindPoints(), ElementsAre(2, 1, 0, 0, 0, 0));
    EXPECT_EQ(test->Question(0).Answers[2].Points.Value, 2); // c1
    // c1 and a1 are both kind 1, so the score is 2 + 2 = 4, which selects ruhe_b.txt. Below, a3
    // and b3 are kind 3 and give 0.
    Answer(*test, {2, 0});                                   // c1, a1
    EXPECT_EQ(test->Score().Value, 4);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("ruhe_b.txt"));
    Answer(*test, {0, 1}); // a3, b3
    EXPECT_EQ(test->Score().Value, 0);
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("ruhe_a.txt"));

    // Kind points are stored in 8 bits and read anew on every load.
    install("psycho/eq1/eq1_7/test7.ini", "[Antwort1]\npunkt=300\n[Antwort2]\npunkt=1\n"
                                          "[Antwort3]\npunkt=0\n");
    test->Load(context, "dat/psycho/eq1/eq1_7/", "test7");
    // 300 kept in 8 bits becomes 300 − 256 = 44.
    EXPECT_THAT(test->KindPoints(), ElementsAre(44, 1, 0, 0, 0, 0));
}

TEST_F(Engine, ClassTestCountsOnesAndZeros) {
    auto test = loaded<TQATestIV>("dat/psycho/eq1/eq1_45/", "test45");
    ASSERT_EQ(test->Count(), 12);
    const struct {
        int ones, zeros; // the rest answered with kind 3 (2 points)
        int score;
    } cases[] = {{10, 2, 1}, {12, 0, 1}, {9, 3, 3}, {0, 10, 2}, {2, 10, 2}, {1, 9, 3}};
    for (const auto& c : cases) {
        std::vector<int> answers;
        for (int i = 0; i < 12; ++i)
            answers.push_back(i < c.ones ? 0 : i < c.ones + c.zeros ? 1 : 2);
        Answer(*test, answers);
        EXPECT_EQ(test->Score().Value, c.score) << c.ones << " " << c.zeros;
    }
    Answer(*test, std::vector<int>(12, 0));
    EXPECT_THAT(test->ResultText(context).Files, ElementsAre("kontakt1.txt"));
}

TEST_F(Engine, FactorTestGivesOneResultPerFactor) {
    auto test = loaded<TQATestV>("dat/psycho/rational/", "rationa1");
    // Factor 1 adds questions 1 and 3 (50 + 30 = 80). Factor 2 adds questions 2 and 3 (10 + 30 =
    // 40). Score() itself stays 0 for this class.
    Answer(*test, {2, 0, 1}); // oft 50, selten 10, manchmal 30
    EXPECT_EQ(test->Score().Value, 0);
    TAuswertungen results = test->Evaluate(context);
    ASSERT_EQ(results.Items.size(), 2u);
    auto* f1 = dynamic_cast<TFaktorAuswertung*>(results.Items[0].get());
    auto* f2 = dynamic_cast<TFaktorAuswertung*>(results.Items[1].get());
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f1->Name, "Gelassenheit");
    EXPECT_EQ(f1->Score.Value, 80); // questions 1 and 3
    EXPECT_THAT(f1->Text.Files, ElementsAre("gel_b.txt"));
    EXPECT_TRUE(f1->InTotal);
    EXPECT_FALSE(f1->Total);
    EXPECT_EQ(f1->Drucker->Links, "unruhig");
    // Score 80 is expected to mark the tick at 80.
    EXPECT_EQ(f1->Skala->MarkedTick(f1->Score.Value), 80);
    EXPECT_EQ(f2->Name, "Ausdauer");
    EXPECT_EQ(f2->Score.Value, 40); // questions 2 and 3: question 3 counts in both
    EXPECT_THAT(f2->Text.Files, ElementsAre("aus_a.txt"));
    EXPECT_FALSE(f2->InTotal);
    EXPECT_TRUE(f2->Total);
    EXPECT_EQ(f2->Drucker->Links, ""); // "links=" is an empty label
    EXPECT_EQ(f2->Drucker->Faktor, "Ausdauer");
    EXPECT_THAT(results.JoinTexts(), HasSubstr("Ruhe.\r\n\r\n\r\nWie lange"));
}

TEST_F(Engine, CategoryTestMarksTheWinnersAndFeedsTheCounters) {
    auto test = loaded<TQATestVI>("dat/psycho/sichanst/abhangig/", "abhangig");
    // The highest sum, 4, belongs only to the third category. It alone sets the name, its text
    // neu_c.txt and MarkC.
    Answer(*test, {0, 0, 0, 2, 1, 0}); // sums 2 + 0, 2 + 1, 2 + 2
    TAuswertungen results = test->Evaluate(context);
    ASSERT_EQ(results.Items.size(), 1u);
    auto* r = dynamic_cast<TKategorieAuswertung*>(results.Items[0].get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Score.Value, 4);
    EXPECT_EQ(r->Name, "Vorsichtig");
    EXPECT_EQ(r->Drucker->Faktor, "Umgang mit Neuem");
    EXPECT_EQ(r->Drucker->Links, "zurückhaltend");
    EXPECT_THAT(r->Text.Files, ElementsAre("neu_c.txt"));
    EXPECT_FALSE(r->Skala->MarkA);
    EXPECT_FALSE(r->Skala->MarkB);
    EXPECT_TRUE(r->Skala->MarkC);
    EXPECT_THAT(r->Counters.Counter, ElementsAre(2, 3, 3, 4));

    // When all three sums tie at 4, every winner adds its text in category order and sets its
    // mark. Skala is expected to point into the last category's SkalaABC.
    Answer(*test, std::vector<int>(6, 0)); // 4, 4, 4: all three win
    results = test->Evaluate(context);
    r = dynamic_cast<TKategorieAuswertung*>(results.Items[0].get());
    EXPECT_THAT(r->Text.Files, ElementsAre("neu_a.txt", "neu_b.txt", "neu_c.txt"));
    EXPECT_TRUE(r->Skala->MarkA && r->Skala->MarkB && r->Skala->MarkC);
    EXPECT_EQ(&test->Categories().back().SkalaABC, r->Skala);

    // The second and third categories tie at 3. Both texts appear and the score is 3.
    Answer(*test, {2, 0, 0, 2, 1, 1}); // 0, 3, 3: the second and third win
    results = test->Evaluate(context);
    r = dynamic_cast<TKategorieAuswertung*>(results.Items[0].get());
    EXPECT_THAT(r->Text.Files, ElementsAre("neu_b.txt", "neu_c.txt"));
    EXPECT_EQ(r->Score.Value, 3);
    EXPECT_FALSE(r->Skala->MarkA);
    EXPECT_TRUE(r->Skala->MarkB && r->Skala->MarkC);
}

TEST_F(Engine, StatesFollowTheAnswers) {
    TQATest test;
    EXPECT_EQ(test.State(), TestState::Unloaded);
    // Before Load there are no questions to draw, so NextQuestion returns null.
    EXPECT_EQ(test.NextQuestion(services.clock), nullptr);
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    EXPECT_EQ(test.State(), TestState::NotStarted);
    EXPECT_EQ(test.Remaining(), 3);
    test.SetAnswer(test.Question(0), 0);
    test.SetAnswer(test.Question(2), 1);
    EXPECT_EQ(test.State(), TestState::InProgress);
    EXPECT_EQ(test.Remaining(), 1);
    test.SetAnswer(test.Question(2), 2); // changing an answer keeps the count
    EXPECT_EQ(test.Remaining(), 1);
    // Question 2 offers three answers, so answer number 3 is rejected and Remaining does not
    // change.
    EXPECT_FALSE(test.SetAnswer(test.Question(1), 3)); // no fourth answer
    EXPECT_EQ(test.Remaining(), 1);

    // Only the unanswered question is drawn, whatever the random numbers are.
    services.clock.scriptedRandom = {0, 5, 17};
    // Each scripted random value, including 0, 5 and 17, lands on index 1 because it is the only
    // unanswered question.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test.NextQuestion(services.clock), &test.Question(1));

    test.SetAnswer(test.Question(1), 0);
    EXPECT_EQ(test.State(), TestState::Complete);
    EXPECT_EQ(test.NextQuestion(services.clock), nullptr);
    test.Reset();
    EXPECT_EQ(test.State(), TestState::NotStarted);
    EXPECT_FALSE(test.Question(2).Selected);
}

TEST_F(Engine, NextQuestionDrawsAmongTheUnansweredQuestions) {
    TQATest test;
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    test.SetAnswer(test.Question(0), 0);
    // With question 1 answered, random value 0 picks the first unanswered question (index 1) and 1
    // picks the second (index 2). NextQuestion answers nothing, so both stay candidates.
    services.clock.scriptedRandom = {0, 1};
    EXPECT_EQ(test.NextQuestion(services.clock), &test.Question(1));
    EXPECT_EQ(test.NextQuestion(services.clock), &test.Question(2));
    // Drawing a question must not process progress events.
    EXPECT_EQ(services.progress.eventsProcessed, 0);
}

TEST_F(Engine, ReloadingReadsNewQuestionsButKeepsAnswersAndRanges) {
    TQATest test;
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    test.SetAnswer(test.Question(0), 0);
    // The new .ini offers one answer and one range. The reload still expects three answers and the
    // two earlier ranges, while the title and the four questions come from the new text file.
    install("psycho/eq1/eq1_6/test6.ini", "[Antwort1]\ntext=Neu\npunkt=9\n"
                                          "[Auswertung1]\nfilename=neu.txt\nvon=0\nbis=99\n");
    install("psycho/eq1/eq1_6/sie/test6.txt", "Neuer Titel\n1. a\n2. b\n3. c\n4. d\n");
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    EXPECT_EQ(test.Title(), "Neuer Titel");
    EXPECT_EQ(test.Count(), 4);
    EXPECT_EQ(test.State(), TestState::NotStarted);
    EXPECT_EQ(test.Question(3).Answers.size(), 3u);
    EXPECT_EQ(test.Question(3).Answers[0].Text, "Trifft zu");
    ASSERT_EQ(test.Ranges().Items.size(), 2u);
    EXPECT_EQ(test.Ranges().Items[0].FileName, "zeit_a.txt");
}

TEST_F(Engine, TheFamiliarFormReadsTheDuFolder) {
    // The "/du" tag makes both Load and ResultText read from the du folder instead of sie.
    context.textFormTag = "/du";
    TQATest test;
    test.Load(context, "dat/psycho/eq1/eq1_6/", "test6");
    Answer(test, {0, 0, 0});
    EXPECT_THAT(test.ResultText(context).Text, HasSubstr("Du behältst die Zeit im Griff"));
}
