// The letter analysis report on texts of the test's own: the rows of the letter grid, the
// text of a clicked letter, and the printout's order on a recording canvas.

#include "Fakes.h"
#include "LetterFixtureTexts.h"
#include "RecordingCanvas.h"
#include "core/AppState.h"
#include "numerology/LetterAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace numerology;

namespace {

persons::TPerson person(const char* first, const char* last) {
    return persons::TPerson(first, last, platform::datetime::encodeDate(1965, 11, 29), "XYZ",
                            persons::SexFemale);
}

using kdtest::FirstVowelTitle;
using kdtest::LetterLegendTitle;
using kdtest::LetterTitle;

struct LetterAnalysis : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};

    void SetUp() override {
        app.settings.general.textschluessel = kdtest::FixtureKey;
        app.settings.einstellungen.titelblatt = false;
        app.settings.einstellungen.einleitung = true;
        app.settings.einstellungen.titel_fett = false;
        app.settings.einstellungen.titel_unterstreichen = false;
        kdtest::WriteLetterTexts(dir, "sie", "Sie");
    }

    std::unique_ptr<TNumerologie> calculator(const char* first, const char* last) {
        auto num = std::make_unique<TNumerologie>(app.settings, app.services);
        num->SetPerson(person(first, last));
        return num;
    }

    // The module titles the printout drew, in order.
    std::vector<std::string> printedTitles(TNumerologie& num, fakes::RecordingCanvas& canvas) {
        std::set<std::string> known{LetterLegendTitle};
        for (char c = 'A'; c <= 'Z'; ++c)
            known.insert({LetterTitle(c), FirstVowelTitle(c)});
        printing::PrintJob job(canvas, app.settings, services.services);
        PrintLetterAnalysis(job, num, services.services);
        std::vector<std::string> titles;
        for (const auto& call : canvas.Texts())
            if (known.count(call.text))
                titles.push_back(call.text);
        return titles;
    }
};

TEST_F(LetterAnalysis, GridRowsOfNamesWithUmlautsSharpSAndWithoutVowels) {
    const struct {
        const char* first;
        const char* last;
        std::vector<LetterRow> rows;
        const char* firstVowel;
    } cases[] = {
        // Ü counts as U.
        {"Anna",
         "Müller",
         {{'A', 2}, {'E', 1}, {'L', 2}, {'M', 1}, {'N', 2}, {'R', 1}, {'U', 1}},
         "A"},
        // ß has no capital and is no letter A … Z: it is not counted, not even as S.
        {"Grete", "Weiß", {{'E', 3}, {'G', 1}, {'I', 1}, {'R', 1}, {'T', 1}, {'W', 1}}, "E"},
        {"Jürgen",
         "Strauß",
         {{'A', 1}, {'E', 1}, {'G', 1}, {'J', 1}, {'N', 1}, {'R', 2}, {'S', 1}, {'T', 1}, {'U', 2}},
         "U"},
        {"Brr", "Pst", {{'B', 1}, {'P', 1}, {'R', 2}, {'S', 1}, {'T', 1}}, ""},
        {"Øß", "Æ-1", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        auto num = calculator(c.first, c.last);
        EXPECT_EQ(OccurringLetters(*num), c.rows);
        const char firstVowel = NameLettersOf(*num->Person()).firstVowel;
        EXPECT_EQ(firstVowel ? std::string(1, firstVowel) : std::string(), c.firstVowel);
    }
    EXPECT_EQ(LetterCountCell(2), " 2");
    EXPECT_EQ(LetterCountCell(12), " 12");
}

TEST_F(LetterAnalysis, TheFirstVowelTextComesBeforeItsLetterText) {
    auto num = calculator("Anna", "Müller");
    const texts::HeadingStyle plain{false, false};
    EXPECT_EQ(ComposeLetterText(*num, 'A', plain),
              "Erster Vokal A\r\n\r\nErster Vokal A (Sie)\r\n\r\n\r\n"
              "Buchstabe A\r\n\r\nBuchstabe A (Sie)\r\n\r\n\r\n");
    EXPECT_EQ(ComposeLetterText(*num, 'N', plain),
              "Buchstabe N\r\n\r\nBuchstabe N (Sie)\r\n\r\n\r\n");
    // U is a vowel of the name but not its first one; a letter that does not occur has no text.
    EXPECT_EQ(ComposeLetterText(*num, 'U', plain),
              "Buchstabe U\r\n\r\nBuchstabe U (Sie)\r\n\r\n\r\n");
    EXPECT_EQ(ComposeLetterText(*num, 'B', plain), "");
    EXPECT_TRUE(services.dialogs.shown.empty());

    // Grete Weiß opens with E, which occurs three times: its texts once each.
    auto grete = calculator("Grete", "Weiß");
    const std::string e = ComposeLetterText(*grete, 'E', plain);
    EXPECT_EQ(e, "Erster Vokal E\r\n\r\nErster Vokal E (Sie)\r\n\r\n\r\n"
                 "Buchstabe E\r\n\r\nBuchstabe E (Sie)\r\n\r\n\r\n");
    EXPECT_EQ(ComposeLetterText(*grete, 'S', plain), "");
}

TEST_F(LetterAnalysis, AMissingLetterTextIsReportedAndLeftOut) {
    std::filesystem::remove(dir.file("dat/buchstab/sie/N.txt"));
    auto num = calculator("Anna", "Müller");
    // The text library gives the unreadable module an empty body: nothing but a line end.
    EXPECT_EQ(ComposeLetterText(*num, 'N', {false, false}), "\r\n");
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Error);
    // The other letters still have their texts, and the printout goes on without it.
    EXPECT_NE(ComposeLetterText(*num, 'M', {false, false}), "");
    fakes::RecordingCanvas canvas;
    const std::vector<std::string> titles = printedTitles(*num, canvas);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), LetterTitle('N')), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), LetterTitle('R')), 1);
}

