// The printed partner rhythm harmony and the bar chart of the harmony windows, on a
// recording canvas with the texts the build puts below dat/.

#include "biorhythm/PartnerHarmonyReport.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/HarmonyBars.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>

namespace {

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;

// Born 14 March 1985 at day fraction 0.35, female.
persons::TPerson Anna() {
    return persons::TPerson("Anna", "Beispiel", platform::datetime::encodeDate(1985, 3, 14) + 0.35,
                            "ABE", persons::SexFemale);
}

// Born 2 July 1990 at day fraction 0.5, male.
persons::TPerson Bernd() {
    return persons::TPerson("Bernd", "Muster", platform::datetime::encodeDate(1990, 7, 2) + 0.5,
                            "BMU", persons::SexMale);
}

// The range covers June 2026 only, with the second flag (used as printCycles) on. Each test
// changes settings or range before calling Print.
struct PartnerReport : ::testing::Test {
    fakes::Services services{KD_PROGRAM_DIR};
    RecordingCanvas canvas;
    core::Settings settings;
    biorhythm::BioTextFolder folder = biorhythm::BioTextFolder::Of(KD_PROGRAM_DIR, "/sie");
    printing::TageRange range{{{6, 2026}, {6, 2026}}, true};

    // Builds a new PrintJob on each call, but all of them draw onto the fixture's one canvas.
    void Print(const persons::TPerson& a, const persons::TPerson& b) {
        printing::PrintJob job(canvas, settings, services);
        biorhythm::PrintPartnerHarmonyReport(job, services, a, b, range, folder);
    }
    // Matches texts by prefix: rfind with start position 0 only matches at the beginning.
    std::vector<RecordingCanvas::Call> TextsStartingWith(const std::string& prefix) const {
        std::vector<RecordingCanvas::Call> found;
        for (const auto& c : canvas.Texts())
            if (c.text.rfind(prefix, 0) == 0)
                found.push_back(c);
        return found;
    }
};

// With evaluation texts off and cycles off, nothing would be printed. The report shows a single
// message and does not even begin a document, so the canvas records no calls.
TEST_F(PartnerReport, NothingToPrintShowsTheMessageAndStartsNoDocument) {
    settings.einstellungen.bio_auswertungstexte = false;
    range.printCycles = false;
    Print(Anna(), Bernd());
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben die Einstellungen so vorgenommen,\r\nso dass nichts ausgedruckt "
              "wird.\r\nAendern Sie die Einstellungen.");
    EXPECT_EQ(canvas.Count(Op::BeginDocument), 0);
    EXPECT_TRUE(canvas.calls.empty());
}

// Bernd is passed as the first person, yet Anna is named first everywhere. The first name text
// after "zwischen" on page 1 must be hers, and the first of the two birth-time remarks uses her
// birth time.
TEST_F(PartnerReport, TheWomanComesFirstWhereverSheStands) {
    // A is the man: B is named first, on the title page, in the heading and at the charts.
    Print(Bernd(), Anna());
    EXPECT_TRUE(services.dialogs.shown.empty()) << "every text module exists";
    EXPECT_NE(canvas.FindText("Rhythmenharmonie für Anna Beispiel und Bernd Muster"), nullptr);
    const auto* first = canvas.FindText("Anna Beispiel (1)");
    const auto* second = canvas.FindText("Bernd Muster (2)");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->y, second->y);
    const auto* zwischen = canvas.FindText("zwischen");
    ASSERT_NE(zwischen, nullptr);
    EXPECT_EQ(zwischen->page, 1);
    const auto names = TextsStartingWith("Anna Beispiel");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0].page, 1);
    EXPECT_GT(names[0].y, zwischen->y);
    const auto remarks = TextsStartingWith("Bemerkung: Die Werte weichen um ");
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0].text, "Bemerkung: Die Werte weichen um " +
                                   biorhythm::BirthTimeOffsetText(Anna().BirthDateTime()) + " ab");
    EXPECT_NE(canvas.FindText("Körperzyklus [%]"), nullptr);
    EXPECT_NE(canvas.FindText("Biorhythmen für Juni 2026"), nullptr);
}

TEST_F(PartnerReport, EachHarmonyTextShowsItsValueBesideItsTitle) {
    settings.einstellungen.titelblatt = false;
    range.printCycles = false;
    Print(Anna(), Bernd());
    // The title of each cycle's module names its range; the pair's harmony stands at the
    // right margin of the same line, with the decimal comma.
    const struct {
        const char* titleStart;
        const char* value;
    } cycles[] = {{"Körperrhythmus: Harmonie von", "65,2 %"},
                  {"Seelenrhythmus: Harmonie von", "71,6 %"},
                  {"Geistesrhythmus: Harmonie von", "32,0 %"},
                  {"Intuitivrhythmus: Harmonie von", "90,8 %"}};
    // This job is only used to read the right margin, so the expected right edge matches the one
    // the report used.
    const printing::PrintJob job(canvas, settings, services);
    const int right = canvas.pageWidth() - job.RightMargin();
    for (const auto& cycle : cycles) {
        const auto titles = TextsStartingWith(cycle.titleStart);
        ASSERT_EQ(titles.size(), 1u) << cycle.titleStart;
        const auto* value = canvas.FindText(cycle.value);
        ASSERT_NE(value, nullptr) << cycle.value;
        EXPECT_EQ(value->page, titles[0].page);
        EXPECT_EQ(value->y, titles[0].y);
        // A value text counts as right-aligned when its x plus the recorded width for its
        // character count at its font size reaches the margin. std::string size counts bytes, and
        // these value strings are plain ASCII.
        EXPECT_EQ(value->x + canvas.WidthOf(static_cast<int>(std::string(cycle.value).size()),
                                            value->font.points),
                  right);
    }
}

