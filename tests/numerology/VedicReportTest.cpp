// The Vedic square windows without a window: the group grid's columns, the member labels,
// and the printouts of one person and of a group on a recording canvas.

#include "numerology/VedicReport.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "core/Settings.h"
#include "numerology/TVedisch.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>

using namespace numerology;
using Op = fakes::RecordingCanvas::Op;

namespace {

// Each index gives a distinct name number and a different birth date: year 1950 + i, month 1 + i %
// 12, day 1 + i % 28, so i = 13 is 14.02.1963. The " Nachname" ending is how the group tests find
// member lines.
persons::TPerson member(int i) {
    return persons::TPerson("Vorname" + std::to_string(i), "Nachname",
                            platform::datetime::encodeDate(1950 + i, 1 + i % 12, 1 + i % 28),
                            "M" + std::to_string(i), persons::SexMale);
}

// Every test starts from kind 1 (Lebensaufgabenzahl) with the forward direction set.
struct VedicPrint : ::testing::Test {
    fakes::Services services;
    core::Settings settings;
    TVedisch vedic{settings};
    fakes::RecordingCanvas canvas; // 300 dpi, 2400 × 3400

    void SetUp() override {
        vedic.SetKind(1);
        vedic.SetForward(true);
    }
};

} // namespace

// Rounding half to even: n = 1 gives 1.5 → 2, n = 4 gives 2.5 → 2, n = 9 gives 3.5 → 4 and n = 25
// gives 5.5 → 6, while n = 5 gives 2.74 → 3.
TEST(VedicGroupColumns, HalvesRoundToTheEvenNumberOfColumns) {
    // Members 1 … 25: sqrt(n) + 0.5, with 1.5, 2.5, 3.5, 4.5 and 5.5 going to the even side.
    const int expected[] = {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4,
                            4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6};
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(VedicGroupColumns(n), expected[n - 1]) << n << " members";
    // Zero members would round 0.5 to 0, but the grid still gets one column.
    EXPECT_EQ(VedicGroupColumns(0), 1);
}

// Kinds run from 1 to 7. Any number outside that range gives an empty name.
TEST(VedicKindNames, TheSevenEntriesOfTheList) {
    EXPECT_EQ(VedicKindName(1), "Lebensaufgabenzahl");
    EXPECT_EQ(VedicKindName(3), "Persönlichkeitszahl");
    EXPECT_EQ(VedicKindName(7), "Farb- und Musikzahl");
    EXPECT_EQ(VedicKindName(0), "");
    EXPECT_EQ(VedicKindName(8), "");
}

// At 6 pixels a byte, each umlaut counts twice. A width of 1000 fits the whole label, but 120
// allows only 20 bytes, so the first name shrinks to its initial while the surname stays whole.
TEST(VedicMemberLabel, ALongNameFallsBackToTheInitialForm) {
    core::Settings settings;
    TVedisch vedic(settings);
    vedic.SetKind(1);
    const persons::TPerson person("Maximiliane", "Müller-Lüdenscheidt",
                                  platform::datetime::encodeDate(1965, 11, 29), "MML",
                                  persons::SexFemale);
    vedic.SetPerson(person.FullName(), person.BirthDateTime());
    const std::string number = vedic.NumberText(true);
    ASSERT_NE(number.find('/'), std::string::npos);
    // Six pixels a byte.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
    EXPECT_EQ(VedicMemberLabel(vedic, person, width, 1000),
              number + " Maximiliane Müller-Lüdenscheidt");
    EXPECT_EQ(VedicMemberLabel(vedic, person, width, 120), number + " M. Müller-Lüdenscheidt");
}

// The kind line is two points smaller than the heading and sits at the left margin below it. The
// square is 1200 wide, half of the 2400 canvas, and starts 180 below the kind line. A single print
// fills its figures.
TEST_F(VedicPrint, OnePersonHeadingKindLineAndTheSquareHalfAPageWide) {
    vedic.SetKind(2);
    vedic.SetPerson("Anna Müller", platform::datetime::encodeDate(1965, 11, 29));
    printing::PrintJob job(canvas, settings, services);
    PrintVedicSquare(job, vedic, "Anna Müller", true, services.progress);

    const auto texts = canvas.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Vedisches Quadrat für Anna Müller");
    EXPECT_EQ(texts[1].text, "(berechnet nach Seelenzahl)");
    EXPECT_EQ(texts[1].font.points, texts[0].font.points - 2);
    EXPECT_EQ(texts[1].x, job.LeftMargin());
    EXPECT_GT(texts[1].y, texts[0].y);
    // The white square at the left margin, half the page wide, below the kind line.
    const auto squares = canvas.Calls(Op::Rectangle);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].rect.left, job.LeftMargin());
    EXPECT_EQ(squares[0].rect.width(), 1200);
    EXPECT_EQ(squares[0].rect.top, texts[1].y + 180);
    EXPECT_GT(canvas.Count(Op::Polygon), 0);
    for (const auto& polygon : canvas.Calls(Op::Polygon))
        EXPECT_NE(polygon.brush.style, platform::BrushStyle::None);
    // A single print reports exactly two progress steps.
    EXPECT_EQ(services.progress.fractions, (std::vector<double>{0.3, 0.9}));
    EXPECT_EQ(canvas.Count(Op::BeginDocument), 1);
    EXPECT_EQ(canvas.Count(Op::EndDocument), 1);
}

