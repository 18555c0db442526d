// The biorhythm evaluations: the rules of the period and of the ranges, the critical-day and
// specific-value searches with their row limit, and the printout on a recording canvas.

#include "biorhythm/BioSearch.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/BioSearchReport.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using biorhythm::CriticalCount;
using biorhythm::SearchMode;
using biorhythm::SearchParameters;
using biorhythm::ValueRange;
using platform::datetime::dayNumber;
using printing::MonthPair;

// Born on 14.03.1985 at 08:24, after midnight, so that only whole days may count.
persons::TPerson Anna(int year = 1985, int month = 3, int day = 14) {
    return persons::TPerson("Anna", "Beispiel",
                            platform::datetime::compose(dayNumber(year, month, day), 0.35), "ABE",
                            persons::SexFemale);
}

SearchParameters Critical(CriticalCount count, MonthPair period) {
    SearchParameters p;
    p.period = period;
    p.critical = count;
    return p;
}

// A specific-value search with only the ranges given used.
SearchParameters Specific(MonthPair period,
                          std::initializer_list<std::pair<int, ValueRange>> used) {
    SearchParameters p;
    p.period = period;
    p.mode = SearchMode::Specific;
    for (ValueRange& r : p.filter)
        r.used = false;
    for (const auto& [curve, range] : used)
        p.filter[curve - 1] = range;
    return p;
}

std::set<int> DaysOf(const biorhythm::SearchResult& result) {
    std::set<int> days;
    for (const auto& row : result.rows)
        days.insert(row.day);
    return days;
}

int Zeros(const biorhythm::SearchRow& row) {
    return static_cast<int>(std::count(row.values.begin(), row.values.begin() + 4, 0));
}

struct Search : ::testing::Test {
    fakes::Dialogs dialogs;
    biorhythm::SearchResult Run(const persons::TPerson& person, const SearchParameters& p) {
        return biorhythm::Search(person, p, dialogs);
    }
};

TEST(SearchPeriod, KeepsTheStartInOrderAndNotBeforeTheBirthMonth) {
    const printing::MonthYear birth{3, 1985};
    const struct {
        MonthPair given;
        MonthPair kept;
    } cases[] = {
        {{{5, 2020}, {2, 2021}}, {{5, 2020}, {2, 2021}}},
        // In the birth year, months before March become March.
        {{{1, 1985}, {2, 1985}}, {{3, 1985}, {3, 1985}}},
        {{{1, 1985}, {7, 1986}}, {{3, 1985}, {7, 1986}}},
        // An end before the start: the start's year first, then its month.
        {{{6, 1990}, {2, 1988}}, {{2, 1988}, {2, 1988}}},
        {{{1, 1990}, {6, 1988}}, {{1, 1988}, {6, 1988}}},
        {{{9, 2000}, {4, 2000}}, {{4, 2000}, {4, 2000}}},
        // Moved back into the birth year before the birth month: March again.
        {{{1, 1986}, {6, 1985}}, {{3, 1985}, {6, 1985}}},
    };
    for (const auto& c : cases) {
        const MonthPair kept = biorhythm::SearchPeriod(c.given, birth);
        EXPECT_EQ(kept, c.kept) << c.given.from.month << "." << c.given.from.year << " – "
                                << c.given.to.month << "." << c.given.to.year;
    }
}

TEST(ValueRanges, ALowerBoundAboveTheUpperOneIsNamedWithItsCurve) {
    biorhythm::ValueFilter filter{};
    EXPECT_EQ(biorhythm::ValueFilterFault(filter), "");
    filter[0] = {true, -100, 100};
    filter[1] = {true, 50, 50};
    filter[2] = {true, 50, 100};
    EXPECT_EQ(biorhythm::ValueFilterFault(filter), "");
    // Also a curve left out: its bounds are kept for the next time it counts.
    filter[3] = {false, 80, 50};
    filter[4] = {true, 10, -10};
    EXPECT_EQ(biorhythm::ValueFilterFault(filter),
              "Intuitivkurve: Der erste Wert (80) liegt über dem zweiten (50).\r\nBitte einen "
              "ersten Wert eingeben, der nicht größer als der zweite ist.");
    filter[3] = {false, 50, 80};
    EXPECT_EQ(biorhythm::ValueFilterFault(filter),
              "Mittelkurve: Der erste Wert (10) liegt über dem zweiten (-10).\r\nBitte einen "
              "ersten Wert eingeben, der nicht größer als der zweite ist.");
}

