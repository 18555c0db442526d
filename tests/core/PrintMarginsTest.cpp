// The print margins kept to the page: the rule itself and the settings file's margins.

#include "core/PrintMargins.h"

#include "TempDir.h"
#include "core/Settings.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <climits>
#include <gtest/gtest.h>

using core::Margins;

// Margins are left, right, top, bottom: the first pair is checked against the width of 1000, the
// second against the height of 2000. For example, 900 and 300 must leave 400 between them, so
// together they may take only 600; both are halved, giving 450 and 150. Top and bottom, 1600 each,
// are halved in the same way to 800 each.
TEST(PrintMargins, OppositeMarginsShrinkUntilTheMinimumIsLeftBetweenThem) {
    struct Case {
        const char* what;
        Margins margins;
        Margins kept; // on a page of 1000 × 2000 with at least 400 between the margins
    };
    const Case cases[] = {
        {"margins that leave room stay", {100, 500, 0, 1600}, {100, 500, 0, 1600}},
        {"a page-wide margin leaves the minimum", {1000, 0, 2500, 0}, {600, 0, 1600, 0}},
        {"two margins shrink in proportion", {900, 300, 1600, 1600}, {450, 150, 800, 800}},
        {"negative margins become 0", {-50, -1, INT_MIN, 10}, {0, 0, 0, 10}},
        {"the largest numbers do not overflow",
         {INT_MAX, INT_MAX, INT_MAX, 0},
         {300, 300, 1600, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::FitMarginsToPage(c.margins, 1000, 2000, 400), c.kept) << c.what;
    // A page no larger than the minimum has no margins.
    EXPECT_EQ(core::FitMarginsToPage({10, 20, 30, 40}, 400, 300, 400), (Margins{0, 0, 0, 0}));
}

// Converts 1/251 inch into dots: 100 at 300 dpi is 100 × 300 / 251 = 119.5, which is cut to 119,
// and 251 is one inch, so it equals the dpi. Results are capped at the limit passed in (5000) and
// negative input gives 0.
TEST(PrintMargins, DotsAreComputedWithoutOverflow) {
    EXPECT_EQ(core::MarginDots(100, 300, 5000), 119);
    EXPECT_EQ(core::MarginDots(251, 1200, 5000), 1200);
    EXPECT_EQ(core::MarginDots(INT_MAX, 1200, 5000), 5000);
    EXPECT_EQ(core::MarginDots(-251, 300, 5000), 0);
}

// Margins read from the settings file are fitted to an A4 sheet, even when the stored values are
// extreme.
TEST(PrintMargins, TheSettingsFileKeepsItsMarginsToAnA4Sheet) {
    TempDir dir;
    platform::LocalFiles files{dir.path().string()};
    struct Case {
        const char* lines;
        Margins kept;
    };
    // A4 is 2075 × 2935 in 1/251 inch; two inches (502) stay between opposite margins.
    const Case cases[] = {
        {"left=300\r\nright=200\r\ntop=50\r\nbottom=400\r\n", {300, 200, 50, 400}},
        {"left=2500\r\nright=0\r\ntop=0\r\nbottom=3000\r\n", {1573, 0, 0, 2433}},
        {"left=2147483647\r\nright=2147483647\r\ntop=-40\r\nbottom=-2147483648\r\n",
         {786, 787, 0, 0}},
    };
    for (const Case& c : cases) {
        // Every case rewrites the file and opens a new IniFile, so each read sees only that case's
        // lines.
        dir.write(core::SettingsFileName, std::string("[Drucker]\r\n") + c.lines);
        platform::IniFile ini(files, dir.file(core::SettingsFileName));
        const core::DruckerSettings d = core::ReadSettings(ini, {}).drucker;
        EXPECT_EQ((Margins{d.left, d.right, d.top, d.bottom}), c.kept) << c.lines;
    }
}

TEST(PrintMargins, TheSettingsFileKeepsItsSpacingsBetweenNoneAndTenLines) {
    TempDir dir;
    platform::LocalFiles files{dir.path().string()};
    // Spacings read from the file are kept in range: INT_MAX becomes MaxSpacingPercent, −30
    // becomes 0, and 250 is within range and kept.
    dir.write(core::SettingsFileName, "[Drucker]\r\nzeilenabstand=2147483647\r\n"
                                      "absatzabstand=-30\r\ntitelabstand=250\r\n");
    platform::IniFile ini(files, dir.file(core::SettingsFileName));
    const core::DruckerSettings d = core::ReadSettings(ini, {}).drucker;
    EXPECT_EQ(d.zeilenabstand, core::MaxSpacingPercent);
    EXPECT_EQ(d.absatzabstand, 0);
    EXPECT_EQ(d.titelabstand, 250);
}

TEST(PrintMargins, TheSettingsFileKeepsThePrintFontToReadableSizes) {
    TempDir dir;
    platform::LocalFiles files{dir.path().string()};
    // Values above 72 read as MaxFontPoints and values below 6 as MinFontPoints; 72 and 6 are the
    // outermost values in the table that are kept unchanged.
    const struct {
        const char* written;
        int kept;
    } cases[] = {
        {"2147483647", core::MaxFontPoints},
        {"1000", core::MaxFontPoints},
        {"73", core::MaxFontPoints},
        {"72", 72},
        {"10", 10},
        {"6", 6},
        {"1", core::MinFontPoints},
        {"-2147483648", core::MinFontPoints},
    };
    for (const auto& c : cases) {
        dir.write(core::SettingsFileName, std::string("[Drucker]\r\nfontsize=") + c.written);
        platform::IniFile ini(files, dir.file(core::SettingsFileName));
        EXPECT_EQ(core::ReadSettings(ini, {}).drucker.fontsize, c.kept) << c.written;
    }
}
