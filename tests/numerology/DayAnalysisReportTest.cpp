// The day analysis without a window: the day numbers of a month, the registered texts, and
// the printout of month calendars with the reference block on a recording canvas, with
// texts of the test's own.

#include "numerology/DayAnalysisReport.h"

#include "Fakes.h"
#include "FixtureTexts.h"
#include "NumerologyPersons.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "core/Settings.h"
#include "numerology/TNumerologie.h"
#include "platform/Errors.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// Everything of the print settings that a printout may change for its own pages.
auto printLayout(const core::Settings& s) {
    const core::DruckerSettings& d = s.drucker;
    return std::make_tuple(d.left, d.right, d.top, d.bottom, d.fontsize, d.fontname,
                           d.zeilenabstand, d.absatzabstand, d.titelabstand, d.vedischintext,
                           s.einstellungen.titelblatt, s.einstellungen.einleitung,
                           s.einstellungen.wochentage);
}

struct DayAnalysis : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string() + "/"};
    core::Settings settings;
    std::optional<numerology::TNumerologie> num;
    std::optional<texts::TNumTexts> texts;

    void SetUp() override {
        settings.general.textschluessel = kdtest::FixtureKey;
        settings.einstellungen.titelblatt = false;
        for (int k = 1; k <= 9; ++k)
            kdtest::WriteFixtureText(dir, "gutschl/sie/gs" + std::to_string(k) + ".txt",
                                     "\\t1Tageszahl " + std::to_string(k) +
                                         "\r\nEin Tag der Zahl " + std::to_string(k) +
                                         " bringt, was zu ihr passt.\r\n");
        kdtest::WriteFixtureText(dir, "gutschl/sie/gse.txt",
                                 "\\t1Einleitung\r\nJeder Tag trägt eine Zahl.\r\n");
        num.emplace(settings, services.services);
        num->SetPerson(kdtest::AnnaMueller); // day base 39 + 34 = 73
        texts.emplace(services.files, services.dialogs, settings.general.textschluessel);
        numerology::RegisterDayTexts(*texts,
                                     numerology::TextPlace(services.files.programDir(), "/sie"));
    }

    // Prints months from … to into `canvas` with the fixture's settings.
    void print(RecordingCanvas& canvas, printing::MonthYear from, printing::MonthYear to) {
        printing::PrintJob job(canvas, settings, services.services);
        numerology::PrintDayAnalysis(job, *num, *texts, {from, to}, services.services);
    }

    // Gives each of the nine day texts a body of `paragraphs` paragraphs of `sentences`
    // sentences of ten words each.
    void writeLongDayTexts(int sentences, int paragraphs) const {
        std::string paragraph;
        for (int i = 0; i < sentences; ++i)
            paragraph += "Ein langer Satz mit zehn Woertern fuer die Probe hier. ";
        std::string body;
        for (int i = 0; i < paragraphs; ++i)
            body += paragraph + "\r\n";
        for (int k = 1; k <= 9; ++k)
            kdtest::WriteFixtureText(dir, "gutschl/sie/gs" + std::to_string(k) + ".txt",
                                     "\\t1Tageszahl " + std::to_string(k) + "\r\n" + body);
    }

    // The first text call that drew `text`; throws when none did.
    static RecordingCanvas::Call textCall(const RecordingCanvas& canvas, const std::string& text) {
        for (const RecordingCanvas::Call& c : canvas.Texts())
            if (c.text == text)
                return c;
        throw std::runtime_error("not printed: " + text);
    }
};

} // namespace