TEST_F(LetterAnalysis, PrintoutRunsFromLegendAndFirstVowelThroughTheLettersAToZ) {
    auto num = calculator("Anna", "Müller");
    fakes::RecordingCanvas canvas;
    EXPECT_EQ(printedTitles(*num, canvas),
              (std::vector<std::string>{LetterLegendTitle, FirstVowelTitle('A'), LetterTitle('A'),
                                        LetterTitle('E'), LetterTitle('L'), LetterTitle('M'),
                                        LetterTitle('N'), LetterTitle('R'), LetterTitle('U')}));
    // The heading stands first, on the first page.
    const auto texts = canvas.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Buchstaben Analyse für Anna Müller");
    EXPECT_EQ(texts[0].page, 1);
    // One progress step per letter of the alphabet.
    std::vector<double> steps;
    for (int i = 1; i <= 26; ++i)
        steps.push_back(i / 26.0);
    EXPECT_EQ(services.progress.fractions, steps);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(LetterAnalysis, PrintoutFollowsTitlePageAndIntroductionSettings) {
    // Without a vowel the letters follow the legend; without introduction not even that.
    auto brr = calculator("Brr", "Pst");
    fakes::RecordingCanvas canvas;
    EXPECT_EQ(printedTitles(*brr, canvas),
              (std::vector<std::string>{LetterLegendTitle, LetterTitle('B'), LetterTitle('P'),
                                        LetterTitle('R'), LetterTitle('S'), LetterTitle('T')}));
    app.settings.einstellungen.einleitung = false;
    app.settings.einstellungen.titelblatt = true;
    canvas.Clear();
    auto num = calculator("Anna", "Nan");
    EXPECT_EQ(printedTitles(*num, canvas),
              (std::vector<std::string>{FirstVowelTitle('A'), LetterTitle('A'), LetterTitle('N')}));
    // The title page comes first, the heading on the page after it.
    const auto* title = canvas.FindText("Buchstaben-Analyse");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->page, 1);
    ASSERT_NE(canvas.FindText("Numerologische"), nullptr);
    const auto* heading = canvas.FindText("Buchstaben Analyse für Anna Nan");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, 2);
}

TEST_F(LetterAnalysis, ANameWithoutLettersPrintsItsHeadingAlone) {
    auto num = calculator("Øß", "Æ-1");
    EXPECT_TRUE(OccurringLetters(*num).empty());
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(ComposeLetterText(*num, c, {true, true}), "") << c;
    fakes::RecordingCanvas canvas;
    EXPECT_TRUE(printedTitles(*num, canvas).empty());
    ASSERT_NE(canvas.FindText("Buchstaben Analyse für Øß Æ-1"), nullptr);
    // One page: the heading and the footer.
    EXPECT_EQ(canvas.Count(fakes::RecordingCanvas::Op::NewPage), 0);
    EXPECT_TRUE(services.dialogs.shown.empty());
}

} // namespace
