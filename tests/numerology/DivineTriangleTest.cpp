// The divine triangle: the letter cells of a first name, the numbers of the figure, the
// experiences of both procedures, their merging into period texts, the keys the texts are
// registered under, the composed texts and the printout (on texts of the test's own).

#include "numerology/DivineTriangle.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "TriangleFixtureTexts.h"
#include "core/AppState.h"
#include "numerology/DivineTriangleFigure.h"
#include "numerology/DivineTriangleReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace numerology;

namespace {

// Builds a female person named Müller, born 29.11.1965 by default; every worked number for Anna
// below comes from this date, and some tests change only the first name, day or month.
persons::TPerson person(const char* first, int day = 29, int month = 11, int year = 1965) {
    return persons::TPerson(first, "Müller", platform::datetime::encodeDate(year, month, day),
                            "AMU", persons::SexFemale);
}

// Joins the letter of each cell, so the whole row of cells can be compared as one string.
std::string letters(const TriangleCells& cells) {
    std::string s;
    for (const TriangleCell& c : cells)
        s += c.letter;
    return s;
}

// Collects the indices of the cells flagged as a word end, in ascending order.
std::vector<int> marks(const TriangleCells& cells) {
    std::vector<int> m;
    for (std::size_t q = 0; q < cells.size(); ++q)
        if (cells[q].wordEnd)
            m.push_back(static_cast<int>(q));
    return m;
}

// Each case expects twelve cells: the letters repeated from the start until twelve are filled. For
// "Anna Maria" the nine letters are followed by A, N, N. A word end is marked on the last letter
// of each word, and again for every full repetition that finishes a word: "ANNA" gives 3, 7 and
// 11, while the unfinished "ANN" of "Anna Maria" adds no mark.
TEST(TriangleCells, RepeatTheFirstNameAndMarkWordEnds) {
    const struct {
        const char* name;
        const char* letters;
        std::vector<int> marks;
    } cases[] = {
        {"ANNA", "ANNAANNAANNA", {3, 7, 11}},
        {"Anna Maria", "ANNAMARIAANN", {3, 8}},
        // Hyphens and apostrophes end words like a blank; digits and signs are skipped.
        {"Karl-Heinz", "KARLHEINZKAR", {3, 8}},
        {"D'Arcy", "DARCYDARCYDA", {0, 4, 5, 9, 10}},
        {"Jo 2 Ann", "JOANNJOANNJO", {1, 4, 6, 9, 11}},
        {"Lu\xE2\x80\x99is!", "LUISLUISLUIS", {1, 3, 5, 7, 9, 11}},
        // Capitals by the code page, accents folded; letters that do not fold are skipped.
        {"Émile Åsa", "EMILESAEMILE", {4, 6, 11}},
        {"  Bo  ", "BOBOBOBOBOBO", {1, 3, 5, 7, 9, 11}},
    };
    // SCOPED_TRACE puts the case's name into any failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TriangleCells cells = ComputeTriangleCells(c.name);
        EXPECT_EQ(letters(cells), c.letters);
        EXPECT_EQ(marks(cells), c.marks);
    }
}

// A value above 9 is shown with its cross sum after a slash. K=11 becomes 2, S=19 becomes 10 and
// then 1, V=22 becomes 4, so 11 and 22 are reduced here too; E=5 has no slash.
TEST(TriangleCells, ShowValueAndReducedValue) {
    const TriangleCells cells = ComputeTriangleCells("EKSV");
    EXPECT_EQ(CellText(cells[0]), "E=5");
    EXPECT_EQ(CellText(cells[1]), "K=11/2");
    EXPECT_EQ(CellText(cells[2]), "S=19/1");
    EXPECT_EQ(CellText(cells[3]), "V=22/4");
}

// Every character of these names is skipped: nothing, digits, separators, or letters that do not
// fold. Each one must be refused by HasTriangleLetters, by ComputeTriangleCells and by
// ComputeTriangle alike. A single usable letter is enough, as "Ø-A" shows.
TEST(TriangleCells, AFirstNameWithoutLettersIsRefused) {
    for (const char* name : {"", "123", " - ' ", "Øß"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HasTriangleLetters(name));
        // try/catch is used instead of EXPECT_THROW so that the message text can be compared as
        // well.
        try {
            ComputeTriangleCells(name);
            ADD_FAILURE() << "no refusal";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), NoTriangleLettersMessage);
        }
        EXPECT_THROW(ComputeTriangle(person(name), Method::Europaeisch), platform::Error);
    }
    EXPECT_TRUE(HasTriangleLetters("Ø-A"));
}

