// The range options of the PDF commands: "VON-BIS" of whole numbers and
// "MM.JJJJ-MM.JJJJ" of months, with the German message for every malformed range.

#include "cli/Arguments.h"

#include <gtest/gtest.h>

namespace {

cli::Arguments WithOption(const std::string& name, const std::string& value) {
    // Wraps one --name value in a "pdf x" command line and lists that name in the last argument,
    // so each check reads only the option under test.
    return cli::Arguments({"pdf", "x", "--" + name, value}, 2, 0, {name.c_str()});
}

} // namespace

TEST(RangeOptions, ReadWellFormedRanges) {
    EXPECT_EQ(cli::WholeRangeOption(WithOption("jahre", "1990-1999"), "jahre", 0, 3000),
              (printing::YearPair{1990, 1999}));
    EXPECT_EQ(cli::WholeRangeOption(WithOption("zyklen", "3-3"), "zyklen", 1, 20),
              (printing::YearPair{3, 3}));
    EXPECT_EQ(cli::MonthRangeOption(WithOption("monate", "12.1999-3.2000"), "monate"),
              (printing::MonthPair{{12, 1999}, {3, 2000}}));
    EXPECT_EQ(cli::MonthOption(WithOption("von", "01.2024"), "von"),
              (printing::MonthYear{1, 2024}));
}

TEST(RangeOptions, RefuseMalformedRangesInGerman) {
    const std::string years = " (erwartet VON-BIS, 1 bis 20, VON nicht nach BIS)";
    // Each text breaks a different rule: a missing end, a reversed order, a bound outside 1 to 20,
    // an extra part, a letter or a trailing character. All of them get the same message, which
    // echoes the text and names the expected form and bounds.
    for (const char* text : {"5", "5-", "-5", "5-4", "0-3", "3-21", "1-2-3", "a-3", "3-3x"}) {
        try {
            cli::WholeRangeOption(WithOption("zyklen", text), "zyklen", 1, 20);
            ADD_FAILURE() << text;
        } catch (const cli::UsageError& e) {
            EXPECT_EQ(e.what(), "Ungültiger Bereich für --zyklen: " + std::string(text) + years);
        }
    }
    // Month ranges fail on a reversed order, month 13, a single month, a three- or five-digit
    // year, or years without months.
    for (const char* text : {"03.2000-02.2000", "13.2000-01.2001", "01.2000", "1.200-2.2000",
                             "01.2000-02.20001", "2000-2001"}) {
        try {
            cli::MonthRangeOption(WithOption("monate", text), "monate");
            ADD_FAILURE() << text;
        } catch (const cli::UsageError& e) {
            EXPECT_EQ(e.what(), "Ungültiger Bereich für --monate: " + std::string(text) +
                                    " (erwartet MM.JJJJ-MM.JJJJ, der erste Monat nicht nach dem "
                                    "zweiten)");
        }
    }
}
