// The printed group analysis on a recording canvas: the page order and orientation, the
// questions before the first page, the page counter of the partner pages, the font of
// crowded cells and the page break of the member table.

#include "numerology/GroupReport.h"

#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "numerology/GroupRating.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace numerology;
using fakes::RecordingCanvas;

namespace {

// Each test gets its own temporary directory for the fake services, settings with the fixture text
// key, and a list of people that Members() points into.
struct GroupReport : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::Settings settings;
    std::vector<persons::TPerson> people;

    void SetUp() override {
        settings.general.textschluessel = kdtest::FixtureKey;
        // Title page off by default, so the tests that want one switch it on before printing.
        settings.einstellungen.titelblatt = false;
    }

    // Builds count people from index 0: first name "Vorname" plus the index, sign "P" plus index +
    // 10, born in 1950 + i with month 1 + i % 12 and day 1 + i; even indices are women and odd
    // ones men, so index 0 is female, 1 male and 2 female.
    void MakeGroup(int count) {
        // The group is replaced as a whole; pointers taken from an earlier Members() call refer to
        // the old elements and must not be used afterwards.
        people.clear();
        for (int i = 0; i < count; ++i) {
            const std::string sign = "P" + std::to_string(i + 10);
            people.emplace_back("Vorname" + std::to_string(i), "Nachname",
                                platform::datetime::encodeDate(1950 + i, 1 + i % 12, 1 + i), sign,
                                i % 2 ? persons::SexMale : persons::SexFemale);
        }
    }
    // Returns addresses of the elements of people, which stay valid only while people is not
    // changed.
    std::vector<const persons::TPerson*> Members() const {
        std::vector<const persons::TPerson*> members;
        for (const persons::TPerson& p : people)
            members.push_back(&p);
        return members;
    }
    // Every print here uses a fresh PrintJob on the given canvas, the European method and the
    // fixed argument 1.
    void Print(RecordingCanvas& canvas, GroupPrintChoices choices = {}) {
        printing::PrintJob job(canvas, settings, services);
        PrintGroupAnalysis(job, Members(), 1, Method::Europaeisch, choices, services);
    }
    // Collects the text of each SetLandscape call in order, so the result lists every "quer" and
    // "hoch" switch.
    static std::vector<std::string> Orientations(const RecordingCanvas& canvas) {
        std::vector<std::string> turns;
        for (const auto& call : canvas.Calls(RecordingCanvas::Op::SetLandscape))
            turns.push_back(call.text);
        return turns;
    }
};

// A canvas that fails at its n-th text.
struct PaperJamCanvas : RecordingCanvas {
    // The counter is decremented before the check, so starting at 5 the first five texts are drawn
    // and the sixth throws.
    int textsLeft = 5;
    void text(int x, int y, const std::string& s, const platform::Color& c) override {
        if (--textsLeft < 0)
            throw std::runtime_error("Papierstau");
        RecordingCanvas::text(x, y, s, c);
    }
};

} // namespace