// Each square adds one part of the birth date to three cell values and is paired with its cross
// sum, for example 40 with 4. For the sides, the European method takes the day as 2 while the
// American one takes 29, and both sums reduce to 7.
TEST(TriangleNumbers, SquaresAndSidesFromCellsAndBirthDate) {
    // Anna, 29.11.1965: A1 N14 N14 | A1 A1 N14 | N14 A1 A1 | N14 N14 A1.
    const TriangleNumbers n = ComputeTriangle(person("Anna"), Method::Europaeisch);
    EXPECT_EQ(n.square1, (NumberPair{40, 4})); // 11 + 1 + 14 + 14
    EXPECT_EQ(n.square2, (NumberPair{45, 9})); // 29 + 1 + 1 + 14
    EXPECT_EQ(n.square3, (NumberPair{37, 1})); // 21 + 14 + 1 + 1
    EXPECT_EQ(n.square4, (NumberPair{40, 4})); // 11 + 14 + 14 + 1
    EXPECT_EQ(n.date, (NumberPair{34, 7}));    // 11 + 2 + 21
    EXPECT_EQ(ComputeTriangle(person("Anna"), Method::Amerikanisch).date,
              (NumberPair{61, 7})); // 29 + 11 + 21
    // A compound above 78 becomes its cross sum: 12 + 26·3 = 90.
    EXPECT_EQ(ComputeTriangle(person("ZZZ", 1, 12), Method::Europaeisch).square1,
              (NumberPair{9, 9}));
}

// The large procedure makes six entries for each stretch, and 54 entries means nine stretches.
// Stretch 0 places 40/4 at ages 4 and 5 = 9 − 4. It places month 11 (reduced 2) at 2 and 7, and
// the date 34/7 at 7 and 2. Stretch 6 starts at 54: 37/1 gives 55 and 62, and 21 (reduced 3) gives
// 57 and 60.
TEST(TriangleExperiences, LargeProcedureMakesThreePairsPerStretch) {
    const TriangleNumbers n = ComputeTriangle(person("Anna"), Method::Europaeisch);
    const auto first = Experiences(n, TriangleProcedure::Gross, TriangleFigure::BisAlter81);
    ASSERT_EQ(first.size(), 54u);
    // Stretch 0: square 40/4, month 11 (offset 2), date 34/7.
    const std::vector<Experience> stretch0(first.begin(), first.begin() + 6);
    EXPECT_EQ(stretch0,
              (std::vector<Experience>{{4, 40}, {5, 40}, {2, 11}, {7, 11}, {7, 34}, {2, 34}}));
    // Stretch 6: square 37/1, the year part 21 (offset 3).
    const std::vector<Experience> stretch6(first.begin() + 36, first.begin() + 40);
    EXPECT_EQ(stretch6, (std::vector<Experience>{{55, 37}, {62, 37}, {57, 21}, {60, 21}}));
    // From age 81 there are 18 entries. The first two lie at 85 = 81 + 4 and 98 = 81 + 21 − 4.
    const auto second = Experiences(n, TriangleProcedure::Gross, TriangleFigure::AbAlter81);
    ASSERT_EQ(second.size(), 18u);
    EXPECT_EQ(second[0], (Experience{85, 40}));
    EXPECT_EQ(second[1], (Experience{98, 40}));
}