TEST_F(Search, AllFindsEveryFourteenthDayAndEachCountItsOwnDays) {
    // 46 years: days with three cycles at 0 are rare (every 6 118 days at best).
    const persons::TPerson anna = Anna();
    const MonthPair period{{3, 1985}, {12, 2030}};
    const auto alle = Run(anna, Critical(CriticalCount::Alle, period));
    const std::set<int> found = DaysOf(alle);
    const int birth = dayNumber(1985, 3, 14);
    for (int day = birth; day <= dayNumber(2030, 12, 31); day += 14)
        EXPECT_TRUE(found.count(day)) << "day count " << day - birth;
    EXPECT_EQ(*found.begin(), birth) << "the birth date, with all four cycles at 0";
    EXPECT_EQ(alle.rows.front().values, (std::array<std::int16_t, 5>{0, 0, 0, 0, 0}));

    // "einfach", "zweifach" and "dreifach" list exactly the days with one, two or three
    // cycles at 0; the birth date (four) only "alle".
    std::set<int> union_;
    for (CriticalCount count :
         {CriticalCount::Einfach, CriticalCount::Zweifach, CriticalCount::Dreifach}) {
        const auto result = Run(anna, Critical(count, period));
        EXPECT_FALSE(result.rows.empty());
        for (const auto& row : result.rows) {
            EXPECT_EQ(Zeros(row), static_cast<int>(count));
            union_.insert(row.day);
        }
    }
    EXPECT_FALSE(union_.count(birth)) << "not found with \"dreifach\" or fewer";
    union_.insert(birth);
    EXPECT_EQ(union_, found);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Search, APeriodInTheBirthMonthStartsOnTheBirthDate) {
    // Born after midnight on the first of a month and in the middle of one: the birth day is
    // the first day searched, and a critical day, in both cases.
    for (const persons::TPerson& person : {Anna(1985, 3, 1), Anna(1985, 3, 14)}) {
        const int birth = platform::datetime::dayOf(person.BirthDateTime());
        const MonthPair march{{3, 1985}, {3, 1985}};
        EXPECT_EQ(biorhythm::DaysOfPeriod(march, person).first, birth);
        EXPECT_EQ(biorhythm::DaysOfPeriod(march, person).last, dayNumber(1985, 3, 31));
        const auto result = Run(person, Critical(CriticalCount::Alle, march));
        ASSERT_FALSE(result.rows.empty());
        EXPECT_EQ(result.rows.front().day, birth);
    }
}

TEST_F(Search, OnlyTheAverageUsedListsTheDaysWithAnAverageOfAtLeast90) {
    // A whole life: an average of 90 or more is rare.
    const persons::TPerson anna = Anna();
    const MonthPair period{{3, 1985}, {12, 2185}};
    const auto result = Run(anna, Specific(period, {{5, {true, 90, 100}}}));
    int expected = 0;
    for (int day = dayNumber(1985, 3, 14); day <= dayNumber(2185, 12, 31); ++day)
        expected += biorhythm::AverageValue(day, anna) >= 90 ? 1 : 0;
    ASSERT_GT(expected, 0);
    EXPECT_EQ(static_cast<int>(result.rows.size()), expected);
    for (const auto& row : result.rows) {
        EXPECT_GE(row.values[4], 90);
        EXPECT_EQ(row.values, biorhythm::CurveValues(row.day, anna));
    }
}

TEST_F(Search, WithoutAUsedRangeNothingIsFound) {
    const MonthPair period{{3, 1985}, {12, 1990}};
    EXPECT_TRUE(Run(Anna(), Specific(period, {})).rows.empty());
    // As the window starts (every range used, all at 0): only a day with all five at 0.
    SearchParameters start;
    start.period = period;
    start.mode = SearchMode::Specific;
    const auto result = Run(Anna(), start);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].day, dayNumber(1985, 3, 14));
}

TEST_F(Search, StopsAt9999RowsWithTheMessageOnlyWhenDaysAreLeft) {
    // Every day matches; the birth is chosen so that the period holds exactly 9 999 days.
    const SearchParameters everyDay = Specific({{1, 1980}, {12, 2020}}, {{1, {true, -100, 100}}});
    const int last = dayNumber(2020, 12, 31);
    auto bornOn = [](int day) {
        return persons::TPerson("A", "B", platform::datetime::compose(day, 0.5), "AB", 2);
    };
    const auto exact = Run(bornOn(last - 9998), everyDay);
    EXPECT_EQ(exact.rows.size(), 9999u);
    EXPECT_FALSE(exact.limitReached);
    EXPECT_TRUE(dialogs.shown.empty());

    const auto stopped = Run(bornOn(last - 9999), everyDay);
    EXPECT_EQ(stopped.rows.size(), 9999u);
    EXPECT_TRUE(stopped.limitReached);
    EXPECT_EQ(stopped.rows.back().day, last - 1) << "the last day is not examined";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(dialogs.shown[0].text, "Es können max. 10000 Einträge gemacht werden.\r\n"
                                     "Die Berechnung wird abgebrochen.");
}

