// The texts of a pair on screen and on paper, read through one source, and how harmonies
// are shown.

#include "biorhythm/PairHarmony.h"

#include "Fakes.h"
#include "RecordingCanvas.h"
#include "biorhythm/BioCalculator.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Builds a person with fixed names, born at the given date plus 0.5 of a day. Sex defaults to 1;
// the other test passes 2 to get a second person with the same birth date.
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
    // Counts reads per path. It is mutable because readAll is const.
    mutable std::map<std::string, int> reads;
    // Counts every call before passing it on, so repeated reads of one path show up as counts
    // above 1.
    std::string readAll(const std::string& path) const override {
        ++reads[path];
        return fakes::Files::readAll(path);
    }
};

// One decimal with a comma, rounding halves away from zero, so 47.85 becomes 47,9. The field text
// is right-aligned to 9 characters with no space before the percent sign.
TEST(HarmonyTexts, OneDecimalWithTheCommaAndHalvesAwayFromZero) {
    EXPECT_EQ(biorhythm::HarmonyValueText(47.85), "47,9 %");
    EXPECT_EQ(biorhythm::HarmonyValueText(100), "100,0 %");
    EXPECT_EQ(biorhythm::HarmonyFieldText(91.25), "    91,3%");
    EXPECT_EQ(biorhythm::HarmonyFieldText(0.04), "     0,0%");
}

// Two people with the same birth instant get the top-range module for every cycle. With lead-ins,
// each cycle's range module is preceded by its own lead-in file; without them only the range
// modules remain.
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

// Reads the texts through CountingFiles from the "/sie" folder, with the key taken from default
// settings. Dialogs go to the fake services, so missing modules show up in dialogs.shown.
struct PairTexts : ::testing::Test {
    fakes::Services services{KD_PROGRAM_DIR};
    CountingFiles files{KD_PROGRAM_DIR};
    biorhythm::PairTextSource source{files, services.dialogs,
                                     core::Settings{}.general.textschluessel,
                                     biorhythm::BioTextFolder::Of(KD_PROGRAM_DIR, "/sie")};
};

// Pairs a person with themselves. Each module's bold-marked title must appear in the composed
// text, in the order PairHarmonyModules lists them.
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

// Four people give 16 pairs, including self-pairs and two with the same birth date. Each text file
// must still be read exactly once across all of them.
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