TEST_F(GroupReport, TitlePagePortraitMatricesLandscapePartnerPagesFromTwo) {
    settings.einstellungen.titelblatt = true;
    MakeGroup(3);
    RecordingCanvas canvas;
    // Both choices are set, so the matrices and the partner pages are printed.
    Print(canvas, {true, true});
    // Title, matrices, three pairs.
    EXPECT_EQ(canvas.pageNumber(), 5);
    // Three people make 3 × 2 / 2 = 3 pairs; four switches are recorded over the five pages, and
    // the last one leaves the canvas in portrait.
    EXPECT_EQ(Orientations(canvas), (std::vector<std::string>{"hoch", "quer", "hoch", "hoch"}));
    EXPECT_FALSE(canvas.landscape());
    const auto* header = canvas.FindText("Geschäftlich");
    ASSERT_NE(header, nullptr);
    // The header is on page 2, the matrices page that follows the title page.
    EXPECT_EQ(header->page, 2);
    // The page numbers in the footers: the matrices page is 1, the partner pages 2 … 4.
    std::vector<std::string> numbers;
    // Footer numbers are single characters drawn two points below the printer font size; the title
    // page carries none, so the count starts at the matrices page.
    for (const auto& call : canvas.Texts())
        if (call.font.points == settings.drucker.fontsize - 2 && call.text.size() == 1)
            numbers.push_back(call.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4"}));
    // The woman of a pair comes first.
    EXPECT_NE(canvas.FindText("zwischen Vorname0 Nachname und Vorname1 Nachname"), nullptr);
    // Vorname2 (index 2, female) is named before Vorname1 (male) although her index is higher.
    EXPECT_NE(canvas.FindText("zwischen Vorname2 Nachname und Vorname1 Nachname"), nullptr);
    EXPECT_NE(canvas.FindText("Gruppen-Analyse"), nullptr);
}

TEST_F(GroupReport, WithoutTitlePageTheFirstPageIsLandscapeAndPortraitComesBack) {
    MakeGroup(2);
    RecordingCanvas canvas;
    Print(canvas);
    // With the default choices and two people the whole printout fits on one page.
    EXPECT_EQ(canvas.pageNumber(), 1);
    EXPECT_EQ(Orientations(canvas), (std::vector<std::string>{"quer", "hoch"}));
    // The first text is drawn on a started page, never before the first page begins.
    EXPECT_GT(canvas.Calls(RecordingCanvas::Op::Text).front().page, 0);
    EXPECT_FALSE(canvas.landscape());
}

TEST_F(GroupReport, OrientationComesBackWhenPrintingFails) {
    MakeGroup(4);
    PaperJamCanvas canvas;
    printing::PrintJob job(canvas, settings, services);
    // The jam throws out of PrintGroupAnalysis partway through the printout.
    EXPECT_THROW(PrintGroupAnalysis(job, Members(), 1, Method::Europaeisch, {}, services),
                 std::runtime_error);
    // Although the exception escaped, the canvas is back in portrait.
    EXPECT_FALSE(canvas.landscape());
}

TEST_F(GroupReport, LowResolutionQuestionComesBeforeAnyPrintJob) {
    MakeGroup(20);
    // The canvas reports 300 dpi; together with 20 members this triggers the low-resolution
    // question.
    RecordingCanvas canvas(300);
    printing::PrintJob job(canvas, settings, services);
    // The fake dialog answers 1, which declines printing here.
    services.dialogs.answers = {1};
    const GroupPrintChoices choices = AskGroupPrintQuestions(job, 20, services.dialogs);
    EXPECT_FALSE(choices.print);
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_NE(services.dialogs.shown[0].text.find("niedrige Druckerauflösung"), std::string::npos);
    // The question comes before any drawing: the canvas has recorded nothing.
    EXPECT_TRUE(canvas.calls.empty());
    // With print false, PrintGroupAnalysis draws nothing either.
    PrintGroupAnalysis(job, Members(), 1, Method::Europaeisch, choices, services);
    EXPECT_TRUE(canvas.calls.empty());

    // 600 dpi or 19 members ask nothing.
    services.dialogs.shown.clear();
    RecordingCanvas fine(600);
    printing::PrintJob sharp(fine, settings, services);
    EXPECT_TRUE(AskGroupPrintQuestions(sharp, 20, services.dialogs).print);
    // The 300-dpi job asks nothing for 19 members, so the question needs both the low resolution
    // and at least 20 members.
    EXPECT_TRUE(AskGroupPrintQuestions(job, 19, services.dialogs).print);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(GroupReport, ManyPartnerPagesAreAskedFor) {
    settings.numerologie.partnervergleich = true;
    RecordingCanvas canvas(600);
    printing::PrintJob job(canvas, settings, services);
    // Seven members make 7 × 6 / 2 = 21 partner pages, and no question is asked.
    EXPECT_TRUE(AskGroupPrintQuestions(job, 7, services.dialogs).partnerPages);
    EXPECT_TRUE(services.dialogs.shown.empty());
    services.dialogs.answers = {1};
    // Eight members make 8 × 7 / 2 = 28 pages, the number quoted in the question; answer 1 turns
    // the partner pages off.
    EXPECT_FALSE(AskGroupPrintQuestions(job, 8, services.dialogs).partnerPages);
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben 8 Personen in Ihrer Gruppe.\r\nDas ergibt 28 Partnervergleiche!\r\n"
              "Wollen Sie alle Partnervergleiche trotzdem ausdrucken?");
}

TEST_F(GroupReport, CrowdedCellsShrinkTheFontButNotBelowOnePoint) {
    RecordingCanvas canvas;
    printing::PrintJob job(canvas, settings, services);
    canvas.setFont({"Arial", 10});
    // A one-by-one box cannot hold the text at any size, so the font stops at the one-point floor.
    FitTextFont(job, "100/25%*", 1, 1);
    EXPECT_EQ(canvas.font().points, 1);
    canvas.setFont({"Arial", 10});
    // The box is measured with the canvas's own size functions at 8 points, so the font shrinks
    // from 10 to exactly 8.
    FitTextFont(job, "75%", canvas.WidthOf(3, 8), canvas.HeightOf(8));
    EXPECT_EQ(canvas.font().points, 8);
}

TEST_F(GroupReport, MatricesShowThePairValuesAverageAndFootnote) {
    MakeGroup(25);
    // 25 members on a 300-dpi canvas of 2400 by 3400 crowd the matrix cells.
    RecordingCanvas canvas(300, 2400, 3400);
    Print(canvas);
    const GroupRating rating = RateGroup(Members(), 1, Method::Europaeisch);
    // The first member's sign P10 is printed together with the first digit of the group rating.
    EXPECT_NE(canvas.FindText("P10=" + std::to_string(rating.digits[0])), nullptr);
    EXPECT_NE(canvas.FindText(AveragePrintText(rating.both)), nullptr);
    // The footnote is printed exactly when the rating sets its footnote flag.
    EXPECT_EQ(canvas.FindText(GroupFootnote) != nullptr, rating.footnote);
    for (const auto& call : canvas.Texts())
        EXPECT_GE(call.font.points, 1);
}

TEST_F(GroupReport, TheTitleTableStartsANewPageBeforeTheBottomMargin) {
    settings.einstellungen.titelblatt = true;
    MakeGroup(25);
    // A small page of 1800 by 1900 forces the table of 25 members past the page end.
    RecordingCanvas canvas(300, 1800, 1900);
    // The bottom edge comes from a separate job on the same canvas and settings, taken before
    // printing.
    const int bottom = printing::PrintJob(canvas, settings, services).BottomEdge();
    Print(canvas);
    int secondPage = 0;
    for (const auto& call : canvas.Texts())
        if (call.text.rfind("Vorname", 0) == 0 && call.page <= 2) {
            EXPECT_LE(call.y + canvas.HeightOf(settings.drucker.fontsize), bottom) << call.text;
            // Adding the bool counts the names that moved to page 2; at least one must have moved,
            // so the table broke.
            secondPage += call.page == 2;
        }
    EXPECT_GT(secondPage, 0);
}