// Footer texts are told apart from the title block by their prefix and by lying in the lower half
// of the page. None of them may be on page 1, the title page.
TEST_F(PartnerReport, TitlePageCarriesNoFooter) {
    Print(Anna(), Bernd());
    // The footer starts with the program name at the left margin near the page bottom; the
    // title block shows the name too, but at the top.
    int footers = 0, footersOnTitle = 0;
    for (const auto& c : canvas.Texts())
        if (c.text.rfind("KALIDORA 98", 0) == 0 && c.y > canvas.pageHeight() / 2) {
            ++footers;
            footersOnTitle += c.page == 1;
        }
    EXPECT_GT(footers, 0);
    EXPECT_EQ(footersOnTitle, 0);
}

TEST_F(PartnerReport, ProgressRunsOverTheRangeAndEndsAtOne) {
    settings.einstellungen.titelblatt = false;
    settings.einstellungen.einleitung = false;
    settings.einstellungen.bio_auswertungstexte = false;
    // November 2025 to December 2026 is 14 months. Progress is expected at 2 + 14 points, strictly
    // rising and ending at exactly 1.0.
    range.months = {{11, 2025}, {12, 2026}}; // 14 months
    Print(Anna(), Bernd());
    const std::vector<double>& f = services.progress.fractions;
    ASSERT_EQ(f.size(), 2u + 14u);
    for (std::size_t i = 1; i < f.size(); ++i)
        EXPECT_LT(f[i - 1], f[i]) << i;
    EXPECT_DOUBLE_EQ(f.back(), 1.0);
    // One month heading per month. With title page, introduction and texts all off, the first
    // heading is on page 1.
    EXPECT_EQ(TextsStartingWith("Biorhythmen für ").size(), 14u);
    EXPECT_EQ(TextsStartingWith("Biorhythmen für ")[0].page, 1)
        << "no texts: first month on page 1";
}

TEST_F(PartnerReport, TablesNeverRunBelowTheBottomEdge) {
    settings.einstellungen.titelblatt = false;
    settings.einstellungen.einleitung = false;
    settings.einstellungen.bio_auswertungstexte = false;
    range.months = {{1, 2026}, {3, 2026}};
    Print(Anna(), Bernd());
    printing::PrintJob job(canvas, settings, services);
    // The footer line sits below the bottom edge by design.
    const int footerTop = canvas.pageHeight() - canvas.HeightOf(settings.drucker.fontsize);
    for (const auto& c : canvas.Texts()) {
        if (c.y < footerTop) {
            EXPECT_LE(c.y + canvas.HeightOf(c.font.points), job.BottomEdge()) << c.text;
        }
    }
    EXPECT_EQ(TextsStartingWith("Biorhythmen für ").size(), 3u);
}

// On a 170 × 145 area, each bar is (170 - 32) / 5 = 27 wide, with slots 31 apart starting at 20,
// so bar 0 spans 20 to 47. The middle line is at 72, and ±100 extends 57 pixels to 15 and 129.
TEST(HarmonyBars, BarsFollowTheValuesAndZeroStaysVisible) {
    RecordingCanvas canvas(96, 170, 145);
    const biorhythm::DayValues values{100, -100, 0, 50, 12};
    biorhythm::HarmonyBarChart(canvas, 170, 145, values, {240, 240, 240});
    const auto rects = canvas.Calls(Op::Rectangle);
    ASSERT_EQ(rects.size(), 6u) << "the area and five bars";
    const int mid = 72;
    const int w = (170 - 32) / 5;
    for (int i = 0; i < 5; ++i) {
        const auto& bar = rects[i + 1].rect;
        EXPECT_EQ(bar.left, i * (w + 4) + 20);
        EXPECT_EQ(bar.right, (w + 4) * (i + 1) + 16);
    }
    EXPECT_EQ(rects[1].rect.top, 15) << "+100 reaches the top of the axis";
    EXPECT_EQ(rects[1].rect.bottom, mid);
    EXPECT_EQ(rects[2].rect.bottom, mid + 57);
    // A zero value still draws a bar one pixel high.
    EXPECT_EQ(rects[3].rect.bottom - rects[3].rect.top, 1) << "0 is one pixel high";
    EXPECT_EQ(rects[4].rect.top, mid - platform::RoundWhole(0.57 * 50));
    const auto* hundred = canvas.FindText("100");
    ASSERT_NE(hundred, nullptr);
    // Value labels sit 16 above a positive bar's top and 2 below a negative bar's bottom.
    EXPECT_EQ(hundred->y, 15 - 16) << "above a positive bar";
    const auto* minus = canvas.FindText("-100");
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->y, mid + 57 + 2) << "below a negative bar";
    for (const char* label : {"+100%", "0", "-100%"})
        EXPECT_NE(canvas.FindText(label), nullptr) << label;
}

// Element-wise (a + b) / 2 truncated toward zero: (3 + 0) / 2 = 1, (-3 + 0) / 2 = -1, (99 + 100) /
// 2 = 99, (-100 + 99) / 2 = 0, and (1 + 0) / 2 = 0.
TEST(HarmonyBars, MeanTruncatesTowardsZero) {
    EXPECT_EQ(biorhythm::MeanValues({3, -3, 99, -100, 1}, {0, 0, 100, 99, 0}),
              (biorhythm::DayValues{1, -1, 99, 0, 0}));
}

} // namespace
