// The texts of a pair on screen and on paper, read through one source, and the rounding
// rule of displayed harmonies.

#include "biorhythm/PairHarmony.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "core/printing/PrintJob.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>
#include <map>

namespace {

persons::TPerson BornAtNoon(int year, int month, int day, std::uint8_t sex = 1) {
    return persons::TPerson(
        "Bernd", "Muster",
        platform::datetime::compose(platform::datetime::dayNumber(year, month, day), 0.5), "BMU",
        sex);
}

// The program's files, counting how often each one is read.
class CountingFiles : public fakes::Files {
public:
    using fakes::Files::Files;
    mutable std::map<std::string, int> reads;
    std::string readAll(const std::string& path) const override {
        ++reads[path];
        return fakes::Files::readAll(path);
    }
};

TEST(FormatPercent, RoundsHalvesAwayFromZeroOnTheValueCutToNineDecimals) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {100.0, 8, 1, "   100.0"},
        {12.345, 0, 2, "12.35"}, // stored as 12.3449999…; printf would give 12.34
        {0.125, 0, 2, "0.13"},   // an exact half; printf would round to the even 0.12
        {(12.34 + 12.35) / 2, 0, 2, "12.35"},
        {99.95, 8, 1, "   100.0"},
        {-0.25, 0, 1, "-0.3"},
        {-0.04, 6, 1, "   0.0"}, // no negative zero
        {2.5, 3, 0, "  3"},
        {1234.5, 3, 1, "1234.5"}, // a narrow width never cuts
        {37.5 - 1e-12, 0, 0, "38"},
        {37.49, 0, 0, "37"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(biorhythm::FormatPercent(c.value, c.width, c.decimals), c.expected)
            << c.value << " width " << c.width << " decimals " << c.decimals;
}

TEST(PairHarmonyModules, SameBirthDayGivesTheTopModulesAfterTheirLeadIns) {
    const persons::TPerson a = BornAtNoon(1970, 4, 2);
    const persons::TPerson b = BornAtNoon(1970, 4, 2, 2);
    EXPECT_EQ(biorhythm::PairHarmonyModules(a, b, true),
              (std::vector<std::string>{"lko.txt", "k91_100.txt", "lse.txt", "s93_100.txt",
                                        "lge.txt", "g94_100.txt", "lfe.txt", "f95_100.txt"}));
    EXPECT_EQ(
        biorhythm::PairHarmonyModules(a, b, false),
        (std::vector<std::string>{"k91_100.txt", "s93_100.txt", "g94_100.txt", "f95_100.txt"}));
}

struct PairTexts : ::testing::Test {
    fakes::Services services{KD_PROGRAM_DIR};
    CountingFiles files{KD_PROGRAM_DIR};
    biorhythm::PairTextSource source{files, services.dialogs,
                                     core::Settings{}.general.textschluessel,
                                     biorhythm::BioTextFolder::Of(KD_PROGRAM_DIR, "/sie")};
};

TEST_F(PairTexts, ComposeShowsTheEightModulesInOrder) {
    const persons::TPerson a = BornAtNoon(1970, 4, 2);
    const std::string text = biorhythm::ComposePairHarmonyTexts(source, a, a, {true, false});
    EXPECT_TRUE(services.dialogs.shown.empty()) << "every module exists";
    std::size_t last = 0;
    for (const std::string& module : biorhythm::PairHarmonyModules(a, a, true)) {
        const texts::TextModule* read = source.Texts().Get(source.KeyOf(module));
        ASSERT_NE(read, nullptr);
        ASSERT_TRUE(read->HasTitle) << module;
        const std::size_t at = text.find(texts::BoldMark + read->Title + texts::BoldMark);
        ASSERT_NE(at, std::string::npos) << module;
        EXPECT_GE(at, last) << module << " comes after the module before it";
        last = at;
    }
}

TEST_F(PairTexts, PrintingManyPairsReadsEachTextOnce) {
    fakes::RecordingCanvas canvas;
    core::Settings settings;
    printing::PrintJob job(canvas, settings, services);
    const persons::TPerson people[] = {BornAtNoon(1970, 4, 2), BornAtNoon(1981, 11, 23),
                                       BornAtNoon(1990, 1, 7), BornAtNoon(1970, 4, 2, 2)};
    job.PrintDocument([&] {
        int y = job.TopMargin();
        for (const auto& a : people)
            for (const auto& b : people)
                biorhythm::PrintPairHarmonyTexts(job, y, a, b, true, source);
    });
    EXPECT_TRUE(services.dialogs.shown.empty());
    ASSERT_FALSE(files.reads.empty());
    for (const auto& [path, count] : files.reads)
        EXPECT_EQ(count, 1) << path;
    EXPECT_FALSE(canvas.Texts().empty());
}

} // namespace
