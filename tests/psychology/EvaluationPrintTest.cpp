// The printed evaluations of the tests: the rules of the numeric and the A–B–C scales, the
// rings of the Charakter-Index chart, which entry of a done-test list is shown, and what
// each printout puts on its pages.

#include "psychology/EvaluationPrint.h"

#include "PsychoFixture.h"
#include "RecordingCanvas.h"
#include "core/Settings.h"
#include "persons/TPerson.h"
#include "printing/PrintJob.h"
#include "psychology/CharakterIndexChart.h"
#include "psychology/EvaluationGraphics.h"
#include "psychology/TestClasses.h"

#include <gtest/gtest.h>

using namespace psychology;
using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// The texts that the ellipses of `canvas` ring: each text whose centre lies inside one.
std::vector<std::string> RingedTexts(const RecordingCanvas& canvas) {
    // Ellipses are the outer loop, so ringed texts come out grouped by ellipse in drawing order. A
    // text inside two ellipses is listed twice, and a text inside none is left out.
    std::vector<std::string> ringed;
    for (const auto& e : canvas.Calls(Op::Ellipse))
        for (const auto& t : canvas.Texts()) {
            // The centre is the text's start plus half the width of its character count at its
            // point size. size() counts bytes, so a multi-byte character widens the estimate.
            const int cx = t.x + canvas.WidthOf(static_cast<int>(t.text.size()), t.font.points) / 2;
            // The text's centre must lie strictly between the ellipse's sides. Vertically, the
            // ellipse's top may sit up to 5 below the text's y, and the text's y must lie above
            // the ellipse's bottom.
            if (e.rect.left < cx && cx < e.rect.right && e.rect.top <= t.y + 5 &&
                t.y < e.rect.bottom)
                ringed.push_back(t.text);
        }
    return ringed;
}

// Draws `scale` at the same fixed coordinates for every case, so the cases differ only in scale
// and score.
std::vector<std::string> ScaleRings(const TSkala& scale, int score) {
    RecordingCanvas canvas;
    DrawNumericScale(canvas, scale, 100, 500, 900, score);
    return RingedTexts(canvas);
}

using Strings = std::vector<std::string>;

} // namespace

// Each case draws its own scale and compares the ringed labels with the expected list.
TEST(NumericScale, RingsTheFirstTickWithinHalfAStep) {
    const TSkala scale{0, 40, 5};
    const TSkala average{10, 210, 5};
    struct Case {
        const TSkala& scale;
        int score;
        Strings ringed;
    };
    // {0,40,5} has ticks 0..40 in steps of 10. Score 15 is 5 from both 10 and 20, and the first
    // tick wins, so 10 is ringed. Score 17 is 7 from 10 but 3 from 20, so 20 is ringed. Score 45
    // is within 5 of 40, but 46 is 6 from it and rings nothing. {10,210,5} has ticks 10, 60, 110,
    // 160 and 210: score 120 rings 110, while 140 is 30 from 110 and 20 from 160, so it rings 160.
    const Case cases[] = {{scale, 15, {"10"}},     {scale, 17, {"20"}},  {scale, 45, {"40"}},
                          {scale, 46, {}},         {scale, -5, {"0"}},   {average, 120, {"110"}},
                          {average, 140, {"160"}}, {average, 10, {"10"}}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaleRings(c.scale, c.score), c.ringed) << "score " << c.score;

    // With score 0, the only texts drawn are the five tick labels, in ascending order.
    RecordingCanvas canvas;
    DrawNumericScale(canvas, scale, 100, 500, 900, 0);
    Strings labels;
    for (const auto& t : canvas.Texts())
        labels.push_back(t.text);
    EXPECT_EQ(labels, (Strings{"0", "10", "20", "30", "40"}));
}

// Tick counts of -1, 0 and 1 must leave the canvas untouched and return neither mark.
TEST(NumericScale, FewerThanTwoTicksDrawNothing) {
    for (std::int16_t ticks : {-1, 0, 1}) {
        RecordingCanvas canvas;
        const ScaleMarks marks = DrawNumericScale(canvas, TSkala{10, 50, ticks}, 0, 0, 900, 10);
        EXPECT_TRUE(canvas.calls.empty()) << ticks;
        EXPECT_FALSE(marks.top || marks.bottom);
    }
}