// The printout on a recording canvas: 300 dpi, text 20 dots per character at 10 points.
struct SearchReport : ::testing::Test {
    fakes::Services services;
    fakes::RecordingCanvas canvas;
    core::Settings settings;

    void Print(const biorhythm::SearchResult& result) {
        printing::PrintJob job(canvas, settings, services);
        biorhythm::PrintSearchReport(job, services.progress, Anna(), result);
    }
    std::vector<fakes::RecordingCanvas::Call> TextsOn(int page, const std::string& text) const {
        std::vector<fakes::RecordingCanvas::Call> found;
        for (const auto& c : canvas.Texts())
            if (c.page == page && c.text == text)
                found.push_back(c);
        return found;
    }
};

TEST_F(SearchReport, DescribesTheSearchThatFoundTheRows) {
    SearchParameters p =
        Specific({{3, 1985}, {4, 1985}}, {{1, {true, -10, 30}}, {5, {true, -100, 100}}});
    fakes::Dialogs dialogs;
    Print(biorhythm::Search(Anna(), p, dialogs));
    ASSERT_NE(canvas.FindText("Auswertung zu Biorhythmus für Anna Beispiel"), nullptr);
    const auto* line = canvas.FindText("Spezifische Werte zwischen März 1985 und April 1985");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font.points, 12);
    const auto* koerper = canvas.FindText("- Körperkurve zwischen ");
    const auto* mittel = canvas.FindText("- Durchschnitt zwischen ");
    ASSERT_TRUE(koerper && mittel);
    EXPECT_EQ(canvas.FindText("- Seelenkurve zwischen "), nullptr) << "not used";
    EXPECT_EQ(mittel->y - koerper->y, canvas.HeightOf(10));
    const int left = koerper->x;
    const auto* lower = canvas.FindText("-10% und ");
    const auto* upper = canvas.FindText("30%");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(lower->x + canvas.WidthOf(9, 10), left + 680);
    EXPECT_EQ(upper->x + canvas.WidthOf(3, 10), left + 780);

    EXPECT_EQ(biorhythm::SearchDescription(Critical(CriticalCount::Zweifach, p.period)),
              "zweifach kritische Werte (0%) zwischen März 1985 und April 1985");
    EXPECT_TRUE(biorhythm::RangeLines(Critical(CriticalCount::Alle, p.period)).empty());
}

TEST_F(SearchReport, RepeatsTheHeaderOnEveryPageAndShowsWeekdaysAndBoldZeros) {
    fakes::Dialogs dialogs;
    const auto result =
        biorhythm::Search(Anna(), Critical(CriticalCount::Alle, {{3, 1985}, {12, 1992}}), dialogs);
    ASSERT_GT(result.rows.size(), 200u);
    Print(result);
    const int pages = canvas.pageNumber();
    ASSERT_GT(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(TextsOn(page, "Tag").size(), 1u) << page;
        EXPECT_EQ(TextsOn(page, "Durchschnitt [%]").size(), 1u) << page;
        EXPECT_TRUE(TextsOn(page, "Tag")[0].font.bold);
    }
    // Every row once, in order, in bold, with its weekday ("wochentage" is on by default).
    const auto first = canvas.FindText("14.03.1985");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->font.bold);
    EXPECT_NE(canvas.FindText("Do"), nullptr) << "14.03.1985 was a Thursday";
    int dates = 0;
    for (const auto& c : canvas.Texts())
        dates += c.text.size() == 10 && c.text[2] == '.' && c.text[5] == '.' ? 1 : 0;
    EXPECT_EQ(dates, static_cast<int>(result.rows.size()));
    // The zeros of the birth date are bold, other values regular.
    for (const auto& c : canvas.Texts()) {
        if (c.page == 1 && c.text == "0") {
            EXPECT_TRUE(c.font.bold);
        }
    }
    // No row reaches below the bottom margin.
    const printing::PrintJob job(canvas, settings, services);
    for (const auto& c : canvas.Texts()) {
        if (c.text.size() == 10 && c.text[2] == '.') {
            EXPECT_LE(c.y + canvas.HeightOf(10), job.BottomEdge()) << c.text;
        }
    }
    // Progress rises to 1 and never beyond.
    ASSERT_EQ(services.progress.fractions.size(), result.rows.size());
    EXPECT_DOUBLE_EQ(services.progress.fractions.back(), 1.0);
    for (double f : services.progress.fractions)
        EXPECT_LE(f, 1.0);
}

} // namespace