TEST_F(DayAnalysis, DayNumbersOfAMonthForAKnownPerson) {
    // Day base 73: day d gives the cross sum of the cross sum of 73 + d.
    const std::vector<unsigned> november2024{2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7,
                                             8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
    EXPECT_EQ(numerology::MonthDayNumbers(*num, 11, 2024), november2024);
    // Month and year do not enter: only the length of the month differs.
    const std::vector<unsigned> february2023 = numerology::MonthDayNumbers(*num, 2, 2023);
    ASSERT_EQ(february2023.size(), 28u);
    EXPECT_TRUE(std::equal(february2023.begin(), february2023.end(), november2024.begin()));
    EXPECT_EQ(numerology::MonthDayNumbers(*num, 2, 2000).size(), 29u);
    EXPECT_EQ(numerology::MonthDayNumbers(*num, 2, 1900).size(), 28u);

    // A day base of 40: the 1st gives 41, 5 and the 10th 50, 5.
    num->SetPerson(kdtest::BornOn("Ada", "Bo", 3, 4, 1990));
    ASSERT_EQ(numerology::DayBase(num->Numbers()), 40u);
    const std::vector<unsigned> days = numerology::MonthDayNumbers(*num, 1, 2025);
    EXPECT_EQ(days[0], 5u);
    EXPECT_EQ(days[9], 5u);
}

TEST_F(DayAnalysis, TextsOfTheNineNumbersAndTheIntroduction) {
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(*texts->FileName(k),
                  dir.path().string() + "/dat/gutschl/sie/gs" + std::to_string(k) + ".txt");
    EXPECT_EQ(texts->FileName(numerology::DayIntroductionKey), nullptr);
    numerology::RegisterDayIntroduction(*texts, numerology::TextPlace("/p/", "/du"));
    EXPECT_EQ(*texts->FileName(numerology::DayIntroductionKey), "/p/dat/gutschl/du/gse.txt");

    const std::string seven = numerology::DayText(*texts, 7, {true, false});
    EXPECT_EQ(seven, "\x02Tageszahl 7\x02\r\n\r\nEin Tag der Zahl 7 bringt, was zu ihr "
                     "passt.\r\n\r\n\r\n");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(DayAnalysis, DecemberWithTheReferenceThenThreeMonthsOnTheNextPage) {
    RecordingCanvas canvas;
    print(canvas, {12, 1999}, {3, 2000});
    const printing::PrintJob measure(canvas, settings, services.services);
    EXPECT_EQ(textCall(canvas, "Gute oder schlechte Tage für Anna Müller").page, 1);
    EXPECT_EQ(textCall(canvas, "Monat Dezember 1999").page, 1);
    for (const char* title : {"Einleitung", "Tageszahl 1", "Tageszahl 9"})
        EXPECT_EQ(textCall(canvas, title).page, 1) << title;
    for (const char* month : {"Monat Januar 2000", "Monat Februar 2000", "Monat März 2000"})
        EXPECT_EQ(textCall(canvas, month).page, 2) << month;
    EXPECT_EQ(canvas.Calls(Op::NewPage).size(), 1u);
    EXPECT_EQ(canvas.Calls(Op::EndDocument).size(), 1u);

    // 32 cells a month; February 2000 (a leap year divisible by 400) fills 29 of them.
    const auto all = canvas.calls;
    const auto at = [&](const std::string& text) {
        return std::find_if(all.begin(), all.end(), [&](const RecordingCanvas::Call& c) {
            return c.op == Op::Text && c.text == text;
        });
    };
    const auto february = at("Monat Februar 2000");
    const auto march = at("Monat März 2000");
    EXPECT_EQ(std::count_if(february, march,
                            [](const RecordingCanvas::Call& c) {
                                return c.op == Op::Text && c.text == "numero-";
                            }),
              29);
    EXPECT_EQ(std::count_if(february, march,
                            [](const RecordingCanvas::Call& c) { return c.op == Op::Rectangle; }),
              32);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const RecordingCanvas::Call& c) {
                                return c.op == Op::Text && c.text == "logisch";
                            }),
              31 + 31 + 29 + 31);

    // The margins of the printout are 100 and 220 (1/251 inch): the month title stands at
    // 100 × 300 / 251 dots. Nothing is drawn below the bottom edge.
    EXPECT_EQ(textCall(canvas, "Monat Januar 2000").x, 100 * 300 / 251);
    for (const RecordingCanvas::Call& c : all) {
        if (c.op == Op::Rectangle) {
            EXPECT_LE(c.rect.bottom, measure.BottomEdge());
        }
    }
    EXPECT_EQ(services.progress.fractions.back(), 31 / 31.0);
}

