// The rhythm harmony of a group: pairs and averages, the bar charts with the member under
// the mouse, and the printout's questions, layout, pages and progress.

#include "biorhythm/GroupHarmony.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/GroupBars.h"
#include "biorhythm/GroupHarmonyReport.h"
#include "persons/TPerson.h"
#include "platform/Contrast.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// Member k is born at noon (+0.5) on day 1 + k % 27 of month 1 + k % 12, so the first twelve
// members get different birth dates; the last name and short name carry k, so printed names tell
// members apart.
persons::TPerson Member(int k, std::uint8_t sex = persons::SexMale, int year = 1970) {
    return persons::TPerson("Vorname", "Nummer" + std::to_string(k),
                            platform::datetime::encodeDate(year, 1 + k % 12, 1 + k % 27) + 0.5,
                            "M" + std::to_string(k), sex);
}

// Owns the persons and lends ComputeGroupHarmony and PrintGroupHarmony pointers into them.
struct Group {
    std::vector<persons::TPerson> people;
    std::vector<const persons::TPerson*> members;
    explicit Group(int n) {
        // Odd k gives a woman and even k a man, so in a group of three only member 1 is female.
        for (int k = 0; k < n; ++k)
            people.push_back(Member(k, k % 2 ? persons::SexFemale : persons::SexMale));
        // The pointers are taken only after every push_back, because a growing vector may move its
        // elements; a member later replaced by assignment, as in the title page test, keeps its
        // pointer.
        for (const persons::TPerson& p : people)
            members.push_back(&p);
    }
};

} // namespace

// With two members the single pair (0, 1) is the whole group, so each cycle average must equal
// that pair's CycleHarmony, and the fifth average must equal the pair's mean, which is
// OverallHarmony.
TEST(GroupHarmony, APairOfTwoIsTheGroupAndItsAveragesEqualThePair) {
    const Group group(2);
    const biorhythm::GroupHarmony harmony = biorhythm::ComputeGroupHarmony(group.members);
    ASSERT_EQ(harmony.pairs.size(), 1u);
    EXPECT_EQ(harmony.pairs[0].first, 0);
    EXPECT_EQ(harmony.pairs[0].second, 1);
    ASSERT_TRUE(harmony.averages);
    for (int curve = 1; curve <= biorhythm::CycleCount; ++curve) {
        const double pair = biorhythm::CycleHarmony(curve, group.people[0], group.people[1]);
        EXPECT_DOUBLE_EQ(harmony.pairs[0].cycles[curve - 1], pair);
        EXPECT_DOUBLE_EQ((*harmony.averages)[curve - 1], pair);
    }
    EXPECT_DOUBLE_EQ((*harmony.averages)[4], harmony.pairs[0].mean);
    EXPECT_DOUBLE_EQ(harmony.pairs[0].mean,
                     biorhythm::OverallHarmony(group.people[0], group.people[1]));
}

// Four members give 4 · 3 / 2 = 6 pairs and eight give 8 · 7 / 2 = 28, listed with the lower index
// first in lexicographic order.
TEST(GroupHarmony, AveragesRunOverAllPairsAndDoNotGrowWhenComputedAgain) {
    const Group group(4);
    const biorhythm::GroupHarmony first = biorhythm::ComputeGroupHarmony(group.members);
    ASSERT_EQ(first.pairs.size(), 6u);
    EXPECT_EQ(biorhythm::PairCount(4), 6);
    EXPECT_EQ(biorhythm::PairCount(8), 28);
    const std::vector<std::pair<int, int>> order = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    double sum = 0;
    double total = 0;
    for (std::size_t p = 0; p < order.size(); ++p) {
        EXPECT_EQ(first.pairs[p].first, order[p].first);
        EXPECT_EQ(first.pairs[p].second, order[p].second);
        // Index 1 is the second cycle; its group average is the plain mean over the six pairs.
        sum += first.pairs[p].cycles[1];
        for (double value : first.pairs[p].cycles)
            total += value;
    }
    EXPECT_DOUBLE_EQ((*first.averages)[1], sum / 6);
    // The fifth average is the mean of all 6 × 4 = 24 cycle values, so each pair must carry four
    // cycle values for this to hold.
    EXPECT_DOUBLE_EQ((*first.averages)[4], total / 24);
    // A second computation over the same members must give the same averages, not sums carried
    // over from the first run.
    const biorhythm::GroupHarmony again = biorhythm::ComputeGroupHarmony(group.members);
    EXPECT_EQ(*again.averages, *first.averages);
}