// Marks for A and C but not B ring exactly those two letters. A single horizontal line joins the
// rings. The top mark returns A's centre and the bottom mark returns C's.
TEST(ScaleABC, RingsTheMarkedLettersAndJoinsThem) {
    RecordingCanvas canvas;
    const ScaleMarks marks = DrawScaleABC(canvas, TSkalaABC{true, false, true}, 0, 100, 800);
    EXPECT_EQ(RingedTexts(canvas), (Strings{"A", "C"}));
    ASSERT_EQ(canvas.Count(Op::Line), 1); // the join from A's ring to C's
    const auto join = canvas.Calls(Op::Line)[0];
    EXPECT_EQ(join.points[0].y, join.points[1].y);
    ASSERT_TRUE(marks.top && marks.bottom);
    EXPECT_EQ(marks.top->x, 200);    // A's centre
    EXPECT_EQ(marks.bottom->x, 600); // C's centre

    // With nothing marked, the three letters are still printed, but there are no rings and no top
    // mark.
    RecordingCanvas none;
    EXPECT_FALSE(DrawScaleABC(none, TSkalaABC{}, 0, 100, 800).top);
    EXPECT_EQ(none.Count(Op::Ellipse), 0);
    EXPECT_EQ(none.Count(Op::Text), 3);
}

// These four calls pin which tick each index value rings. An index of 40 rings no tick at all.
TEST(CharakterIndexChart, RingsTheIndexTicksAndTheDominantCounters) {
    EXPECT_EQ(RingedIndexTicks(4), (std::vector<int>{5}));
    EXPECT_EQ(RingedIndexTicks(40), (std::vector<int>{}));
    EXPECT_EQ(RingedIndexTicks(-30), (std::vector<int>{-30}));
    EXPECT_EQ(RingedIndexTicks(13), (std::vector<int>{15}));

    // Dividing by ten turns 95 and 99 into 9 each, so K1 and K2 tie on the dominant value 9 and
    // both are ringed.
    TKategorien totals;
    const int values[4] = {95, 99, 40, 12};
    for (int j = 0; j < 4; ++j)
        totals.Counter[j] = static_cast<std::int16_t>(values[j]);
    const CharakterIndex ci = ComputeCharakterIndex(totals);
    EXPECT_EQ(ci.dominantValue, 9);
    EXPECT_EQ(RingedCounters(ci), (std::vector<int>{1, 2}));

    RecordingCanvas canvas;
    int y = 300;
    DrawIndexChart(canvas, ci, BandFrame{100, 2100}, y);
    // The ringed texts are both tied counters' labels and the index tick -5, which the index of -6
    // rings.
    EXPECT_EQ(RingedTexts(canvas), (Strings{"K1", "K2", "-5"})); // index 1 − 22/3 = −6
    // `y` is passed by reference, and the chart moves it below what it drew.
    EXPECT_GT(y, 300);
    EXPECT_TRUE(canvas.FindText("Entfaltete Persönlichkeit"));
    // The lines under the counters, spelt as written German spells them.
    for (const char* line : {"Selbstbezogenheit, Bedürfnis nach", "Unfähigkeit zu warten",
                             "Fähigkeit zur realistischen Selbst-"})
        EXPECT_TRUE(canvas.FindText(line)) << line;
}

// Add(3, 1) puts 3 in counter 1 and Add(7, 3) puts 7 in counter 3. Only the larger one, K3, is
// ringed, and the row label appears exactly twice.
TEST(CounterRow, RingsTheDominantCounterAndPrintsTheLabelTwice) {
    TKategorien counters;
    counters.Add(3, 1);
    counters.Add(7, 3);
    RecordingCanvas canvas;
    DrawCounterRow(canvas, counters, BandFrame{0, 2100}, 100, "Durchschnittswert");
    EXPECT_EQ(RingedTexts(canvas), (Strings{"K3"}));
    int labels = 0;
    for (const auto& t : canvas.Texts())
        labels += t.text == "Durchschnittswert";
    EXPECT_EQ(labels, 2);
}

// An empty list yields no entry. With nothing selected, the last index is chosen (2 here).
// Otherwise the first selected index wins, even when later entries are selected too.
TEST(ChosenDoneEntry, FirstSelectedElseLastAndNothingForAnEmptyList) {
    EXPECT_FALSE(ChosenDoneEntry({}));
    EXPECT_EQ(ChosenDoneEntry({false, false, false}), 2u);
    EXPECT_EQ(ChosenDoneEntry({false, true, true}), 1u);
}

