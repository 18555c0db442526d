// The partner-combination text on paper: the file of the two digits in the order the
// calculator's person and partner give, the two small squares with the names below the
// heading, and the print job without the pair's digits and names afterwards.

#include "numerology/PartnerCombination.h"

#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "core/AppState.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace numerology;

namespace {

// Each test gets a fresh temporary directory, fake services rooted in it and an app state built on
// those services. Members are built in declaration order, so `dir` has to stay above `services`,
// and `services` above `app`.
struct PartnerCombination : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    // Lebenszahl 38/11 (digit 2) and 34/7 (digit 7).
    const persons::TPerson eleven{"Eva", "Elf", platform::datetime::encodeDate(1977, 7, 7), "EEL",
                                  persons::SexFemale};
    const persons::TPerson seven{"Sven", "Sieben", platform::datetime::encodeDate(1965, 11, 29),
                                 "SSI", persons::SexMale};

    // The two orders of the pair get different headings, so the first printed text shows which
    // file was chosen. The `\t1` line comes out as the heading text, as the on-screen test below
    // shows: "\\t1Zwei und Sieben\nText.\n" gives "Zwei und Sieben\r\n\r\nText.\r\n\r\n\r\n".
    void SetUp() override {
        app.settings.general.textschluessel = kdtest::FixtureKey;
        kdtest::WriteFixtureText(dir, "partner/sie/2_7.txt", "\\t1Zwei und Sieben\nText.\n");
        kdtest::WriteFixtureText(dir, "partner/sie/7_2.txt", "\\t1Sieben und Zwei\nText.\n");
        kdtest::WriteFixtureText(dir, "partner/sie/lpa.txt", "\\t1Legende\nZwei Zahlen.\n");
    }

    // The caller passes in the canvas and the job so it can inspect both afterwards. Printing
    // starts at the job's top margin, and only the strings the canvas recorded are returned, in
    // call order.
    std::vector<std::string> print(const persons::TPerson& person, const persons::TPerson& partner,
                                   fakes::RecordingCanvas& canvas, printing::PrintJob& job) {
        TNumerologie pair(app.settings, app.services);
        pair.SetPerson(person);
        pair.SetPartner(partner);
        int y = job.TopMargin();
        PrintPartnerCombination(job, y, pair);
        std::vector<std::string> texts;
        for (const auto& call : canvas.Texts())
            texts.push_back(call.text);
        return texts;
    }
};

} // namespace

// Each order gets its own canvas and job, so recorded calls and job state from the first run
// cannot leak into the second.
TEST_F(PartnerCombination, PrintsTheTextOfThePairInItsOrderWithBothNamesUnderTheSquares) {
    for (const bool elevenFirst : {true, false}) {
        SCOPED_TRACE(elevenFirst);
        fakes::RecordingCanvas canvas;
        printing::PrintJob job(canvas, app.settings, services.services);
        // With `elevenFirst` true the person is Eva (digit 2) and the partner Sven (digit 7), so
        // file 2_7 with "Zwei und Sieben" must head the output; with false it is 7_2.
        const auto& first = elevenFirst ? eleven : seven;
        const auto& second = elevenFirst ? seven : eleven;
        const std::vector<std::string> texts = print(first, second, canvas, job);
        const std::string title = elevenFirst ? "Zwei und Sieben" : "Sieben und Zwei";
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), title);
        // Only checks that both full names appear somewhere, not their order.
        EXPECT_NE(std::find(texts.begin(), texts.end(), first.FullName()), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), second.FullName()), texts.end());
        // The squares of both digits were drawn.
        EXPECT_GT(canvas.Count(fakes::RecordingCanvas::Op::Polygon) +
                      canvas.Count(fakes::RecordingCanvas::Op::Polyline) +
                      canvas.Count(fakes::RecordingCanvas::Op::Line),
                  0);
        // The job holds no pair afterwards: later modules print without squares.
        EXPECT_EQ(job.PrintPartnerNumber1, 0);
        EXPECT_EQ(job.PrintPartnerNumber2, 0);
        EXPECT_TRUE(job.Partners.A.empty());
        EXPECT_EQ(job.InstalledNumberFigure(), nullptr);
    }
    // Checked once after both orders: neither run raised a dialog.
    EXPECT_TRUE(services.dialogs.shown.empty());
}

// Without a partner nothing is drawn, and `y` must stay at the 0 it starts with.
TEST_F(PartnerCombination, PrintsNothingWithoutAPartner) {
    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, app.settings, services.services);
    TNumerologie alone(app.settings, app.services);
    alone.SetPerson(eleven);
    int y = 0;
    PrintPartnerCombination(job, y, alone);
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_EQ(y, 0);
}

// The third argument puts the legend text in front of the pair's text. It has no effect when there
// is no partner: the result is then empty.
TEST_F(PartnerCombination, OnScreenTheLegendComesFirstOnlyWhenAsked) {
    TNumerologie pair(app.settings, app.services);
    pair.SetPerson(eleven);
    pair.SetPartner(seven);
    const texts::HeadingStyle plain{false, false};
    const std::string combination = "Zwei und Sieben\r\n\r\nText.\r\n\r\n\r\n";
    EXPECT_EQ(ComposePartnerCombination(pair, plain, false), combination);
    EXPECT_EQ(ComposePartnerCombination(pair, plain, true),
              "Legende\r\n\r\nZwei Zahlen.\r\n\r\n\r\n" + combination);
    TNumerologie alone(app.settings, app.services);
    alone.SetPerson(eleven);
    EXPECT_EQ(ComposePartnerCombination(alone, plain, true), "");
}