TEST_F(DayAnalysis, CellsShowDayNumberAndWeekdayAsTheSettingsSay) {
    RecordingCanvas canvas;
    print(canvas, {1, 2024}, {1, 2024});
    // 1 January 2024 was a Monday; Anna's day number of the 1st is 2, of the 7th 8.
    const RecordingCanvas::Call& first = textCall(canvas, "Mo 1");
    EXPECT_TRUE(first.font.bold);
    EXPECT_EQ(first.font.points, 10);
    EXPECT_NO_THROW(textCall(canvas, "So 7"));
    const RecordingCanvas::Call& number = textCall(canvas, "2");
    EXPECT_EQ(number.font.points, 9);
    EXPECT_TRUE(number.font.bold);
    // Right of the cell's middle, below the captions.
    EXPECT_GT(number.x, first.x);
    EXPECT_GT(number.y, textCall(canvas, "logisch").y);
    EXPECT_EQ(textCall(canvas, "numero-").font.points, 6);

    settings.einstellungen.wochentage = false;
    canvas.Clear();
    print(canvas, {1, 2024}, {1, 2024});
    EXPECT_NO_THROW(textCall(canvas, "7"));
    EXPECT_THROW(textCall(canvas, "So 7"), std::runtime_error);
    EXPECT_THROW(textCall(canvas, "Mo 1"), std::runtime_error);
}

TEST_F(DayAnalysis, ReferenceBlockInTwoColumnsInSmallType) {
    RecordingCanvas canvas;
    print(canvas, {5, 2025}, {5, 2025});
    const int half = canvas.pageWidth() / 2;
    const int left = 100 * 300 / 251;
    // The introduction and 1 … 5 in the left column, one below the other.
    const RecordingCanvas::Call& intro = textCall(canvas, "Einleitung");
    EXPECT_EQ(intro.x, left);
    int y = intro.y;
    for (int k = 1; k <= 5; ++k) {
        const RecordingCanvas::Call& title = textCall(canvas, "Tageszahl " + std::to_string(k));
        EXPECT_EQ(title.x, left);
        EXPECT_GT(title.y, y);
        y = title.y;
    }
    // 6 … 9 in the right column, starting beside the introduction.
    const RecordingCanvas::Call& six = textCall(canvas, "Tageszahl 6");
    EXPECT_EQ(six.x, left + half - 50);
    EXPECT_EQ(six.y, intro.y);
    EXPECT_GT(textCall(canvas, "Tageszahl 9").y, six.y);
    // The bodies in 7-point type; the left column's lines end before the right column.
    const RecordingCanvas::Call& body =
        textCall(canvas, "Ein Tag der Zahl 1 bringt, was zu ihr passt.");
    EXPECT_EQ(body.font.points, 7);
    EXPECT_LT(body.x + canvas.WidthOf(45, 7), six.x);
    // The footer after the block is back in the size of the settings.
    const RecordingCanvas::Call& footer = textCall(canvas, "KALIDORA 98  ");
    EXPECT_EQ(footer.font.points, settings.drucker.fontsize - 2);

    // Without einleitung the block starts with the text of 1, and 6 stands beside it.
    settings.einstellungen.einleitung = false;
    canvas.Clear();
    print(canvas, {5, 2025}, {5, 2025});
    EXPECT_THROW(textCall(canvas, "Einleitung"), std::runtime_error);
    EXPECT_EQ(textCall(canvas, "Tageszahl 6").y, textCall(canvas, "Tageszahl 1").y);
}