// The small procedure makes two entries for each stretch, so there are 18 entries for nine
// stretches.
TEST(TriangleExperiences, SmallProcedureGivesTheEarlierAgeTheSquare) {
    // Stretch 0 of Anna: A (r 1) ages 1 and 8; stretch 1: N (r 5) ages 14 and 13, so the
    // later-made entry is the earlier age.
    const TriangleNumbers n = ComputeTriangle(person("Anna"), Method::Europaeisch);
    const auto first = Experiences(n, TriangleProcedure::Klein, TriangleFigure::BisAlter81);
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(first[0], (Experience{1, 41}));  // 1 + 40
    EXPECT_EQ(first[1], (Experience{8, 12}));  // 11 + 1
    EXPECT_EQ(first[2], (Experience{14, 25})); // 11 + 14
    EXPECT_EQ(first[3], (Experience{13, 54})); // 14 + 40
    // After 81 the entries again come in twos, at 86 = 81 + 5 and 97 = 81 + 21 − 5, carrying N's
    // numbers 54 and 25.
    const auto second = Experiences(n, TriangleProcedure::Klein, TriangleFigure::AbAlter81);
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second[0], (Experience{86, 54}));
    EXPECT_EQ(second[1], (Experience{97, 25}));
    // Every age stays inside its stretch, whatever the letter.
    const TriangleNumbers all = ComputeTriangle(person("KVRIZS"), Method::Europaeisch);
    const auto ages = Experiences(all, TriangleProcedure::Klein, TriangleFigure::BisAlter81);
    // Entry i belongs to stretch i / 2, so its age must lie between 9·(i/2) and 9·(i/2) + 9.
    for (std::size_t i = 0; i < ages.size(); ++i) {
        EXPECT_GE(ages[i].age, static_cast<int>(i / 2) * 9);
        EXPECT_LE(ages[i].age, static_cast<int>(i / 2) * 9 + 9);
    }
}

// Entries with the same number form one period, whose ages are sorted and appear once each: 29 at
// 15, 3 and 15 gives ages 3 and 15. Periods keep the order in which their number first appears.
// Here 29 keeps 11 as its reduced value, while 19 goes through 10 to 1.
TEST(TrianglePeriods, EqualNumbersMergeAndLargeCrossSumsShrink) {
    const std::vector<Experience> entries{{15, 29}, {5, 39}, {3, 29}, {15, 29}, {1, 19}, {9, 12}};
    const std::vector<Period> periods = Periods(entries);
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0], (Period{{3, 15}, {29, 11}}));
    // 39 counts as 12 and joins the 12 that follows.
    EXPECT_EQ(periods[1], (Period{{5, 9}, {12, 3}}));
    EXPECT_EQ(periods[2], (Period{{1}, {19, 1}}));
    EXPECT_EQ(PeriodCaption(periods[0]), "Im Alter von 3, 15 Jahren gab es eine 29/11 Erfahrung");
    EXPECT_EQ(PeriodCaption(periods[1]), "Im Alter von 5, 9 Jahren gab es eine 12/3 Erfahrung");
    // When the compound equals its reduced value, the caption shows the number only once.
    EXPECT_EQ(PeriodCaption(Period{{80}, {3, 3}}),
              "Im Alter von 80 Jahren gab es eine 3 Erfahrung");
    // A sum above 78 whose cross sum stays small is clamped: 104 gives 5.
    EXPECT_EQ(Periods({{2, 104}})[0].number, (NumberPair{5, 5}));
}

// The fields are built in the order they are declared. keySet must come before numerology, because
// the calculator reads the text key when it is constructed.
struct TriangleTextsTest : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    // The texts take their key when the calculator is made.
    const bool keySet = (app.settings.general.textschluessel = kdtest::FixtureKey, true);
    TNumerologie numerology{app.settings, services.services};
    TriangleNumbers numbers = ComputeTriangle(person("Anna"), Method::Europaeisch);

    // Turns off bold and underlined titles and turns on the title page, which the printout test
    // depends on. It then writes the fixture texts for the "sie" form and sets Anna as the person.
    void SetUp() override {
        app.settings.einstellungen.titel_fett = false;
        app.settings.einstellungen.titel_unterstreichen = false;
        app.settings.einstellungen.titelblatt = true;
        kdtest::WriteTriangleTexts(dir, "sie", "Sie");
        numerology.SetPerson(person("Anna"));
    }
    TriangleTexts registerTexts(TriangleProcedure procedure, TriangleFigure figure, bool tarot) {
        const TextPlace place(dir.path().string() + "/", "/sie");
        return RegisterTriangleTexts(numerology.Texts(), place, numbers, procedure, figure, tarot);
    }
    // Gives the registered file name from "temporae" on, or an empty string when nothing is
    // registered under the key.
    std::string file(int key) {
        const std::string* name = numerology.Texts().FileName(key);
        return name ? name->substr(name->rfind("/temporae") + 1) : std::string();
    }
    // Gives "-" when there is no module or no caption, so that this case differs from an empty
    // caption.
    std::string caption(int key) {
        const texts::TextModule* module = numerology.Texts().Get(key);
        return module && module->Caption ? *module->Caption : std::string("-");
    }
};

