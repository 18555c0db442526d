/*
 * Tests the evaluation rules: scores pick texts through inclusive ranges, scores are compared as
 * unsigned 16-bit numbers, counters collect low eight bits, numeric scales mark one tick, and
 * totals yield the Charakter-Index. Texts installed under dat/psycho/x/sie/ are found through a
 * range list whose Folder is dat/psycho/x/. The worked cases show each line end of a text doubled
 * to "\r\n\r\n" and every module closed with one more "\r\n". Missing texts are reported through
 * the fake dialogs, which later assertions count.
 */
#include "psychology/Evaluation.h"

#include "PsychoFixture.h"
#include "psychology/CharakterIndex.h"

#include <gmock/gmock.h>

using namespace psychology;
using ::testing::ElementsAre;

namespace {

// Bounds are cast to 16 bits, so a value outside that range wraps instead of being rejected.
TBerechnung Range(const char* file, int von, int bis) {
    TBerechnung r;
    r.FileName = file;
    r.Von.Value = static_cast<std::int16_t>(von);
    r.Bis.Value = static_cast<std::int16_t>(bis);
    return r;
}

TBewertung Score(int v) {
    return TBewertung{static_cast<std::int16_t>(v)};
}

} // namespace

TEST_F(PsychoFixture, RangesContainingTheScoreComposeTheirTextsInOrder) {
    install("psycho/x/sie/a.txt", "Text A.\n");
    install("psycho/x/sie/b.txt", "Text B.\n");
    install("psycho/x/sie/c.txt", "Text C.\n");
    TBerechnungListe ranges;
    ranges.Folder = dir.file("dat/psycho/x/");
    ranges.Items = {Range("a.txt", 0, 10), Range("b.txt", 10, 20), Range("c.txt", 30, 40)};

    // Score 10 lies in both [0,10] and [10,20], so both bounds are inclusive and the texts follow
    // the list's order. "Text A.\n" becomes "Text A.\r\n\r\n" plus the module's closing "\r\n".
    ComposedText text = ranges.ComposeText(Score(10), context);
    EXPECT_THAT(text.Files, ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(text.Text, "Text A.\r\n\r\n\r\nText B.\r\n\r\n\r\n");
    // Score 25 falls in the gap between 20 and 30, so no text is chosen.
    EXPECT_EQ(ranges.ComposeText(Score(25), context).Text, "");
    EXPECT_THAT(ranges.ComposeText(Score(40), context).Files, ElementsAre("c.txt"));
    EXPECT_TRUE(TBerechnungListe{}.ComposeText(Score(0), context).Files.empty());

    // A missing text is reported and adds only the line end that ends every module.
    ranges.Items = {Range("fehlt.txt", 0, 10)};
    EXPECT_EQ(ranges.ComposeText(Score(5), context).Text, "\r\n");
    // Exactly one dialog is shown, and it names the missing file.
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_THAT(services.dialogs.shown[0].text, ::testing::HasSubstr("fehlt.txt"));
}

// A tie shows several texts one after another; the help sentence that closes each of them in
// the tests on mood, crisis and safety must then stand once, after the last.
TEST_F(PsychoFixture, TextsShownTogetherKeepASharedClosingOnlyAtTheEnd) {
    const std::string help = "Hilfe gibt es unter 0800 111 0 111.";
    install("psycho/x/sie/a.txt", "Text A.\n" + help + "\n");
    install("psycho/x/sie/b.txt", "Text B.\nAnders.\n" + help + "\n");
    install("psycho/x/sie/c.txt", "Text C.\n" + help + "\n");
    install("psycho/x/sie/d.txt", "Text D.\nEigener Schluss.\n");
    install("psycho/x/sie/e.txt", help + "\n");
    TBerechnungListe ranges;
    ranges.Folder = dir.file("dat/psycho/x/");
    ranges.Items = {Range("a.txt", 0, 10), Range("b.txt", 0, 10), Range("c.txt", 0, 20),
                    Range("d.txt", 20, 30), Range("e.txt", 30, 30)};

    // Score 5 matches a, b and c. The shared help line is dropped from a and b and kept only at
    // the end of c. b's own second line "Anders." stays.
    const ComposedText three = ranges.ComposeText(Score(5), context);
    EXPECT_THAT(three.Files, ElementsAre("a.txt", "b.txt", "c.txt"));
    EXPECT_EQ(three.Text, "Text A.\r\n\r\n\r\nText B.\r\n\r\nAnders.\r\n\r\n\r\nText C.\r\n\r\n" +
                              help + "\r\n\r\n\r\n");

    // Different closings stay; so does a text that is nothing but the shared sentence.
    EXPECT_EQ(ranges.ComposeText(Score(20), context).Text,
              "Text C.\r\n\r\n" + help + "\r\n\r\n\r\nText D.\r\n\r\nEigener Schluss.\r\n\r\n\r\n");
    // e, which holds nothing but the help line, stays whole even though c, ending the same way,
    // follows it.
    ranges.Items = {Range("e.txt", 0, 10), Range("c.txt", 0, 10)};
    EXPECT_EQ(ranges.ComposeText(Score(5), context).Text,
              help + "\r\n\r\n\r\nText C.\r\n\r\n" + help + "\r\n\r\n\r\n");
}

TEST(Evaluation, ScoresAreComparedAsUnsignedNumbers) {
    // Both bounds count as inside the range.
    EXPECT_TRUE(Range("", 10, 20).Contains(Score(10)));
    EXPECT_TRUE(Range("", 10, 20).Contains(Score(20)));
    // A range whose lower bound exceeds its upper one contains nothing.
    EXPECT_FALSE(Range("", 5, 3).Contains(Score(4)));
    EXPECT_FALSE(Range("", -5, 5).Contains(Score(0))); // −5 is 65531
    EXPECT_FALSE(Range("", 0, 100).Contains(Score(-1)));
    // 40000 − 65536 is stored as -25536, which is 40000 unsigned. -1 is 65535 and -2 is 65534, so
    // the score lies inside.
    EXPECT_TRUE(Range("", 40000 - 65536, -1).Contains(Score(-2)));

    // 32767 plus 1 wraps to -32768 instead of saturating.
    TBewertung sum{32767};
    sum.Add(1);
    EXPECT_EQ(sum.Value, -32768);
}

// 300 adds its low eight bits, 44. Counter numbers are 1-based, so counters 2 and 4 fill array
// slots 1 and 3. Numbers 0 and 5 change nothing, and Get(5) returns 0.
TEST(Evaluation, CountersAddTheLowEightBitsAndTheLowestCounterWinsTies) {
    TKategorien k;
    k.Add(300, 2);
    k.Add(300, 4);
    k.Add(7, 0);
    k.Add(7, 5);
    EXPECT_THAT(k.Counter, ElementsAre(0, 44, 0, 44));
    EXPECT_EQ(k.Get(2), 44);
    EXPECT_EQ(k.Get(5), 0);

    const struct {
        std::int16_t c[4];
        int dominant;
    } cases[] = {{{5, 9, 9, 2}, 2}, {{0, 0, 0, 0}, 1}, {{1, 2, 3, 4}, 4}, {{95, 99, 40, 12}, 2}};
    for (const auto& c : cases) {
        TKategorien t;
        std::copy(std::begin(c.c), std::end(c.c), t.Counter);
        EXPECT_EQ(t.Dominant(), c.dominant);
    }
}

// On the ticks 0, 10, 20, 30 and 40, -5 is within half a step of 0 but -6 is not. Score 25 lies
// exactly between 20 and 30, and the earlier tick is taken.
TEST(Evaluation, NumericScaleRingsTheFirstTickWithinHalfAStep) {
    TSkala scale{0, 40, 5}; // ticks 0, 10, 20, 30, 40
    const struct {
        int score;
        std::optional<int> tick;
    } cases[] = {{15, 10}, {17, 20},           {45, 40}, {46, std::nullopt},
                 {-5, 0},  {-6, std::nullopt}, {0, 0},   {25, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(scale.MarkedTick(c.score), c.tick) << c.score;
    // No ticks marks nothing. A single tick at 7 still marks 7. On {10,210,5}, 85 is 25 from both
    // 60 and 110, and 60 comes first.
    EXPECT_EQ((TSkala{0, 40, 0}).MarkedTick(0), std::nullopt);
    EXPECT_EQ((TSkala{7, 40, 1}).MarkedTick(7), 7);
    EXPECT_EQ((TSkala{10, 210, 5}).MarkedTick(85), 60);
}

TEST(CharakterIndex, FollowsTheTotalsOfTheFourCounters) {
    TKategorien totals;
    std::int16_t values[4] = {123, 57, 80, 215};
    std::copy(values, values + 4, totals.Counter);
    const CharakterIndex ci = ComputeCharakterIndex(totals);
    // Each k is its total divided by ten with truncation: 123 becomes 12, 57 becomes 5, 80 becomes
    // 8 and 215 becomes 21. The dominant value is the largest k.
    EXPECT_THAT(ci.k, ElementsAre(12, 5, 8, 21));
    EXPECT_EQ(ci.index, 13); // 21 − 25 / 3
    EXPECT_EQ(ci.dominantValue, 21);
    EXPECT_EQ(ci.IndexTextFile(), "pq11_30.txt");
    EXPECT_THAT(ci.TextFiles(), ElementsAre("kategor1.txt", "kategor2.txt", "kategor3.txt",
                                            "kategor4.txt", "pq11_30.txt"));

    const struct {
        std::int16_t t[4];
        int index;
        const char* file;
    } cases[] = {{{0, 0, 0, 100}, 10, "pq10_10.txt"},  {{0, 0, 0, 110}, 11, "pq11_30.txt"},
                 {{300, 0, 0, 0}, -10, "pq10_10.txt"}, {{330, 0, 0, 0}, -11, "pq30_11.txt"},
                 {{-25, 0, 0, 0}, 0, "pq10_10.txt"},   {{95, 99, 40, 12}, -6, "pq10_10.txt"}};
    for (const auto& c : cases) {
        TKategorien t;
        std::copy(std::begin(c.t), std::end(c.t), t.Counter);
        const CharakterIndex i = ComputeCharakterIndex(t);
        EXPECT_EQ(i.index, c.index);
        EXPECT_EQ(i.IndexTextFile(), c.file);
    }
    TKategorien t;
    std::int16_t v2[4] = {95, 99, 40, 12};
    std::copy(v2, v2 + 4, t.Counter);
    EXPECT_EQ(ComputeCharakterIndex(t).dominantValue, 9);
}

// The four category texts come first, then the index text; -13 selects pq30_11. No dialog is
// shown, so all five files exist in the fixtures.
TEST_F(PsychoFixture, CharakterIndexTextsAreTheFourCategoriesAndTheIndexText) {
    TKategorien totals;
    totals.Counter[0] = 400; // index 0 − 40 / 3 = −13
    const ComposedText text = ComposeCharakterIndexTexts(ComputeCharakterIndex(totals), context);
    EXPECT_THAT(text.Files, ElementsAre("kategor1.txt", "kategor2.txt", "kategor3.txt",
                                        "kategor4.txt", "pq30_11.txt"));
    EXPECT_THAT(text.Text, ::testing::StartsWith("\x02\x15Kategorie 1\x02\x15\r\n\r\n"));
    EXPECT_THAT(text.Text, ::testing::EndsWith("\r\nIhre Persönlichkeit hat noch viel Raum zur "
                                               "Entfaltung.\r\n\r\n\r\n"));
    EXPECT_TRUE(services.dialogs.shown.empty());
}
