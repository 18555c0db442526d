/*
 * Checks CheckMargins, which takes the four margins as the dialog shows them and the page size in
 * 1/251 inch. It returns an empty optional when the margins fit, or a refusal that names one field
 * and carries the message to show. The table runs each case through one call. Any failed
 * expectation prints the four margins, so the failing row can be found.
 */
#include "printing/MarginCheck.h"

#include <climits>
#include <gtest/gtest.h>

using printing::CheckMargins;
using printing::MarginRefusal;

namespace {

// A4 in 1/251 inch. Two margins together may be 131 (wide) or 203 (high) in the dialog's
// unit, so that two inches (shown as 42) stay for the text.
constexpr int A4Width = 2075;
constexpr int A4Height = 2935;

// The expected messages are compared in full, including the "\r\n" line break, so any change to
// their wording must be made here as well.
const std::string TooWide =
    "Die Ränder lassen zu wenig Platz für den Text.\r\nLinker und rechter Rand zusammen dürfen "
    "auf dieser Seite höchstens 131 mm breit sein, damit jede Zeile mindestens 42 mm breit "
    "bleibt und noch etwa 30 Zeichen fasst.";
const std::string TooHigh =
    "Die Ränder lassen zu wenig Platz für den Text.\r\nOberer und unterer Rand zusammen dürfen "
    "auf dieser Seite höchstens 203 mm hoch sein, damit mindestens 42 mm für den Text bleiben "
    "und eine Überschrift mit ihren ersten Zeilen auf eine Seite passt.";
const std::string Negative = "Ein Rand kann nicht kleiner als 0 mm sein.";

} // namespace

TEST(MarginCheck, RefusesMarginsThatLeaveTheTextTooLittleRoom) {
    struct Case {
        core::Margins shown;
        bool refused;
        MarginRefusal::Field field;
        const std::string* message;
    };
    // Totals of exactly 131 wide or 203 high pass, and one more fails. In these rows the named
    // field is the larger of the pair, or Left on a tie. Two INT_MAX margins must still be refused
    // rather than pass, and any negative margin gets its own message and field.
    const Case cases[] = {
        {{8, 0, 0, 21}, false, {}, nullptr},
        {{131, 0, 203, 0}, false, {}, nullptr},
        {{66, 65, 100, 103}, false, {}, nullptr},
        {{66, 66, 0, 0}, true, MarginRefusal::Left, &TooWide},
        {{10, 174, 0, 0}, true, MarginRefusal::Right, &TooWide},
        {{INT_MAX, INT_MAX, 0, 0}, true, MarginRefusal::Left, &TooWide},
        {{0, 0, 100, 104}, true, MarginRefusal::Bottom, &TooHigh},
        {{0, 0, 250, 0}, true, MarginRefusal::Top, &TooHigh},
        {{-1, 0, 0, 0}, true, MarginRefusal::Left, &Negative},
        {{0, 0, 0, INT_MIN}, true, MarginRefusal::Bottom, &Negative},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckMargins(c.shown, A4Width, A4Height);
        const std::string what = std::to_string(c.shown.left) + " " +
                                 std::to_string(c.shown.right) + " " + std::to_string(c.shown.top) +
                                 " " + std::to_string(c.shown.bottom);
        // An ASSERT rather than an EXPECT: if a refusal came back for a row that expects none,
        // c.message would be null and the check below would dereference it.
        ASSERT_EQ(refusal.has_value(), c.refused) << what;
        if (refusal) {
            EXPECT_EQ(refusal->field, c.field) << what;
            EXPECT_EQ(refusal->message, *c.message) << what;
        }
    }
}

// 300 × 300 in 1/251 inch is under two inches each way, so even a 1 mm margin is refused. Zero
// margins are still accepted.
TEST(MarginCheck, OnAPageSmallerThanTheMinimumOnlyNoMarginsAreLeft) {
    EXPECT_FALSE(CheckMargins({0, 0, 0, 0}, 300, 300));
    EXPECT_TRUE(CheckMargins({1, 0, 0, 0}, 300, 300));
}
