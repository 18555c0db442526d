// The personal years and months without a window: the cycle spin's steps, the cells of both
// grids, the order of the collected texts, and the two printouts on a recording canvas
// (page breaks that keep every grid and block above the bottom margin).

#include "numerology/PersonalYearReport.h"

#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "core/Settings.h"
#include "numerology/Numbers.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <gtest/gtest.h>

namespace {

using fakes::RecordingCanvas;
using numerology::CycleStep;
using numerology::NavigateCycle;

TEST(CycleNavigation, StaysWithinCyclesOneToEighteen) {
    struct Case {
        int cycle, lastSpin, spin;
        CycleStep expected;
    };
    const Case cases[] = {
        {1, 1, 2, {2, 2}},    // an arrow up inside the first run of nine
        {5, 5, 4, {4, 4}},    // an arrow down
        {1, 1, 0, {1, 1}},    // down from cycle 1: stays at cycle 1
        {9, 9, 10, {10, 1}},  // up from 9: cycle 10, shown as 1
        {10, 1, 0, {9, 9}},   // down from 10: back to 9
        {17, 8, 9, {18, 9}},  // up to the last cycle
        {18, 9, 10, {18, 9}}, // up from 18: stays at 18
        {18, 9, 8, {17, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cycle << " " << c.lastSpin << "->" << c.spin);
        EXPECT_EQ(NavigateCycle(c.cycle, c.lastSpin, c.spin), c.expected);
    }
    // Nine steps up from any cycle and back never leave 1 … 18, and the spin always shows
    // the position of its cycle.
    CycleStep at{1, 1};
    for (int i = 0; i < 30; ++i) {
        at = NavigateCycle(at.cycle, at.spin, at.spin + 1);
        EXPECT_EQ(at.spin, (at.cycle - 1) % 9 + 1);
    }
    EXPECT_EQ(at, (CycleStep{18, 9}));
    for (int i = 0; i < 30; ++i)
        at = NavigateCycle(at.cycle, at.spin, at.spin - 1);
    EXPECT_EQ(at, (CycleStep{1, 1}));
}

class PersonalYears : public ::testing::Test {
protected:
    TempDir dir;
    fakes::Services services{dir.path().string()};
    // The calculator reads its texts with the key of the settings it starts with.
    core::Settings settings = withFixtureKey();
    numerology::TNumerologie num{settings, services};
    RecordingCanvas canvas;

    // The personal year of `year` and a month of it, from the person's birth date.
    numerology::NumberPair yearOf(int year) const {
        return numerology::PersonalYearOf(*num.Person(), year, settings.general);
    }
    numerology::NumberPair monthOf(int year, int month) const {
        return numerology::PersonalMonthOf(yearOf(year), num.Person()->Month(), month);
    }

    static core::Settings withFixtureKey() {
        core::Settings s;
        s.general.textschluessel = kdtest::FixtureKey;
        return s;
    }
    void SetUp() override {
        // Born 14.05.1970.
        num.SetPerson(persons::TPerson("Eva", "Sommer", platform::datetime::encodeDate(1970, 5, 14),
                                       "ESO", persons::SexFemale));
    }
    void writeText(const std::string& folder, const std::string& file, const std::string& title) {
        kdtest::WriteFixtureText(dir, folder + "/sie/" + file,
                                 "\\t1" + title + "\r\nText zu " + title + ".");
    }
    // The file name of the temporary text of compound `c`.
    static std::string valueFile(unsigned c) {
        return numerology::TemporaryFileName({c, numerology::CrossSum(c)});
    }
    // The texts drawn whose text is one of `titles`, in order.
    std::vector<std::string> drawnAmong(const std::vector<std::string>& titles) const {
        std::vector<std::string> found;
        for (const RecordingCanvas::Call& c : canvas.Texts())
            if (std::find(titles.begin(), titles.end(), c.text) != titles.end())
                found.push_back(c.text);
        return found;
    }
};

TEST_F(PersonalYears, CyclesBeginAtTheBirthYear) {
    EXPECT_EQ(numerology::CycleCaption(1, numerology::CycleYearsOf(*num.Person(), 1)),
              "1. Zyklus von 1970 bis 1978");
    const auto first = numerology::PersonalYearCells(num, 1);
    EXPECT_EQ(first[0].year, 1970);
    EXPECT_EQ(first[8].year, 1978);
    const auto tenth = numerology::PersonalYearCells(num, 10);
    EXPECT_EQ(tenth[0].year, 2051);
    EXPECT_EQ(tenth[8].year, 2059);
    EXPECT_EQ(numerology::CycleCaption(1, numerology::CycleYearsOf(*num.Person(), 10)),
              "1. Zyklus von 2051 bis 2059");
    // The last cycle ends 161 years after the birth year.
    EXPECT_EQ(numerology::CycleYearsOf(*num.Person(), numerology::LastPersonalCycle).last,
              1970 + 161);
    for (const auto& cell : tenth)
        EXPECT_EQ(cell.value, numerology::PersonalValueText(yearOf(cell.year)));
}

TEST_F(PersonalYears, FromTheBirthMonthOnTheNextPersonalYearCounts) {
    const auto cells = numerology::PersonalMonthCells(num, 2026);
    const unsigned year = yearOf(2026).compound;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const unsigned compound = monthOf(2026, m).compound;
        EXPECT_EQ(compound, year + static_cast<unsigned>(m) + (m >= 5 ? 1u : 0u));
        EXPECT_EQ(cells[static_cast<std::size_t>(m - 1)],
                  numerology::PersonalValueText(monthOf(2026, m)));
    }
    // The birth month is one higher than April's compound + 1 would give.
    const unsigned april = monthOf(2026, 4).compound;
    EXPECT_EQ(monthOf(2026, 5).compound, april + 2);

    // In print only the birth month carries the star, and the note names the birth day.
    settings.einstellungen.titelblatt = false;
    printing::PrintJob plain(canvas, settings, services);
    numerology::PrintPersonalMonths(plain, num, {{2026, 2026}, false}, services);
    EXPECT_NE(canvas.FindText(numerology::PersonalValueText(monthOf(2026, 5)) + " *"), nullptr);
    int starred = 0;
    for (const auto& c : canvas.Texts())
        starred += c.text.ends_with(" *") ? 1 : 0;
    EXPECT_EQ(starred, 1);
    EXPECT_NE(canvas.FindText("* Diese Schwingung gilt nur bis zum 14. danach gilt die des "
                              "folgenden Monats"),
              nullptr);
}

TEST_F(PersonalYears, CollectedTextsComeSortedForYearsAndInFirstOrderForMonths) {
    writeText("jahrmon", "pje.txt", "Legende Jahr");
    writeText("jahrmon", "pme.txt", "Legende Monat");
    for (unsigned v : {24u, 25u, 26u})
        writeText("temporae", valueFile(v), "Wert " + std::to_string(v));
    const std::vector<std::string> titles{"Legende Jahr", "Legende Monat", "Wert 24", "Wert 25",
                                          "Wert 26"};
    for (const bool month : {false, true}) {
        SCOPED_TRACE(month ? "Monate" : "Jahre");
        canvas.Clear();
        num.UniqueValues().Clear();
        for (unsigned v : {25u, 26u, 25u, 24u})
            num.UniqueValues().AddUnique(v);
        printing::PrintJob job(canvas, settings, services);
        job.BeginDocument();
        int y = job.TopMargin();
        numerology::PrintCollectedValueTexts(job, y, num, month, services);
        job.EndDocument();
        const std::vector<std::string> expected =
            month ? std::vector<std::string>{"Legende Jahr", "Legende Monat", "Wert 25", "Wert 26",
                                             "Wert 24"}
                  : std::vector<std::string>{"Legende Jahr", "Wert 24", "Wert 25", "Wert 26"};
        EXPECT_EQ(drawnAmong(titles), expected);
    }
    // Without the introduction no legend is printed.
    settings.einstellungen.einleitung = false;
    canvas.Clear();
    printing::PrintJob job(canvas, settings, services);
    job.BeginDocument();
    int y = job.TopMargin();
    numerology::PrintCollectedValueTexts(job, y, num, true, services);
    job.EndDocument();
    EXPECT_EQ(drawnAmong(titles), (std::vector<std::string>{"Wert 25", "Wert 26", "Wert 24"}));
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(PersonalYears, AMonthPrintoutListsEachValueOnceInTheOrderFirstMet) {
    // The compounds as the printout meets them: each year, then its twelve months.
    std::vector<unsigned> met;
    for (int year : {2026, 2027}) {
        const auto add = [&](unsigned v) {
            if (std::find(met.begin(), met.end(), v) == met.end())
                met.push_back(v);
        };
        add(yearOf(year).compound);
        for (int m = 1; m <= 12; ++m)
            add(monthOf(year, m).compound);
    }
    settings.einstellungen.titelblatt = false;
    printing::PrintJob job(canvas, settings, services);
    numerology::PrintPersonalMonths(job, num, {{2026, 2027}, true}, services);
    ASSERT_EQ(num.UniqueValues().Items(), met);
    for (std::size_t k = 0; k < met.size(); ++k) {
        const std::string* file =
            num.Texts().FileName(numerology::keys::FirstCollectedValue + static_cast<int>(k));
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->ends_with("/temporae/sie/" + valueFile(met[k]))) << *file;
    }
    // The texts are missing in this program folder: each is reported, and the printout
    // goes on to its end.
    EXPECT_FALSE(services.dialogs.shown.empty());
    EXPECT_EQ(canvas.Count(RecordingCanvas::Op::EndDocument), 1);
}

TEST_F(PersonalYears, SingleYearsPrintOnePageEachWithTheirTexts) {
    writeText("jahrmon", "pje.txt", "Legende Jahr");
    for (int year = 2026; year <= 2028; ++year)
        writeText("temporae", valueFile(yearOf(year).compound), "Jahr " + std::to_string(year));
    printing::PersJahrRange range;
    range.years = {2026, 2028};
    printing::PrintJob job(canvas, settings, services);
    numerology::PrintPersonalYears(job, num, range, services);
    // Title page and three years.
    EXPECT_EQ(canvas.Count(RecordingCanvas::Op::NewPage), 3);
    EXPECT_NE(canvas.FindText("Jahres-Analyse"), nullptr);
    for (int year = 2026; year <= 2028; ++year) {
        const auto* heading =
            canvas.FindText("Persönliches Jahr " + std::to_string(year) + " für Eva Sommer");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->page, year - 2024);
    }
    EXPECT_EQ(services.progress.fractions.back(), 1.0);
    // With the introduction on, each year begins with the legend.
    const auto texts = canvas.Texts();
    int legends = 0;
    for (const auto& c : texts)
        legends += c.text == "Legende Jahr" ? 1 : 0;
    EXPECT_EQ(legends, 3);
}

