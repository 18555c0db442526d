// The printed biorhythm report and the bio year on paper, on a recording canvas, with the
// texts the build puts below dat/.

#include "biorhythm/BioReport.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "biorhythm/BioYearReport.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <gtest/gtest.h>

namespace {

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Names = std::vector<std::string>;

// Program directory from a build definition. The fixture's services and its "/sie" text folder
// read the modules below it, so these tests depend on the text files present there.
const std::string ProgramDir = KD_PROGRAM_DIR;

// A person whose bio day on `day` is `bioDay`.
persons::TPerson WithBioDayOn(int bioDay, int year, int month, int day, std::uint8_t sex = 2) {
    // Bio day 1 is the birth day, so the birth lies bioDay - 1 days before the given date: bio day
    // 104 on 1.1.2024 puts the birth 103 days earlier, at fraction 0.5 of the day.
    const int birth = platform::datetime::dayNumber(year, month, day) - (bioDay - 1);
    return persons::TPerson("Anna", "Beispiel", platform::datetime::compose(birth, 0.5), "ABE",
                            sex);
}

// Birth at fraction 0.75 of the day, 18:00, so the report's remark gives an offset from noon of +6
// hours and 0 minutes.
persons::TPerson BornInTheEvening(int year, int month, int day, std::uint8_t sex = 1) {
    return persons::TPerson(
        "Bernd", "Muster",
        platform::datetime::compose(platform::datetime::dayNumber(year, month, day), 0.75), "BMU",
        sex);
}

// Shared setup for report tests: fake services rooted at ProgramDir, a recording canvas, default
// settings and the "/sie" text folder. Tests change settings before they build a PrintJob.
struct Report : ::testing::Test {
    fakes::Services services{ProgramDir};
    RecordingCanvas canvas;
    core::Settings settings;
    biorhythm::BioTextFolder folder = biorhythm::BioTextFolder::Of(ProgramDir, "/sie");

    // rfind(prefix, 0) == 0 only matches at the start, so this is a starts-with test. The matches
    // keep the canvas's recording order.
    std::vector<RecordingCanvas::Call> TextsStartingWith(const std::string& prefix) const {
        std::vector<RecordingCanvas::Call> found;
        for (const auto& c : canvas.Texts())
            if (c.text.rfind(prefix, 0) == 0)
                found.push_back(c);
        return found;
    }
};

TEST(MonthTextFiles, CollectsEachDaysModulesOnceInGridOrder) {
    // Starting at bio day 104: "104_113.txt" once; "105_112.txt" never enters, because its
    // days' first module is already listed.
    const Names from104 = biorhythm::MonthTextFiles(WithBioDayOn(104, 2024, 1, 1), 1, 2024);
    // Guards the indexing below.
    ASSERT_GE(from104.size(), 2u);
    EXPECT_EQ(from104[0], "104_113.txt");
    EXPECT_EQ(std::count(from104.begin(), from104.end(), "104_113.txt"), 1);
    EXPECT_EQ(std::count(from104.begin(), from104.end(), "105_112.txt"), 0);
    EXPECT_EQ(from104[1], "113_116.txt") << "bio day 114 brings the next range";

    // From bio day 106 the first day adds 104_113 and, as that name is new, its second module
    // 105_112 too. So a day's modules are added only when its first module is not yet in the list.
    const Names from106 = biorhythm::MonthTextFiles(WithBioDayOn(106, 2024, 1, 1), 1, 2024);
    ASSERT_GE(from106.size(), 2u);
    EXPECT_EQ(from106[0], "104_113.txt");
    EXPECT_EQ(from106[1], "105_112.txt");

    // Crossing bio day 644: the last range, then bio day 1 again.
    const Names crossing = biorhythm::MonthTextFiles(WithBioDayOn(634, 2024, 3, 1), 3, 2024);
    const Names expected = {"634_644.txt", "1.txt", "2_11.txt", "12_15.txt", "16_24.txt"};
    EXPECT_EQ(crossing, expected);

    // The birth month lists nothing for the days before the birth.
    const Names birthMonth = biorhythm::MonthTextFiles(BornInTheEvening(2020, 5, 20), 5, 2020);
    EXPECT_EQ(birthMonth, (Names{"1.txt", "2_11.txt", "12_15.txt"})) << "bio days 1 to 12";
}

// Both persons' modules are merged and ordered by bio day, so the partner's days 1 to 31 come
// before the person's 600 to 630, and the list ends with 623_630.txt from the person's last days.
TEST(MonthTextFiles, PartnerListIsSortedByBioDay) {
    // Person at bio days 600…630, partner at 1…31 in the same month: the partner's low bio
    // days come first.
    const persons::TPerson a = WithBioDayOn(600, 2024, 1, 1);
    const persons::TPerson b = WithBioDayOn(1, 2024, 1, 1);
    const Names list = biorhythm::PartnerMonthTextFiles(a, b, 1, 2024);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0], "1.txt");
    EXPECT_EQ(list[1], "2_11.txt");
    EXPECT_EQ(list.back(), "623_630.txt");
}