// Each test gets a fresh fixture with its own settings, canvas and person.
struct EvaluationPrintouts : PsychoFixture {
    core::Settings settings;
    RecordingCanvas canvas;
    persons::TPerson person{"Anna", "Berg", 30000.0, "ABE", 2};

    // Looks `path` up in the catalogue, creates the test of that class, and loads it from the
    // catalogue's folder and base name. It then gives each question, in order, the answer index
    // from `answers`. at() throws if `answers` is shorter than the question count.
    std::unique_ptr<TQATest> Answered(const std::string& path, const std::vector<int>& answers) {
        const auto place = FindCatalogueTest(path);
        auto test = CreateTest(place->test->testClass);
        test->Load(context, place->test->folder, place->test->base);
        for (int i = 0; i < test->Count(); ++i)
            test->SetAnswer(test->Question(i), static_cast<std::size_t>(answers.at(i)));
        return test;
    }
};

// When every part flag is false, neither printout issues a single canvas call.
TEST_F(EvaluationPrintouts, NoChosenPartPrintsNothing) {
    auto test = Answered("dat/psycho/rational/rationa1", {0, 1, 2});
    printing::PrintJob job(canvas, settings, services);
    PrintTestEvaluation(job, services, context, *test, person, {false, false, false});
    PrintGroupProfile(job, services, context, "Sicherheit und Angst", {test.get()}, person,
                      {false, false, false});
    EXPECT_TRUE(canvas.calls.empty());
}

// The settings' titelblatt is switched off before the job is created.
TEST_F(EvaluationPrintouts, TestEvaluationHasHeadingBandsTableAndTexts) {
    settings.einstellungen.titelblatt = false;
    auto test = Answered("dat/psycho/rational/rationa1", {0, 1, 2});
    printing::PrintJob job(canvas, settings, services);
    PrintTestEvaluation(job, services, context, *test, person, {true, true, true});
    EXPECT_TRUE(canvas.FindText(test->Title() + " für Anna Berg"));
    // Gelassenheit (questions 1 and 3: 10 + 50 = 60) is in the total and labelled by its
    // name, Ausdauer by its print label; both sides of each band, then the table.
    EXPECT_TRUE(canvas.FindText("Gelassenheit"));
    EXPECT_TRUE(canvas.FindText("unruhig"));
    EXPECT_TRUE(canvas.FindText("60"));
    // The last progress fraction reported must equal 0.9 exactly.
    EXPECT_EQ(services.progress.fractions.back(), 0.9);
    EXPECT_GE(canvas.Count(Op::Ellipse), 1);
}

// One answered category test serves as both the single done test and, twice over, the profile's
// group.
TEST_F(EvaluationPrintouts, SingleDoneTestAndGroupProfile) {
    settings.einstellungen.titelblatt = false;
    auto category = Answered("dat/psycho/sichanst/abhangig/abhangig", {0, 2, 0, 0, 2, 0});
    {
        printing::PrintJob job(canvas, settings, services);
        PrintSingleDoneTest(job, services, context, *category, person);
        EXPECT_TRUE(canvas.FindText("Einzeltestauswertung für Anna Berg"));
        EXPECT_TRUE(canvas.FindText("Umgang mit Neuem"));
    }
    RecordingCanvas profile;
    printing::PrintJob job(profile, settings, services);
    PrintGroupProfile(job, services, context, "Sicherheit und Angst",
                      {category.get(), category.get()}, person, {true, false, true});
    EXPECT_TRUE(profile.FindText("Sicherheit und Angst Profil für Anna Berg"));
    EXPECT_TRUE(profile.FindText("Durchschnittswert"));
    EXPECT_TRUE(profile.FindText("zurückhaltend"));
    EXPECT_EQ(profile.pageNumber(), 2); // the text of the dominant counter on its own page

    // Texts alone: no graphic and no page break before the text.
    RecordingCanvas texts;
    printing::PrintJob textsJob(texts, settings, services);
    PrintGroupProfile(textsJob, services, context, "Sicherheit und Angst", {category.get()}, person,
                      {false, false, true});
    EXPECT_EQ(texts.pageNumber(), 1);
    EXPECT_FALSE(texts.FindText("Durchschnittswert"));
    EXPECT_EQ(texts.Count(Op::Ellipse), 0);
    EXPECT_GT(texts.Count(Op::Text), 3);
}