// A text file is named ts followed by the compound and the reduced digit: 45/9 gives ts459. There
// are four square texts, and the seven numbers of the periods take keys 33 to 39. Only keys below
// the first period key show a title.
TEST_F(TriangleTextsTest, WithoutTarotTheSquaresTakeKeys29To32AndThePeriodsFollow) {
    const TriangleTexts where =
        registerTexts(TriangleProcedure::Gross, TriangleFigure::BisAlter81, false);
    EXPECT_EQ(where.firstKey, 29);
    EXPECT_EQ(where.firstPeriodKey, 33);
    const std::pair<std::string, std::string> squares[] = {
        {"temporae/sie/ts404.txt", "Quadrat der Jugend:\r\n\r\n"},
        {"temporae/sie/ts459.txt", "Quadrat der Macht:\r\n\r\n"},
        {"temporae/sie/ts371.txt", "Quadrat der Weisheit:\r\n\r\n"},
        {"temporae/sie/ts347.txt", "Seiten des Dreieck:\r\n\r\n"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file(29 + i), squares[i].first);
        EXPECT_EQ(caption(29 + i), squares[i].second);
    }
    // Seven numbers (Anna's first figure): 40, 11, 34, 45, 29, 37, 21.
    EXPECT_EQ(where.lastKey, 39);
    EXPECT_EQ(file(33), "temporae/sie/ts404.txt");
    EXPECT_EQ(caption(33),
              "Im Alter von 4, 5, 13, 14, 22, 23 Jahren gab es eine 40/4 Erfahrung\r\n");
    EXPECT_EQ(file(34), "temporae/sie/ts112.txt");
    EXPECT_TRUE(where.tarotKeys.none());
    for (int key = 29; key <= 39; ++key)
        EXPECT_EQ(where.ShowsTitle(key), key < 33) << key;
}

// With tarot each text takes two keys, its ts file and then the te file under temtarot, so each
// tarot key is even. The squares fill 29–36, and seven periods times two keys fill 37–50. Period
// titles show only on the tarot keys.
TEST_F(TriangleTextsTest, WithTarotEachTextIsFollowedByItsTarotText) {
    const TriangleTexts where =
        registerTexts(TriangleProcedure::Gross, TriangleFigure::BisAlter81, true);
    EXPECT_EQ(where.firstPeriodKey, 37);
    EXPECT_EQ(file(29), "temporae/sie/ts404.txt");
    EXPECT_EQ(file(30), "temporae/temtarot/sie/te404.txt");
    EXPECT_EQ(caption(30), "-");
    EXPECT_EQ(file(35), "temporae/sie/ts347.txt");
    EXPECT_EQ(file(36), "temporae/temtarot/sie/te347.txt");
    EXPECT_EQ(file(37), "temporae/sie/ts404.txt");
    EXPECT_EQ(file(38), "temporae/temtarot/sie/te404.txt");
    EXPECT_EQ(where.lastKey, 50);
    for (int key = 29; key <= 50; ++key) {
        EXPECT_EQ(where.tarotKeys[key], key % 2 == 0) << key;
        EXPECT_EQ(where.ShowsTitle(key), key < 37 || key % 2 == 0) << key;
    }
    // The second figure: the fourth square without tarot text at 100, periods from 101.
    const TriangleTexts after =
        registerTexts(TriangleProcedure::Gross, TriangleFigure::AbAlter81, true);
    EXPECT_EQ(after.firstKey, 100);
    EXPECT_EQ(after.firstPeriodKey, 101);
    EXPECT_EQ(caption(100), "Quadrat der Jugend:\r\n\r\n");
    EXPECT_EQ(file(101), "temporae/sie/ts404.txt");
    EXPECT_EQ(file(102), "temporae/temtarot/sie/te404.txt");
    EXPECT_FALSE(after.tarotKeys[30]) << "the tarot keys of the first figure are gone";
}