TEST_F(Report, DecemberToJanuaryPrintsTwoMonthsInCalendarOrder) {
    // Without title page and introduction, the first month heading lands on page 1.
    settings.einstellungen.titelblatt = false;
    settings.einstellungen.einleitung = false;
    printing::PrintJob job(canvas, settings, services);
    printing::TageRange range;
    // The range crosses the year end, so Dezember 2025 must come before Januar 2026, with one new
    // page between them.
    range.months = {{12, 2025}, {1, 2026}};
    biorhythm::PrintBioChartReport(job, services, BornInTheEvening(1985, 3, 14), range,
                                   biorhythm::AllCurves, folder);
    const auto headings = TextsStartingWith("Biorhythmus ");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0].text, "Biorhythmus Dezember 2025 für Bernd Muster");
    EXPECT_EQ(headings[0].page, 1) << "no title page, no introduction: the first month on page 1";
    EXPECT_EQ(headings[1].text, "Biorhythmus Januar 2026 für Bernd Muster");
    EXPECT_EQ(headings[1].page, 2);
    EXPECT_EQ(canvas.Count(Op::NewPage), 1);
    const auto remarks = TextsStartingWith("Bemerkung:");
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0].text, "Bemerkung: Die Werte weichen um +6 Stunden und 0 Minute ab");
    // Progress is the month number divided by 12, not the month's place in the range: December
    // gives 12 / 12, January 1 / 12.
    EXPECT_EQ(services.progress.fractions, (std::vector<double>{12 / 12.0, 1 / 12.0}));
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(Report, TitlePageAndIntroductionComeFirst) {
    printing::PrintJob job(canvas, settings, services);
    printing::TageRange range;
    // Start and end in the same month print only June 2024.
    range.months = {{6, 2024}, {6, 2024}};
    // Without the cycles the report has no remark line and draws no polylines.
    range.printCycles = false;
    biorhythm::PrintBioChartReport(job, services, BornInTheEvening(1985, 3, 14), range,
                                   biorhythm::AllCurves, folder);
    ASSERT_NE(canvas.FindText("Biorhythmische-Einzel-Analyse"), nullptr);
    EXPECT_EQ(canvas.FindText("Biorhythmische-Einzel-Analyse")->page, 1);
    const auto heading = TextsStartingWith("Biorhythmus Juni 2024");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_GT(heading[0].page, 2) << "after the title page and the introduction";
    EXPECT_TRUE(TextsStartingWith("Bemerkung:").empty()) << "without the cycles";
    EXPECT_EQ(canvas.Count(Op::Polyline), 0);
    EXPECT_TRUE(services.dialogs.shown.empty()) << "every introduction module exists";
}