TEST_F(DayAnalysis, LongTextsFlowDownBothColumnsPageByPage) {
    // Some 150 words each: the nine texts cannot stand in two columns below a calendar.
    writeLongDayTexts(15, 2);
    RecordingCanvas canvas;
    print(canvas, {12, 1999}, {1, 2000});
    const printing::PrintJob measure(canvas, settings, services.services);
    const int left = 100 * 300 / 251;
    const int right = left + canvas.pageWidth() / 2 - 50;

    // The titles in reading order (page, then column, then from the top) are the texts in
    // their order, and the first page uses both columns.
    struct Place {
        int page, column, y;
        std::string title;
    };
    std::vector<Place> places;
    for (const RecordingCanvas::Call& c : canvas.Texts())
        if (c.text == "Einleitung" || c.text.starts_with("Tageszahl "))
            places.push_back({c.page, c.x == right ? 1 : 0, c.y, c.text});
    ASSERT_EQ(places.size(), 10u);
    std::vector<Place> reading = places;
    std::stable_sort(reading.begin(), reading.end(), [](const Place& a, const Place& b) {
        return std::tie(a.page, a.column, a.y) < std::tie(b.page, b.column, b.y);
    });
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(reading[i].title, places[i].title);
    EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                            [](const Place& p) { return p.page == 1 && p.column == 1; }));

    // No line of a text (7 point, titles 8 point bold) below the bottom edge; January
    // starts on a page of its own.
    for (const RecordingCanvas::Call& c : canvas.Texts()) {
        if (c.font.points == 7 || (c.font.points == 8 && c.font.bold)) {
            EXPECT_LE(c.y + canvas.HeightOf(c.font.points), measure.BottomEdge()) << c.text;
        }
    }
    const int lastTextPage = places.back().page;
    EXPECT_EQ(textCall(canvas, "Monat Januar 2000").page, lastTextPage + 1);
}

TEST_F(DayAnalysis, TheTextsThatRunOnShareTheTwoColumnsOfTheirPage) {
    // Without the introduction the first page holds six texts below the calendar; the three
    // that run on would fit into the left column of the next page alone.
    settings.einstellungen.einleitung = false;
    writeLongDayTexts(15, 1);
    RecordingCanvas canvas;
    print(canvas, {12, 1999}, {12, 1999});
    // The texts on the last page stand in both columns.
    const int lastPage = textCall(canvas, "Tageszahl 9").page;
    EXPECT_GT(lastPage, 1);
    std::set<int> columns;
    for (const RecordingCanvas::Call& c : canvas.Texts())
        if (c.page == lastPage && c.text.starts_with("Tageszahl "))
            columns.insert(c.x);
    EXPECT_EQ(columns.size(), 2u);
}

TEST_F(DayAnalysis, TextsThatRunOnStartTheirPageWithAContinuationLine) {
    // Texts of some 130 words, as the program's own: with the introduction they cannot all
    // stand below the calendar.
    writeLongDayTexts(6, 2);
    RecordingCanvas canvas;
    print(canvas, {12, 1999}, {12, 1999});
    const printing::PrintJob measure(canvas, settings, services.services);
    ASSERT_EQ(canvas.pageNumber(), 2);
    // The second page begins with the line that says what continues, at the top margin,
    // and the texts below it stand in both columns.
    const RecordingCanvas::Call& continued = textCall(canvas, numerology::DayTextsContinued);
    EXPECT_EQ(continued.page, 2);
    EXPECT_EQ(continued.y, measure.TopMargin());
    std::set<int> columns;
    for (const RecordingCanvas::Call& c : canvas.Texts()) {
        if (c.page != 2 || !c.text.starts_with("Tageszahl "))
            continue;
        EXPECT_GT(c.y, continued.y) << c.text;
        columns.insert(c.x);
    }
    EXPECT_EQ(columns.size(), 2u);
    // The first page shows no such line.
    int lines = 0;
    for (const RecordingCanvas::Call& c : canvas.Texts())
        lines += c.text == numerology::DayTextsContinued;
    EXPECT_EQ(lines, 1);
}

TEST_F(DayAnalysis, TheSmallestTypeKeepsTheBlockOnItsPageWhenThatSuffices) {
    // Texts that run on to another page in 7-point type but stand below the calendar in
    // 6-point type, in the columns as designed.
    writeLongDayTexts(4, 2);
    RecordingCanvas canvas;
    print(canvas, {12, 1999}, {12, 1999});
    EXPECT_EQ(canvas.pageNumber(), 1);
    // The titles stand one point above the 6-point text (8 points above 7-point text).
    EXPECT_EQ(textCall(canvas, "Tageszahl 1").font.points, 7);
    EXPECT_EQ(textCall(canvas, "Tageszahl 6").y, textCall(canvas, "Einleitung").y);
}