// Members go in rows of two and ten rows a page, so member 20 opens page two. A line's y is its
// row top plus a third of the square's side. Odd members are shifted right by half of the page
// width minus the left margin.
TEST_F(VedicPrint, AGroupOf21PrintsTwentyOnTheFirstPageInRowsOfTwoAndOneOnTheSecond) {
    std::vector<persons::TPerson> members;
    for (int i = 0; i < 21; ++i)
        members.push_back(member(i));
    vedic.SetPerson("Bleibt Stehen", platform::datetime::encodeDate(1970, 1, 1));
    printing::PrintJob job(canvas, settings, services);
    PrintVedicGroup(job, vedic, members, false, services.progress);

    EXPECT_EQ(canvas.Texts()[0].text,
              "Vedisches Quadrat für Gruppe (berechnet nach Lebensaufgabenzahl)");
    // The member lines, each with the number of its member.
    std::vector<fakes::RecordingCanvas::Call> lines;
    for (const auto& t : canvas.Texts())
        if (t.text.ends_with(" Nachname"))
            lines.push_back(t);
    ASSERT_EQ(lines.size(), 21u);
    // An eighth of the page wide at most, and small enough for ten rows above the bottom
    // margin.
    const int side = lines[2].y - lines[0].y;
    EXPECT_LE(side, canvas.pageWidth() / 8);
    EXPECT_LE(lines[18].y - side / 3 + side, job.BottomEdge());
    const int left = job.LeftMargin();
    // A separate square of the same kind computes each expected number text independently of the
    // printout.
    TVedisch check(settings);
    check.SetKind(1);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const auto& line = lines[static_cast<std::size_t>(i)];
        check.SetPerson(members[static_cast<std::size_t>(i)].FullName(),
                        members[static_cast<std::size_t>(i)].BirthDateTime());
        EXPECT_EQ(line.text,
                  check.NumberText(true) + " " + members[static_cast<std::size_t>(i)].FullName());
        EXPECT_EQ(line.page, i < 20 ? 1 : 2);
        const int offset = i % 2 == 0 ? 0 : (canvas.pageWidth() - left) / 2;
        EXPECT_EQ(line.x, left + side + offset);
        if (i % 2 == 1) {
            EXPECT_EQ(line.y, lines[static_cast<std::size_t>(i - 1)].y);
        } else if (i > 0 && i < 20) {
            EXPECT_EQ(line.y, lines[static_cast<std::size_t>(i - 2)].y + side);
        }
    }
    // The second page starts at the top margin again.
    EXPECT_EQ(lines[20].y, job.TopMargin() + side / 3);
    EXPECT_EQ(canvas.Count(Op::NewPage), 1);
    // As a grid: no figure is filled.
    for (const auto& polygon : canvas.Calls(Op::Polygon))
        EXPECT_EQ(polygon.brush.style, platform::BrushStyle::None);
    // Progress is reported once per member and ends at 1.0.
    EXPECT_EQ(services.progress.fractions.size(), 21u);
    EXPECT_DOUBLE_EQ(services.progress.fractions.back(), 1.0);
    // The caller's square keeps its person.
    EXPECT_EQ(vedic.NameText(), "Bleibt Stehen");
}

// Twenty members are exactly ten rows of two, so no page break is needed.
TEST_F(VedicPrint, TwentyMembersFillOnePageExactly) {
    std::vector<persons::TPerson> members;
    for (int i = 0; i < 20; ++i)
        members.push_back(member(i));
    printing::PrintJob job(canvas, settings, services);
    PrintVedicGroup(job, vedic, members, true, services.progress);
    EXPECT_EQ(canvas.Count(Op::NewPage), 0);
}

TEST_F(VedicPrint, OnAShortPageTheSquaresShrinkSoThatTenRowsStayAboveTheBottomMargin) {
    // The same width and dpi as the fixture canvas, but only 1800 high instead of 3400.
    fakes::RecordingCanvas shortPage(300, 2400, 1800);
    std::vector<persons::TPerson> members;
    for (int i = 0; i < 20; ++i)
        members.push_back(member(i));
    printing::PrintJob job(shortPage, settings, services);
    PrintVedicGroup(job, vedic, members, true, services.progress);
    EXPECT_EQ(shortPage.Count(Op::NewPage), 0);
    std::vector<int> tops;
    for (const auto& t : shortPage.Texts())
        if (t.text.ends_with(" Nachname"))
            tops.push_back(t.y);
    ASSERT_EQ(tops.size(), 20u);
    const int side = tops[2] - tops[0];
    // Squares here come out smaller than the one eighth of the width allowed on the full page, so
    // that ten rows still fit.
    EXPECT_LT(side, shortPage.pageWidth() / 8);
    EXPECT_LE(tops.back() - side / 3 + side, job.BottomEdge());
}