// One member forms no pair, so there is nothing to average and the average text is a dash.
TEST(GroupHarmony, ASingleMemberHasNoPairAndDashesForTheAverages) {
    const Group group(1);
    const biorhythm::GroupHarmony harmony = biorhythm::ComputeGroupHarmony(group.members);
    EXPECT_TRUE(harmony.pairs.empty());
    EXPECT_FALSE(harmony.averages);
    EXPECT_EQ(biorhythm::GroupAverageText(harmony.averages, 5), "–");
    // The window's decimal comma; the tool asks for its point.
    EXPECT_EQ(biorhythm::GroupCellText(85.25), "  85,3");
    EXPECT_EQ(biorhythm::GroupCellText(85.25, '.'), "  85.3");
    // The second argument counts averages from 1: 5 is the overall value, 100 shown as " 100,0%",
    // and 1 is the first cycle, 12.345 rounded to one decimal; both fill six characters before the
    // percent sign.
    EXPECT_EQ(biorhythm::GroupAverageText(biorhythm::GroupAverages{12.345, 0, 0, 0, 100}, 5),
              " 100,0%");
    EXPECT_EQ(biorhythm::GroupAverageText(biorhythm::GroupAverages{12.345, 0, 0, 0, 100}, 1),
              "  12,3%");
}

// A member's hit zone is its bar plus the 2-pixel gap after it, 25 pixels for 10 members: member =
// (x - 18) / 25 for x from 18 to 18 + 10 × 25 - 1 = 267, so 42 still belongs to member 0 and 43 to
// member 1.
TEST(GroupBars, TheMemberUnderTheMouseExistsOnlyOverTheBars) {
    // 275 pixels and 10 members: bars of (275 - 20 - 16) / 10 = 23 pixels, 2 apart, from 18.
    EXPECT_EQ(biorhythm::GroupBarWidth(275, 10), 23);
    // With 3 members: (275 - 2 × 3 - 16) / 3 = 253 / 3, truncated to 84.
    EXPECT_EQ(biorhythm::GroupBarWidth(275, 3), 84);
    const struct {
        int x, shown, member;
    } cases[] = {{0, 10, -1},   {17, 10, -1},  {18, 10, 0}, {42, 10, 0}, {43, 10, 1}, {267, 10, 9},
                 {268, 10, -1}, {274, 10, -1}, {18, 3, 0},  {274, 3, 2}, {276, 3, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(biorhythm::GroupBarMemberAt(c.x, 275, c.shown), c.member) << c.x;
}

TEST(GroupBars, BarsStartAtTheMiddleInTheMemberColoursWithTheirValues) {
    RecordingCanvas canvas(96, 275, 145);
    biorhythm::GroupBarChart(canvas, 275, 145, {100, 0, -50}, {240, 240, 240});
    std::vector<RecordingCanvas::Call> bars;
    for (const auto& call : canvas.calls)
        if (call.op == Op::Rectangle && call.brush.color != platform::Color{240, 240, 240})
            bars.push_back(call);
    ASSERT_EQ(bars.size(), 3u);
    // w = (275 - 6 - 16) / 3 = 84; middle 72; (72 - 15) / 100 pixels per percent.
    EXPECT_EQ(bars[0].rect, (platform::Rect{18, 15, 102, 72}));
    EXPECT_EQ(bars[1].rect, (platform::Rect{104, 72, 188, 73})) << "a zero bar is one pixel high";
    // Each bar starts 86 pixels after the previous one, 84 wide plus a 2-pixel gap; -50 reaches 72
    // + 50 × 0.57 = 100.5, drawn to 100.
    EXPECT_EQ(bars[2].rect, (platform::Rect{190, 72, 274, 100}));
    EXPECT_EQ(bars[0].brush.color, biorhythm::GroupMemberColors[0]);
    EXPECT_EQ(bars[2].brush.color, biorhythm::GroupMemberColors[2]);
    auto value = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                              [](const auto& c) { return c.op == Op::Text && c.text == "100"; });
    ASSERT_NE(value, canvas.calls.end());
    // A positive value sits 13 pixels above its bar's top, here 15 - 13 = 2.
    EXPECT_EQ(value->y, 15 - 13);
    // The value in a shade of the member's colour that reads on the face.
    EXPECT_EQ(value->color,
              platform::ReadableInk(biorhythm::GroupMemberColors[0], {240, 240, 240}));
    EXPECT_NE(value->color, biorhythm::GroupMemberColors[0]) << "cyan alone hardly shows";
    value = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                         [](const auto& c) { return c.op == Op::Text && c.text == "-50"; });
    ASSERT_NE(value, canvas.calls.end());
    // A negative value sits 2 pixels below its bar's bottom.
    EXPECT_EQ(value->y, 100 + 2);
}