// Registering again replaces what came before. After the small procedure without tarot, no tarot
// key is left. Key 33 holds 41/5, and key 30, which held a tarot text, shows square 2's caption
// again.
TEST_F(TriangleTextsTest, ARecomputedTriangleReplacesCaptionsAndTarotKeys) {
    registerTexts(TriangleProcedure::Gross, TriangleFigure::BisAlter81, true);
    const TriangleTexts small =
        registerTexts(TriangleProcedure::Klein, TriangleFigure::BisAlter81, false);
    EXPECT_TRUE(small.tarotKeys.none());
    // Anna's small procedure starts with 41 at age 1.
    EXPECT_EQ(file(33), "temporae/sie/ts415.txt");
    EXPECT_EQ(caption(33), "Im Alter von 1 Jahren gab es eine 41/5 Erfahrung\r\n");
    EXPECT_EQ(caption(30), "Quadrat der Macht:\r\n\r\n");
    // The same file under the same key with another caption.
    registerTexts(TriangleProcedure::Gross, TriangleFigure::BisAlter81, false);
    // Giving the sides the same number, 40/4, as the first square adds their ages to the 40/4
    // period. Key 33 keeps its file but gets a longer caption.
    numbers.date = {40, 4};
    registerTexts(TriangleProcedure::Gross, TriangleFigure::BisAlter81, false);
    EXPECT_EQ(file(33), "temporae/sie/ts404.txt");
    EXPECT_EQ(caption(33).substr(0, 40), "Im Alter von 4, 5, 13, 14, 22, 23, 31, 3");
    EXPECT_EQ(file(34), "temporae/sie/ts112.txt");
}

// Square texts carry both their own title ("Quadrat der Jugend:") and the text's title
// ("Schwingung 40/4"). A period shows only its caption before the body. Tarot texts keep their
// title.
TEST_F(TriangleTextsTest, ComposedTextsShowTitlesOfSquaresAndTarotButNotOfPeriods) {
    app.settings.phythagoras.phytagoras_temptarot = true;
    const std::string text =
        ComposeTriangleTexts(numerology, numbers, TriangleProcedure::Gross,
                             TriangleFigure::BisAlter81, app.settings, services.services);
    // rfind(s, 0) == 0 checks that the text begins with s.
    EXPECT_EQ(text.rfind(
                  "Quadrat der Jugend:\r\n\r\n\r\nSchwingung 40/4\r\n\r\nSchwingung 40/4 (Sie)", 0),
              0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("Tarot 40/4\r\n\r\nTarot 40/4 (Sie)"), std::string::npos);
    const std::string period = "Im Alter von 4, 5, 13, 14, 22, 23 Jahren gab es eine 40/4 "
                               "Erfahrung\r\n\r\nSchwingung 40/4 (Sie)";
    EXPECT_NE(text.find(period), std::string::npos);
    EXPECT_FALSE(numerology.Texts().WithCaptions) << "restored after composing";
    EXPECT_TRUE(numerology.Texts().WithTitles);

    const std::string after =
        ComposeTriangleTexts(numerology, numbers, TriangleProcedure::Gross,
                             TriangleFigure::AbAlter81, app.settings, services.services);
    // The second figure starts with SecondFigureHeading.
    EXPECT_EQ(after.rfind(std::string(SecondFigureHeading) + "\r\n\r\nQuadrat der Jugend:", 0), 0u);
    EXPECT_NE(after.find("Tarot 40/4\r\n\r\nTarot 40/4 (Sie)"), std::string::npos)
        << "the period's tarot text with its title";
    EXPECT_TRUE(services.dialogs.shown.empty());
}

// Progress that fails in the middle of a printout.
struct FailingProgress : platform::SilentProgress {
    // Throws at the first progress report, so the printout stops partway through.
    void setProgress(double) override { throw std::runtime_error("Abbruch"); }
};

