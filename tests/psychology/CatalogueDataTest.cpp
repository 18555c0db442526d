// The tests of the catalogue as the build installs them in dat/psycho: every test is
// there and loads in both text forms, has a title of its own, and gives a finished
// evaluation for every way of answering that the patterns below try (all questions with
// the same answer, and many mixed patterns): no result without a text, no missing text;
// and the ranges of a sum or a factor cover every score its questions can reach.

#include "Fakes.h"
#include "core/AppState.h"
#include "psychology/Catalogue.h"
#include "psychology/Evaluation.h"
#include "psychology/TQATest.h"
#include "psychology/TestClasses.h"
#include "psychology/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace psychology;

namespace {

// Chooses answer `pick(question)` for every question of a freshly reset test.
template <typename Pick> void Answer(TQATest& test, Pick pick) {
    test.Reset();
    for (int i = 0; i < test.Count(); ++i) {
        TFrage& question = test.Question(i);
        if (!question.Answers.empty())
            test.SetAnswer(question, pick(question) % question.Answers.size());
    }
}

// Evaluates the answered test and reports every result that carries no text.
void ExpectFinishedEvaluation(TQATest& test, const TestContext& context,
                              const std::string& pattern) {
    const TAuswertungen results = test.Evaluate(context);
    ASSERT_FALSE(results.Items.empty()) << pattern;
    for (const auto& result : results.Items) {
        EXPECT_FALSE(result->Text.Text.empty())
            << pattern << ": kein Text für " << result->Name << " bei " << result->Score.Value;
        EXPECT_EQ(result->Text.Text.find("FEHLER"), std::string::npos) << pattern;
    }
}

// Every sum that answering the questions of `numbers` can give (unanswered questions
// count nothing, as in the score), as the 16-bit scores the ranges compare.
std::set<std::uint16_t> ReachableSums(const TQATest& test, const QuestionSet& numbers) {
    std::set<std::uint16_t> sums = {0};
    for (const TFrage& q : test.Questions()) {
        if (!numbers.test(q.Number) || q.Answers.empty())
            continue;
        std::set<std::uint16_t> next;
        for (std::uint16_t sum : sums)
            for (const TAntwort& a : q.Answers)
                next.insert(static_cast<std::uint16_t>(sum + a.Points.Unsigned()));
        sums = std::move(next);
    }
    return sums;
}

// Reports every reachable sum of `numbers` that no range of `ranges` contains.
void ExpectEveryReachableSumCovered(const TQATest& test, const QuestionSet& numbers,
                                    const TBerechnungListe& ranges, const std::string& what) {
    for (std::uint16_t sum : ReachableSums(test, numbers)) {
        TBewertung score;
        score.Value = static_cast<std::int16_t>(sum);
        const bool covered = std::any_of(ranges.Items.begin(), ranges.Items.end(),
                                         [&](const TBerechnung& r) { return r.Contains(score); });
        EXPECT_TRUE(covered) << what << ": keine Auswertung für " << sum << " Punkte";
    }
}

// Reports every result in `results` that no range of the test contains.
void ExpectResultsCovered(const TQATest& test, const std::set<int>& results) {
    for (int value : results) {
        TBewertung score;
        score.Value = static_cast<std::int16_t>(value);
        const auto& ranges = test.Ranges().Items;
        EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(),
                                [&](const TBerechnung& r) { return r.Contains(score); }))
            << "keine Auswertung für das Ergebnis " << value;
    }
}

// The results a test of answer types can give: 1 (every tie) and each type 2–4 that one
// of its answers has (conservatively: a type offered at all may come out on top).
std::set<int> PossibleTypeResults(const TQATest& test) {
    std::set<int> results = {1};
    for (const TFrage& q : test.Questions())
        for (const TAntwort& a : q.Answers)
            if (a.Points.Value >= 2 && a.Points.Value <= 4)
                results.insert(a.Points.Value);
    return results;
}