// Shared set-up for the printout tests: fake services rooted at the program directory, default
// settings, a recording canvas, the Sie text folder and a fixed print date.
class GroupPrint : public ::testing::Test {
protected:
    fakes::Services services{KD_PROGRAM_DIR};
    core::Settings settings;
    RecordingCanvas canvas;
    const biorhythm::BioTextFolder folder = biorhythm::BioTextFolder::Of(KD_PROGRAM_DIR, "/sie");
    const double date = platform::datetime::encodeDate(2026, 12, 12);

    std::vector<std::string> Questions() const {
        std::vector<std::string> texts;
        for (const auto& shown : services.dialogs.shown)
            texts.push_back(shown.text);
        return texts;
    }
    // True if any text call on the canvas, on any page, equals text exactly.
    bool Printed(const std::string& text) const {
        return std::any_of(canvas.calls.begin(), canvas.calls.end(),
                           [&](const auto& c) { return c.op == Op::Text && c.text == text; });
    }
};

// With the rhythm-harmony setting on, eight members mean 28 pairs, so a question comes before
// anything is drawn; the scripted answer 1 keeps the print but leaves out the pair texts.
TEST_F(GroupPrint, EightMembersWithPairTextsAskAbout28PairsBeforeAnyPage) {
    settings.numerologie.rhythmenharmonie = true;
    printing::PrintJob job(canvas, settings, services);
    services.dialogs.answers = {1};
    auto choices = biorhythm::AskGroupHarmonyPrintQuestions(job, 8, services.dialogs);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0], "Sie haben 8 Personen in Ihrer Gruppe.\r\nDas ergibt 28 "
                              "Rhythmenharmonie für Partner!\r\nWollen Sie alle "
                              "Rhythmenharmonien trotzdem ausdrucken?");
    EXPECT_TRUE(choices.print);
    EXPECT_FALSE(choices.pairTexts);
    EXPECT_TRUE(canvas.calls.empty());

    // Seven members print their texts without a question; the setting off asks nothing.
    services.dialogs.shown.clear();
    EXPECT_TRUE(biorhythm::AskGroupHarmonyPrintQuestions(job, 7, services.dialogs).pairTexts);
    settings.numerologie.rhythmenharmonie = false;
    printing::PrintJob plain(canvas, settings, services);
    // With the setting off, pair texts are dropped without asking, even for eight members.
    EXPECT_FALSE(biorhythm::AskGroupHarmonyPrintQuestions(plain, 8, services.dialogs).pairTexts);
    EXPECT_TRUE(Questions().empty());
}

// Eighteen members at the fixture canvas's resolution bring a low-resolution warning first;
// answering 1 cancels the print, and PrintGroupHarmony with that choice draws nothing.
TEST_F(GroupPrint, ALargeGroupOnALowResolutionAsksFirstAndNoPrintsNothing) {
    const Group group(18);
    printing::PrintJob job(canvas, settings, services);
    services.dialogs.answers = {1};
    const auto choices = biorhythm::AskGroupHarmonyPrintQuestions(job, 18, services.dialogs);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_NE(Questions()[0].find("niedrige Druckerauflösung"), std::string::npos);
    EXPECT_FALSE(choices.print);
    biorhythm::PrintGroupHarmony(job, group.members, date, choices, services, folder);
    EXPECT_TRUE(canvas.calls.empty());

    // 17 members, or a finer printer, ask nothing.
    services.dialogs.shown.clear();
    EXPECT_TRUE(biorhythm::AskGroupHarmonyPrintQuestions(job, 17, services.dialogs).print);
    // A 600 dpi canvas of 4800 × 6800 is fine enough that even 25 members ask nothing.
    RecordingCanvas fine(600, 4800, 6800);
    printing::PrintJob fineJob(fine, settings, services);
    EXPECT_TRUE(biorhythm::AskGroupHarmonyPrintQuestions(fineJob, 25, services.dialogs).print);
    EXPECT_TRUE(Questions().empty());
}

// On a 300 dpi landscape page of 3400 × 2400, block unit, height and font shrink as the group
// grows: 8 points for 5 members, 6 for 11, 1 for 25.
TEST_F(GroupPrint, BlockSizesFollowTheGroupSize) {
    RecordingCanvas landscape(300, 3400, 2400);
    printing::PrintJob job(landscape, settings, services);
    const biorhythm::PairBlockLayout small = biorhythm::PairBlockLayoutFor(job, 5, 300);
    EXPECT_EQ(small.unit, 140);
    EXPECT_EQ(small.height, 70);
    EXPECT_EQ(small.points, 8);
    const biorhythm::PairBlockLayout eleven = biorhythm::PairBlockLayoutFor(job, 11, 300);
    EXPECT_EQ(eleven.points, 6);
    // Eleven members make 55 pairs; ten blocks of 4 units plus one height each must fit between
    // the side margins.
    EXPECT_LE((4 * eleven.unit + eleven.height) * 10, 3400 - job.LeftMargin() - job.RightMargin());
    // Stacked from y = 300, 6 × 10 block heights must end above the bottom margin.
    EXPECT_LE(300 + 6 * 10 * eleven.height, 2400 - job.BottomMargin());
    EXPECT_EQ(biorhythm::PairBlockLayoutFor(job, 25, 300).points, 1);
}