TEST_F(TriangleTextsTest, PrintoutHasTitlePageFigureAndTextsAndRestoresTheSwitchesOnEveryPath) {
    fakes::RecordingCanvas canvas(600, 4800, 6800);
    // Registers the image at the path the printout looks for, with its size.
    canvas.images[dir.path().string() + "/dat/pythagor/pythagor.bmp"] = {600, 400};
    printing::PrintJob job(canvas, app.settings, services.services);
    PrintDivineTriangle(job, numerology, numbers, TriangleProcedure::Klein,
                        TriangleFigure::AbAlter81, services.services);
    std::vector<std::string> pageOne, pageTwo;
    // Page 1 is the title page. Every later page is collected into pageTwo.
    for (const auto& call : canvas.Texts())
        (call.page == 1 ? pageOne : pageTwo).push_back(call.text);
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    for (const char* t :
         {"Das Göttliche Dreieck", "Pythagoras", "Lebensplan", "(Das kleine Verfahren ab Alter 81)",
          "für", "Anna Müller", "Quadrat der Jugend", "40/4", "Seiten des Dreieck", "34/7"})
        EXPECT_TRUE(has(pageOne, t)) << t;
    for (const char* t :
         {"Das göttliche Dreieck für Anna Müller", "Das kleine Verfahren (Ab Alter 81)", "A 81",
          "D 144", "N=14/5", "Quadrat der Jugend:", "Schwingung 40/4"})
        EXPECT_TRUE(has(pageTwo, t)) << t;
    EXPECT_FALSE(numerology.Texts().WithCaptions);

    // A second printout with the failing progress: the exception must pass straight through, and
    // the text switches must still be restored.
    FailingProgress failing;
    platform::Services broken{services.dialogs, failing, services.clock, services.files};
    fakes::RecordingCanvas other;
    printing::PrintJob failingJob(other, app.settings, broken);
    EXPECT_THROW(PrintDivineTriangle(failingJob, numerology, numbers, TriangleProcedure::Gross,
                                     TriangleFigure::BisAlter81, broken),
                 std::runtime_error);
    EXPECT_FALSE(numerology.Texts().WithCaptions);
    EXPECT_TRUE(numerology.Texts().WithTitles);
}

// The texts of a figure as drawn, at the printout's size, must not cover one another.
TEST(TriangleFigureDrawing, TextsDoNotOverlapAndWordEndsAreMarked) {
    // Names are repeated to fill several word ends, and "Anna Maria" has two words of different
    // lengths; both figures are drawn for each.
    for (const char* name : {"Wyz Wyz Wyz", "Anna Maria"}) {
        const TriangleNumbers n = ComputeTriangle(person(name), Method::Europaeisch);
        for (const TriangleFigure figure :
             {TriangleFigure::BisAlter81, TriangleFigure::AbAlter81}) {
            SCOPED_TRACE(std::string(name) + (figure == TriangleFigure::AbAlter81 ? " ab 81" : ""));
            fakes::RecordingCanvas canvas(600);
            DrawTriangleFigure(canvas, n, figure, {{1440, 2000}, 720}, "Arial");
            const auto texts = canvas.Texts();
            int crosses = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // A drawn "x" marks a word end. Crosses are counted against the expected number
                // for each figure.
                crosses += texts[i].text == "x";
                // A text's box is its position plus the canvas's width for its length and its
                // height at that point size.
                const auto box = [&](const fakes::RecordingCanvas::Call& c) {
                    const int points = c.font.points;
                    return platform::Rect{
                        c.x, c.y, c.x + canvas.WidthOf(static_cast<int>(c.text.size()), points),
                        c.y + canvas.HeightOf(points)};
                };
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const platform::Rect a = box(texts[i]), b = box(texts[j]);
                    // Strict comparisons, so boxes that only touch at an edge do not count as
                    // overlapping.
                    const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                         b.top < a.bottom;
                    EXPECT_FALSE(overlap) << texts[i].text << " / " << texts[j].text;
                }
            }
            // "Anna Maria": the mark of cell 3 shows; that of cell 8 ends the figure.
            const bool anna = std::string(name) == "Anna Maria";
            // "Wyz Wyz Wyz": cells 2, 5, 8 and 11 end words, 8 and 11 end their figures.
            const int expected = figure == TriangleFigure::BisAlter81 ? (anna ? 1 : 2) : 0;
            EXPECT_EQ(crosses, expected);
        }
    }
}

} // namespace