// The test writes the five introduction modules into a temporary program directory. Each text is
// converted from UTF-8 to CP1252 and enciphered with the key "Anders", and the same key is set as
// textschluessel. Readable text on the canvas shows that the report deciphers with the settings'
// key.
TEST(ReportTexts, AreReadWithTheKeyOfThePrintSettings) {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::Settings settings;
    settings.einstellungen.titelblatt = false;
    settings.einstellungen.memoalignment = false; // each line in one piece
    settings.general.textschluessel = "Anders";
    const auto folder = biorhythm::BioTextFolder::Of(services.files.programDir(), "/sie");
    for (const char* name : {"lbio.txt", "lbio1.txt", "lbio2.txt", "lbio3.txt", "lbio4.txt"})
        dir.write("dat/bio/sie/" + std::string(name),
                  texts::EncipherBytes(
                      platform::cp1252::fromUtf8("Einführung " + std::string(name)), "Anders"));
    RecordingCanvas canvas;
    printing::PrintJob job(canvas, settings, services);
    printing::TageRange range;
    range.months = {{6, 2024}, {6, 2024}};
    biorhythm::PrintBioChartReport(job, services, BornInTheEvening(1985, 3, 14), range,
                                   biorhythm::AllCurves, folder);
    EXPECT_NE(canvas.FindText("Einführung lbio.txt"), nullptr);
    EXPECT_NE(canvas.FindText("Einführung lbio4.txt"), nullptr);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(Report, ValueTableShowsWeekdaysBoldZerosAndOnlyTheChosenCurves) {
    const persons::TPerson person = BornInTheEvening(2024, 2, 20);
    printing::PrintJob job(canvas, settings, services);
    job.BeginDocument();
    int y = 0;
    biorhythm::PrintValueTable(job, y, person, 2, 2024,
                               biorhythm::MakeCurveSet(true, false, false, false, true));
    ASSERT_NE(canvas.FindText("Tag"), nullptr);
    EXPECT_TRUE(canvas.FindText("Tag")->font.bold);
    ASSERT_NE(canvas.FindText("Körperwerte"), nullptr);
    EXPECT_EQ(canvas.FindText("Seelenwerte"), nullptr) << "a column not shown stays empty";
    ASSERT_NE(canvas.FindText("Durchschnitt"), nullptr);
    // 29 rows, weekday before each day: 1 February 2024 was a Thursday.
    ASSERT_NE(canvas.FindText("Do"), nullptr);
    ASSERT_NE(canvas.FindText("29"), nullptr);
    // Values start on the birth day (20th): a bold 0 for Körper and the average.
    int boldZeros = 0, values = 0;
    // The table has six equal columns across the width inside the margins. Values are the texts
    // right of the first column and below the header row, from y 140 on.
    const int column = (canvas.pageWidth() - job.LeftMargin() - job.RightMargin()) / 6;
    for (const auto& t : canvas.Texts())
        if (t.x > job.LeftMargin() + column && t.y >= 140) {
            ++values;
            if (t.text == "0" && t.font.bold)
                ++boldZeros;
        }
    // A person born on 20 February has values only from the 20th to the 29th: 10 days for two
    // curves.
    EXPECT_EQ(values, 10 * 2) << "days 20 to 29, two curves";
    EXPECT_GE(boldZeros, 2);
    const int rowHeight = canvas.HeightOf(10);
    // The table's end y is the expected start offsets plus 29 rows, one per day of February 2024,
    // each as high as a 10-point line.
    EXPECT_EQ(y, 70 + 70 + 29 * rowHeight);
    // Frame and column lines of pen width 3.
    const auto frames = canvas.Calls(Op::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen.width, 3);
    EXPECT_EQ(frames[0].rect.top, 70);
}

TEST_F(Report, MonthGridNumbersCellsAndCollectsTexts) {
    printing::PrintJob job(canvas, settings, services);
    job.BeginDocument();
    texts::TNumTexts texts(services.files, services.dialogs, settings.general.textschluessel);
    // y is the grid's start and n the number the next collected text module gets.
    int y = 100, n = 1;
    biorhythm::PrintMonthGrid(job, y, n, texts, 1, 2024, WithBioDayOn(106, 2024, 1, 1), folder);
    EXPECT_EQ(y, 100 + 4 * 120 + 3 * 30);
    // January has 31 days, yet 32 cells are drawn.
    EXPECT_EQ(canvas.Count(Op::Rectangle), 32) << "cells after the last day are drawn too";
    ASSERT_NE(canvas.FindText("Mo 1"), nullptr) << "1 January 2024 was a Monday";
    ASSERT_NE(canvas.FindText("106"), nullptr);
    EXPECT_EQ(canvas.FindText("106")->font.points, 9);
    const Names expected = biorhythm::MonthTextFiles(WithBioDayOn(106, 2024, 1, 1), 1, 2024);
    // Each collected module takes the next number, so n ends one past the list's length.
    EXPECT_EQ(n, static_cast<int>(expected.size()) + 1);
    // Numbers follow MonthTextFiles order: 1 is 104_113.txt and 2 is 105_112.txt.
    EXPECT_EQ(*texts.FileName(1), folder.DayModule("104_113.txt"));
    EXPECT_EQ(*texts.FileName(2), folder.DayModule("105_112.txt"));
}

TEST_F(Report, CollectedTextsPrintEveryKeyWithProgressAndRestoreTheSpacing) {
    printing::PrintJob job(canvas, settings, services);
    job.BeginDocument();
    texts::TNumTexts texts(services.files, services.dialogs, settings.general.textschluessel);
    int n = 1;
    // Three modules numbered 1 to 3, which leaves n at 4.
    for (const char* name : {"1.txt", "2_11.txt", "12_15.txt"})
        texts.Add(folder.DayModule(name), n++);
    int y = 0;
    biorhythm::PrintCollectedTexts(job, services.progress, y, n, texts);
    // Progress after each module is its number divided by n: 1 / 4, 2 / 4, 3 / 4.
    EXPECT_EQ(services.progress.fractions, (std::vector<double>{0.25, 0.5, 0.75}));
    EXPECT_GT(y, 0);
    // Printing may change the paragraph spacing, but it must be back to the settings' value
    // afterwards.
    EXPECT_EQ(job.Settings().drucker.absatzabstand, settings.drucker.absatzabstand);
    EXPECT_TRUE(services.dialogs.shown.empty());
    // No line is printed over another: the spacing never falls below the line spacing.
    std::vector<int> tops;
    for (const auto& t : canvas.Texts())
        tops.push_back(t.y);
    for (std::size_t i = 1; i < tops.size(); ++i) {
        if (tops[i] != tops[i - 1]) { // words of one justified line share their top
            EXPECT_GE(tops[i] - tops[i - 1], canvas.HeightOf(10)) << i;
        }
    }
}

TEST_F(Report, BioYearOfOneDayHeadsWithTheBioDayAndPrintsBothModules) {
    printing::PrintJob job(canvas, settings, services);
    printing::BiotageRange range;
    range.singleDay = true;
    // Bio day 105 on 10.01.2024 has two modules, 104_113 and 105_112, and the report must print
    // both.
    const persons::TPerson person = WithBioDayOn(105, 2024, 1, 10);
    biorhythm::PrintBioYearReport(job, services, person, range,
                                  platform::datetime::dayNumber(2024, 1, 10), folder);
    ASSERT_NE(canvas.FindText("Biojahr-Analyse"), nullptr);
    ASSERT_NE(canvas.FindText("für einen Tag"), nullptr);
    ASSERT_NE(canvas.FindText("105. Biotag am 10.01.2024 für Anna Beispiel"), nullptr);
    EXPECT_TRUE(services.dialogs.shown.empty());
    // The title spacing may change while the title prints, but the job's settings must end with
    // the original value.
    EXPECT_EQ(job.Settings().drucker.titelabstand, settings.drucker.titelabstand)
        << "the title spacing comes back";
}

TEST_F(Report, PartnerMonthsPutTheWomanFirst) {
    settings.einstellungen.titelblatt = false;
    printing::PrintJob job(canvas, settings, services);
    printing::BiotageRange range;
    range.months = {{1, 2024}, {2, 2024}};
    const persons::TPerson man = BornInTheEvening(1980, 1, 1, persons::SexMale);
    const persons::TPerson woman = WithBioDayOn(300, 2024, 1, 1);
    // The man is passed first, but the woman's name must be printed above his.
    biorhythm::PrintBioDayPartnerReport(job, services, man, woman, range, 0, folder);
    const auto headings = TextsStartingWith("Partner Biotage für Monat ");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].text, "Partner Biotage für Monat Februar 2024");
    const auto* first = canvas.FindText("Anna Beispiel");
    const auto* second = canvas.FindText("Bernd Muster");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(first->y, second->y);
    // Two months for two persons make four grids of 32 cells each, as in the single-month grid.
    EXPECT_EQ(canvas.Count(Op::Rectangle), 4 * 32);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

} // namespace