TEST_F(GroupPrint, TitlePageWithoutFooterLandscapeOverviewAndOrientationBack) {
    Group group(3);
    // Born after the clock's today: no bio day yet, and no box in the middle of the print.
    group.people[2] = Member(2, persons::SexFemale, 2030);
    settings.einstellungen.titelblatt = true;
    printing::PrintJob job(canvas, settings, services);
    // With default choices the run prints the title page and the overview, asks nothing, and
    // leaves the job in portrait.
    biorhythm::PrintGroupHarmony(job, group.members, date, {}, services, folder);

    EXPECT_TRUE(services.dialogs.shown.empty());
    EXPECT_FALSE(canvas.landscape());
    EXPECT_EQ(canvas.pageNumber(), 2);
    EXPECT_TRUE(Printed("Biodurchschnitt"));
    EXPECT_TRUE(Printed("–")) << "the bio day of the member not yet born";
    EXPECT_TRUE(Printed("Gruppendurchschnitt"));
    EXPECT_TRUE(Printed("DS"));
    // One footer only, on the overview, numbered 1.
    int footers = 0;
    // The title page carries no footer; the only footer is on the overview, whose page number
    // reads 1, so the title page is not counted.
    for (const auto& c : canvas.calls)
        if (c.op == Op::Text && c.text.rfind("KALIDORA 98  ", 0) == 0) {
            ++footers;
            EXPECT_EQ(c.page, 2);
        }
    EXPECT_EQ(footers, 1);
    EXPECT_TRUE(std::any_of(canvas.calls.begin(), canvas.calls.end(), [](const auto& c) {
        return c.op == Op::Text && c.page == 2 && c.text == "1";
    }));
    for (double fraction : services.progress.fractions)
        EXPECT_LE(fraction, 1.0);
}

// With both choices set and title page and introduction off, each of the three pairs adds a
// portrait page after the overview.
TEST_F(GroupPrint, PairTextsFollowInPortraitNumberedFromTwoWithTheWomanFirst) {
    const Group group(3);
    settings.einstellungen.titelblatt = false;
    settings.einstellungen.einleitung = false;
    printing::PrintJob job(canvas, settings, services);
    biorhythm::PrintGroupHarmony(job, group.members, date, {true, true}, services, folder);
    EXPECT_EQ(canvas.pageNumber(), 4) << "the overview and one page per pair";
    // Member 1 is a woman: she comes first in both of her pairs.
    EXPECT_TRUE(Printed("Rhythmenharmonie für Vorname Nummer1 und Vorname Nummer0"));
    EXPECT_TRUE(Printed("Rhythmenharmonie für Vorname Nummer2 und Vorname Nummer0"));
    EXPECT_TRUE(Printed("Rhythmenharmonie für Vorname Nummer1 und Vorname Nummer2"));
    // Each harmony text carries the pair's value beside its title.
    int values = 0;
    // A harmony value is a text that ends in " %" and contains a decimal comma.
    for (const auto& c : canvas.Texts())
        values += c.text.ends_with(" %") && c.text.find(',') != std::string::npos;
    EXPECT_EQ(values, 3 * 4) << "four cycles for each of the three pairs";
    EXPECT_FALSE(canvas.landscape());
    for (double fraction : services.progress.fractions)
        EXPECT_LE(fraction, 1.0);
    // The last progress report is exactly 1, marking the print as complete.
    EXPECT_DOUBLE_EQ(services.progress.fractions.back(), 1.0);
}

// Eleven members give PairCount(11) = 55 pairs, each a block labelled DS in 6 point, all on one
// page since no title page is printed.
TEST_F(GroupPrint, ElevenMembersPrintTheirBlocksInSixPoint) {
    const Group group(11);
    settings.einstellungen.titelblatt = false;
    printing::PrintJob job(canvas, settings, services);
    biorhythm::PrintGroupHarmony(job, group.members, date, {}, services, folder);
    int blocks = 0;
    for (const auto& c : canvas.calls)
        if (c.op == Op::Text && c.text == "DS" && c.font.points == 6)
            ++blocks;
    EXPECT_EQ(blocks, 55);
    EXPECT_EQ(canvas.pageNumber(), 1);
}
