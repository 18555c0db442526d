// The Pythagoras square: digit counts of birth dates and first names, the cell texts, the
// arrows and their list, the name lines, the texts registered from key 400 on with each
// switch, and the printout's introduction and arrow texts on a recording canvas.

#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "core/AppState.h"
#include "numerology/ArrowAnalysis.h"
#include "numerology/ArrowReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>

using namespace numerology;

namespace {

DigitTally Tally(std::initializer_list<std::pair<int, unsigned>> counts) {
    DigitTally t{};
    for (const auto& [digit, count] : counts)
        t[static_cast<std::size_t>(digit - 1)] = count;
    return t;
}

double Date(int day, int month, int year) {
    return platform::datetime::encodeDate(year, month, day);
}

TEST(ArrowSquare, CountsTheDigitsOfABirthDateAndFindsItsArrows) {
    // Zeros and separators count nothing; 2, 5 and 8 are all absent: only arrow 8.
    const DigitTally counts = BirthDateDigits(Date(16, 9, 1970));
    EXPECT_EQ(counts, Tally({{1, 2}, {6, 1}, {7, 1}, {9, 2}}));
    EXPECT_EQ(FindArrows(counts), std::vector<int>{8});
    EXPECT_EQ(ArrowListText(FindArrows(counts)), "Pfeile: 8; ");
    EXPECT_EQ(CountLinesText(counts), "zweimal die 1\neinmal die 6\neinmal die 7\nzweimal die 9\n");

    // A date of many ones: seven ones and a nine, empty diagonal, middle row and column.
    const DigitTally ones = BirthDateDigits(Date(11, 11, 1911));
    EXPECT_EQ(ones, Tally({{1, 7}, {9, 1}}));
    EXPECT_EQ(FindArrows(ones), (std::vector<int>{4, 8, 14}));
    EXPECT_EQ(CountLinesText(ones), "siebenmal die 1\neinmal die 9\n");
}

TEST(ArrowSquare, FindsFullAndEmptyArrowsOfEveryPair) {
    DigitTally all;
    all.fill(1);
    EXPECT_EQ(FindArrows(all), (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
    EXPECT_EQ(FindArrows(DigitTally{}), (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(ArrowListText({1, 9, 12}), "Pfeile: 1; 9; 12; ");
    EXPECT_EQ(ArrowListText({}), "Pfeile: ");
    EXPECT_EQ(CountLinesText(Tally({{3, 10}, {4, 9}})), "mehr als 9 Mal die 3\nneunmal die 4\n");
}

TEST(ArrowSquare, CountsTheLetterValuesOfTheFirstNameWithUmlautsAsFive) {
    // Ö 5, Z 8, G 7, Ü 5, R 9 (umlauts are not folded to their vowel here).
    EXPECT_EQ(NameDigits("Özgür"), Tally({{5, 2}, {7, 1}, {8, 1}, {9, 1}}));
    const std::vector<NameLine> lines = NameLines("Özgür");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (NameLine{{"Ö", 5}, {"Z", 8}, {"G", 7}, {"Ü", 5}, {"R", 9}}));
    // Y is 7; blanks, hyphens, ß and accented letters count nothing and show no digit.
    EXPECT_EQ(NameDigits("Yé-ß a"), Tally({{1, 1}, {7, 1}}));
    EXPECT_EQ(NameLines("é a")[0], (NameLine{{"É", 0}, {" ", 0}, {"A", 1}}));
}

TEST(ArrowSquare, SplitsLongNamesAtTheirLastBlankOrAfterThirteenCharacters) {
    const auto texts = [](std::string_view name) {
        std::vector<std::string> out;
        for (const NameLine& line : NameLines(name)) {
            std::string s;
            for (const NameLetter& l : line)
                s += l.letter;
            out.push_back(s);
        }
        return out;
    };
    EXPECT_EQ(texts("Maria Theresia"), (std::vector<std::string>{"MARIA", "THERESIA"}));
    EXPECT_EQ(texts("Anna Maria Luisa"), (std::vector<std::string>{"ANNA MARIA", "LUISA"}));
    EXPECT_EQ(texts("Maximilianeum-Alex"), (std::vector<std::string>{"MAXIMILIANEUM", "-ALEX"}));
    // A blank at the 14th character itself is not before it.
    EXPECT_EQ(texts("Abcdefghijklm Xy"), (std::vector<std::string>{"ABCDEFGHIJKLM", " XY"}));
    EXPECT_EQ(texts("Abcdefghijklm"), (std::vector<std::string>{"ABCDEFGHIJKLM"}));
}

TEST(ArrowSquare, CellTextsAndDigitFileNames) {
    struct Case {
        int digit;
        unsigned count;
        const char* cell;
        const char* file;
    };
    for (const Case& c :
         {Case{1, 1, "1", "1_1.txt"}, Case{1, 5, "11111", "1_5.txt"}, Case{1, 7, "7*1", "1_5.txt"},
          Case{2, 6, "6*2", "2_5.txt"}, Case{3, 4, "3333", "3_4.txt"},
          Case{7, 5, "77777", "7_4.txt"}, Case{9, 12, "12*9", "9_4.txt"}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CellText(c.digit, c.count), c.cell);
        EXPECT_EQ(DigitFileName(c.digit, c.count), c.file);
    }
    EXPECT_EQ(CellText(4, 0), "");
    EXPECT_EQ(ArrowFileName(12), "text12.txt");
}

struct ArrowTexts : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    // The texts' key before the calculator reads it.
    const bool keyed = (app.settings.general.textschluessel = kdtest::FixtureKey, true);
    TNumerologie numerology{app.settings, app.services};
    ArrowAnalysis arrows{numerology, app.settings, services.files};

    void SetUp() override {
        app.settings.einstellungen.titel_fett = false;
        app.settings.einstellungen.titel_unterstreichen = false;
        app.settings.einstellungen.titelblatt = false;
        kdtest::WriteFixtureText(dir, "pythagor/sie/pyt.txt", "\\t1Legende\nDas Quadrat.\n");
        kdtest::WriteFixtureText(dir, "pythagor/sie/text8.txt", "\\t1Pfeil acht\nLeer.\n");
        for (const char* name : {"1_2", "6_1", "7_1", "9_2"})
            kdtest::WriteFixtureText(dir, std::string("pythagor/sie/") + name + ".txt",
                                     std::string("\\t1Ziffer ") + name + "\nText.\n");
        numerology.SetPerson(
            persons::TPerson("Özgür", "Kaya", Date(16, 9, 1970), "OKA", persons::SexMale));
    }
    // The files registered from 400 on, relative to the folder pythagor/sie.
    std::vector<std::string> registered() {
        std::vector<std::string> names;
        const std::string folder = dir.path().string() + "/dat/pythagor/sie/";
        for (int key = keys::Pythagoras; key < keys::Pythagoras + arrows.TextsRegistered(); ++key)
            names.push_back(numerology.Texts().FileName(key)->substr(folder.size()));
        return names;
    }
    void square(bool name, bool date) {
        int y = 0;
        arrows.ArrowSquare(arrows.DigitCounts(name, date), nullptr, {}, y, true, true);
    }
};

TEST_F(ArrowTexts, RegistersLegendArrowsAndDigitsFrom400AsTheSwitchesSay) {
    square(false, true);
    EXPECT_EQ(registered(), (std::vector<std::string>{"pyt.txt", "text8.txt", "1_2.txt", "6_1.txt",
                                                      "7_1.txt", "9_2.txt"}));
    EXPECT_EQ(arrows.ArrowSummary(), "Pfeile: 8; ");
    EXPECT_EQ(arrows.ArrowTextKey(8), 401);

    app.settings.phythagoras.pfeile_pfeile = false;
    square(false, true);
    EXPECT_EQ(registered(),
              (std::vector<std::string>{"pyt.txt", "1_2.txt", "6_1.txt", "7_1.txt", "9_2.txt"}));
    EXPECT_EQ(arrows.ArrowTextKey(8), -1);

    app.settings.phythagoras.pfeile_zahlen = false;
    app.settings.phythagoras.pfeile_legende = false;
    square(false, true);
    EXPECT_TRUE(registered().empty());
    EXPECT_EQ(arrows.ArrowTexts(true, true), "");
}

TEST_F(ArrowTexts, WithoutTheLegendTheFirstTextStandsAt400AndIsShown) {
    app.settings.phythagoras.pfeile_legende = false;
    square(false, true);
    EXPECT_EQ(registered().front(), "text8.txt");
    const std::string shown = arrows.ArrowTexts(true, true);
    EXPECT_NE(shown.find("Pfeil acht"), std::string::npos) << shown;
    EXPECT_EQ(arrows.ArrowTexts(true, false), shown) << "no legend to leave out";
    EXPECT_EQ(arrows.ArrowTexts(false, true), "");

    app.settings.phythagoras.pfeile_legende = true;
    square(false, true);
    EXPECT_NE(arrows.ArrowTexts(true, true).find("Legende"), std::string::npos);
    const std::string withoutLegend = arrows.ArrowTexts(true, false);
    EXPECT_EQ(withoutLegend.find("Legende"), std::string::npos);
    EXPECT_NE(withoutLegend.find("Pfeil acht"), std::string::npos);
}

TEST_F(ArrowTexts, ListsAreEmptyWithoutASourceAndTheNameAddsItsDigits) {
    EXPECT_EQ(arrows.ArrowList(false, false), "");
    EXPECT_EQ(arrows.CountLines(false, false), "");
    EXPECT_EQ(arrows.DigitCounts(true, true),
              Tally({{1, 2}, {5, 2}, {6, 1}, {7, 2}, {8, 1}, {9, 3}}));
    EXPECT_EQ(arrows.ArrowList(true, false), "Pfeile: 12; 15; ");
}

// The printout's introduction is the legend under a key of its own: with the legend switched
// off for the screen, the printout still opens with it and never prints an arrow text in
// its place; each arrow's text follows its small square.
TEST_F(ArrowTexts, ThePrintoutsIntroductionIsTheLegendWhateverTheScreenSwitch) {
    app.settings.phythagoras.pfeile_legende = false;
    app.settings.einstellungen.einleitung = true;
    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, app.settings, services.services);
    PrintArrows(job, arrows, {false, true}, services.progress);
    std::vector<std::string> titles;
    for (const auto& call : canvas.calls)
        if (call.op == fakes::RecordingCanvas::Op::Text &&
            (call.text == "Legende" || call.text == "Pfeil acht" ||
             call.text.rfind("Ziffer ", 0) == 0))
            titles.push_back(call.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Legende", "Pfeil acht", "Ziffer 1_2", "Ziffer 6_1",
                                                "Ziffer 7_1", "Ziffer 9_2"}));
    // The job's paragraph spacing is back after the halved digit texts.
    EXPECT_EQ(job.Settings().drucker.absatzabstand, app.settings.drucker.absatzabstand);
}

TEST_F(ArrowTexts, NothingIsPrintedWithoutASource) {
    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, app.settings, services.services);
    PrintArrows(job, arrows, {false, false}, services.progress);
    EXPECT_TRUE(canvas.calls.empty());
}

} // namespace