TEST_F(DayAnalysis, ATitlePageWhenTheSettingsAskForIt) {
    settings.einstellungen.titelblatt = true;
    RecordingCanvas canvas;
    print(canvas, {5, 2025}, {6, 2025});
    EXPECT_EQ(textCall(canvas, "Numerologische").page, 1);
    EXPECT_EQ(textCall(canvas, "Tages-Analyse").page, 1);
    EXPECT_EQ(textCall(canvas, "Monat Mai 2025").page, 2);
    EXPECT_EQ(textCall(canvas, "Monat Juni 2025").page, 3);
    // One month alone ends with its reference block: no empty page follows.
    canvas.Clear();
    print(canvas, {5, 2025}, {5, 2025});
    EXPECT_EQ(canvas.Calls(Op::NewPage).size(), 1u);
}

TEST_F(DayAnalysis, FourCalendarsToAPageAfterTheFirst) {
    RecordingCanvas canvas;
    print(canvas, {1, 2025}, {10, 2025});
    EXPECT_EQ(textCall(canvas, "Monat Januar 2025").page, 1);
    for (const char* m : {"Februar", "März", "April", "Mai"})
        EXPECT_EQ(textCall(canvas, std::string("Monat ") + m + " 2025").page, 2) << m;
    for (const char* m : {"Juni", "Juli", "August", "September"})
        EXPECT_EQ(textCall(canvas, std::string("Monat ") + m + " 2025").page, 3) << m;
    EXPECT_EQ(textCall(canvas, "Monat Oktober 2025").page, 4);
}

TEST_F(DayAnalysis, MissingTextsLeaveTheBlockEmptyAndTellOnce) {
    std::filesystem::remove(dir.file("dat/gutschl/sie/gs4.txt"));
    RecordingCanvas canvas;
    print(canvas, {5, 2025}, {5, 2025});
    EXPECT_THROW(textCall(canvas, "Tageszahl 4"), std::runtime_error);
    EXPECT_NO_THROW(textCall(canvas, "Tageszahl 5"));
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_NE(services.dialogs.shown[0].text.find("gs4.txt"), std::string::npos);
}

namespace {

// A printer that fails when it is to draw one given text.
class FailingCanvas : public RecordingCanvas {
public:
    explicit FailingCanvas(std::string failOn) : failOn_(std::move(failOn)) {}
    void text(int x, int y, const std::string& s, const platform::Color& color) override {
        if (s == failOn_)
            throw platform::Error("Der Drucker meldet einen Fehler.");
        RecordingCanvas::text(x, y, s, color);
    }

private:
    std::string failOn_;
};

} // namespace

TEST_F(DayAnalysis, ThePrintoutLeavesEverySettingAsItWasAlsoWhenItFails) {
    settings.drucker.left = 150;
    settings.drucker.right = 40;
    settings.drucker.fontsize = 11;
    settings.drucker.zeilenabstand = 130;
    settings.drucker.absatzabstand = 180;
    settings.drucker.titelabstand = 210;
    const auto before = printLayout(settings);
    const std::string ini = dir.file("KALIDORA.INI");

    RecordingCanvas ok;
    printing::PrintJob job(ok, settings, services.services);
    numerology::PrintDayAnalysis(job, *num, *texts, {{5, 2025}, {7, 2025}}, services.services);
    EXPECT_EQ(printLayout(job.Settings()), before);
    EXPECT_EQ(printLayout(settings), before);

    // A month title (the margins are changed then) and a text of the reference block (the
    // font and the spacings as well).
    for (const char* failOn : {"Monat Juni 2025", "Ein Tag der Zahl 3 bringt, was zu ihr passt."}) {
        SCOPED_TRACE(failOn);
        FailingCanvas canvas(failOn);
        printing::PrintJob failing(canvas, settings, services.services);
        EXPECT_THROW(numerology::PrintDayAnalysis(failing, *num, *texts, {{5, 2025}, {7, 2025}},
                                                  services.services),
                     platform::Error);
        EXPECT_EQ(printLayout(failing.Settings()), before);
        EXPECT_EQ(printLayout(settings), before);
        // The document was ended, so the printer is free again.
        EXPECT_FALSE(failing.DocumentStarted());
        EXPECT_EQ(canvas.Calls(Op::EndDocument).size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(ini));
}