TEST_F(PersonalYears, GridsAndBlocksNeverReachBelowTheBottomMargin) {
    settings.einstellungen.titelblatt = false;
    settings.drucker.bottom = 500; // about two inches
    const auto check = [&](int minimumPages) {
        printing::PrintJob job(canvas, settings, services);
        const int bottomEdge = job.BottomEdge();
        // The footer stands below the bottom margin by design.
        const int footerY = canvas.pageHeight() - canvas.HeightOf(settings.drucker.fontsize - 2);
        for (const auto& c : canvas.calls) {
            if (c.op == RecordingCanvas::Op::Rectangle) {
                EXPECT_LE(c.rect.bottom, bottomEdge) << "page " << c.page;
            }
            if (c.op == RecordingCanvas::Op::Text && c.y < footerY) {
                EXPECT_LE(c.y + canvas.HeightOf(c.font.points), bottomEdge)
                    << c.text << " on page " << c.page;
            }
        }
        EXPECT_GE(canvas.pageNumber(), minimumPages);
    };
    {
        SCOPED_TRACE("Zyklen");
        printing::PersJahrRange range;
        range.cycles = true;
        range.cycleNumbers = {1, 20};
        printing::PrintJob job(canvas, settings, services);
        numerology::PrintPersonalYears(job, num, range, services);
        check(4);
    }
    canvas.Clear();
    {
        SCOPED_TRACE("Monate");
        printing::PrintJob job(canvas, settings, services);
        numerology::PrintPersonalMonths(job, num, {{1970, 1995}, false}, services);
        check(6);
        // Every year block is whole on its page: its December shares the page of its year.
        int yearPage = 0;
        int blocks = 0;
        for (const auto& c : canvas.Texts()) {
            if (c.font.points == 12 && c.font.bold && c.text.size() == 4)
                yearPage = c.page;
            if (c.text == "Dezember") {
                EXPECT_EQ(c.page, yearPage);
                ++blocks;
            }
        }
        EXPECT_EQ(blocks, 26);
    }
}

} // namespace