// The range tests: the sum over all questions for the tests that add points, a factor's
// sum over its questions, the result types and classes of the two counting tests.
void ExpectRangesCoverEveryScore(const TQATest& test) {
    QuestionSet all;
    all.set();
    switch (test.Class()) {
    case TestClass::QATest:
    case TestClass::QATestII:
    case TestClass::QATestVII:
        ExpectEveryReachableSumCovered(test, all, test.Ranges(), "Summe");
        break;
    case TestClass::QATestIII:
        ExpectResultsCovered(test, PossibleTypeResults(test));
        break;
    case TestClass::QATestIV:
        ExpectResultsCovered(test, {1, 2, 3});
        break;
    case TestClass::QATestV:
        for (const TFaktorBerechnung& factor : dynamic_cast<const TQATestV&>(test).Factors())
            ExpectEveryReachableSumCovered(test, factor.Questions, factor.Ranges, factor.Name);
        break;
    case TestClass::QATestVI:
        break;
    }
}

// Every text the ranges of a test name exists in the text form's folder.
void ExpectRangeTextsPresent(const TQATest& test, const std::string& form) {
    for (const TBerechnung& range : test.Ranges().Items)
        EXPECT_TRUE(
            std::filesystem::exists(texts::FormPath(test.Ranges().Folder, form, range.FileName)))
            << range.FileName << " fehlt in " << form;
}

} // namespace

TEST(CatalogueData, EveryWrittenTestLoadsInBothFormsAndEvaluatesEveryPattern) {
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState app{services};
    const std::filesystem::path programDir(KD_PROGRAM_DIR);
    int written = 0;
    std::vector<std::string> missing;
    for (const char* form : {"/sie", "/du"}) {
        const TestContext context{services.files, services.dialogs,
                                  app.settings.general.textschluessel, form};
        std::map<std::string, std::string> testOfTitle;
        TestSet tests;
        for (const CatalogueGroup& group : TestCatalogue())
            for (const CatalogueTest& entry : group.tests) {
                const std::string path = entry.Path();
                if (!std::filesystem::exists(programDir / (path + ".ini"))) {
                    if (std::string(form) == "/sie")
                        missing.push_back(path);
                    continue;
                }
                SCOPED_TRACE(path + " " + form);
                ++written;
                TQATest& test = tests.Of(*FindCatalogueTest(path));
                try {
                    test.Load(context, entry.folder, entry.base);
                } catch (const platform::Error& e) {
                    ADD_FAILURE() << e.what();
                    continue;
                }
                const auto [other, fresh] = testOfTitle.emplace(test.Title(), path);
                EXPECT_TRUE(fresh) << "Titel \"" << test.Title() << "\" auch bei " << other->second;
                EXPECT_GE(test.Count(), 10);
                EXPECT_LE(test.Count(), 30);

                ExpectRangesCoverEveryScore(test);
                ExpectRangeTextsPresent(test, form);
                std::size_t widest = 0;
                for (const TFrage& q : test.Questions())
                    widest = std::max(widest, q.Answers.size());
                for (std::size_t a = 0; a < widest; ++a) {
                    Answer(test, [a](const TFrage&) { return a; });
                    ExpectFinishedEvaluation(test, context,
                                             "alle Antworten " + std::to_string(a + 1));
                }
                std::mt19937 random(20261213);
                for (int pattern = 0; pattern < 300; ++pattern) {
                    Answer(test, [&random](const TFrage&) { return random(); });
                    ExpectFinishedEvaluation(test, context, "Muster " + std::to_string(pattern));
                }
                test.Reset();
            }
    }
    EXPECT_TRUE(services.dialogs.shown.empty())
        << services.dialogs.shown.size()
        << " Meldungen, zuerst: " << services.dialogs.shown.front().text;
    // Every test of the catalogue is written: a missing one would leave its group's
    // command disabled.
    EXPECT_TRUE(missing.empty()) << missing.size() << " Tests ohne Dateien, zuerst "
                                 << (missing.empty() ? std::string() : missing.front());
    EXPECT_EQ(written, 2 * 129);
}
