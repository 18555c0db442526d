/*
 * Checks that LayOutText breaks text into paragraphs of lines that fit a width in dots measured on
 * a RecordingCanvas. Also checks that DrawLine draws a line as one text, or word by word when
 * justified. Widths come from canvas.WidthOf(characters, points), so cases can be given in
 * characters, and the drawn texts are read back from the canvas's recorded calls.
 */
#include "printing/LineLayout.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

using printing::DrawLine;
using printing::LaidOutLine;
using printing::LayOutText;

namespace {

// Lines of the laid-out paragraphs, each as its text.
std::vector<std::vector<std::string>> LineTexts(const std::vector<printing::LaidOutParagraph>& ps) {
    // One inner vector per paragraph, so paragraph boundaries stay visible in comparisons.
    std::vector<std::vector<std::string>> result;
    for (const auto& p : ps) {
        result.emplace_back();
        for (const LaidOutLine& l : p)
            result.back().push_back(l.text);
    }
    return result;
}

} // namespace

TEST(LineLayout, BreaksParagraphsAtBlanksWithinTheWidth) {
    fakes::RecordingCanvas canvas; // 10 point at 300 dpi: 20.8 dots per character
    using Lines = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        std::string text;
        int characters; // the width in characters
        Lines expected;
    };
    const Case cases[] = {
        {"words fill a line, blanks at the break are dropped",
         "eins zwei drei  vier",
         10,
         {{"eins zwei", "drei  vier"}}},
        {"each kind of line end closes a paragraph, a final one opens none",
         "a\r\nb\nc\rd\r\n",
         10,
         {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"an empty paragraph is one empty line", "a\r\n\r\nb", 10, {{"a"}, {""}, {"b"}}},
        {"a word longer than a line is broken between characters",
         "abcdefghijklmn xy",
         5,
         {{"abcde", "fghij", "klmn", "xy"}}},
        {"umlauts count as one character each", "äöü äöü", 7, {{"äöü äöü"}}},
        {"the view's style marks are left out", "\x02Titel\x02 \x15und\x15", 9, {{"Titel und"}}},
        {"leading blanks indent the first line only", "  eins zwei", 7, {{"  eins", "zwei"}}},
        // Margins wider than the page leave no width at all: still one character a line.
        {"a width that holds no character takes one", "ab c", 0, {{"a", "b", "c"}}},
        {"a negative width takes one character as well", "ab cd", -3, {{"a", "b", "c", "d"}}},
    };
    canvas.setFont({"Arial", 10});
    for (const Case& c : cases) {
        // Turns the width in characters into dots for the 10-point font set above.
        const int width = canvas.WidthOf(c.characters, 10);
        EXPECT_EQ(LineTexts(LayOutText(canvas, c.text, width)), c.expected) << c.what;
    }
    // Empty text yields no paragraph at all, unlike an empty line between line ends.
    EXPECT_TRUE(LayOutText(canvas, "", 100).empty());
}

TEST(LineLayout, MarksTheLastLineOfEachParagraph) {
    fakes::RecordingCanvas canvas;
    // Nine characters hold "eins zwei" but not "drei" as well, so the first paragraph takes two
    // lines.
    const auto paragraphs = LayOutText(canvas, "eins zwei drei\r\nvier", canvas.WidthOf(9, 10));
    ASSERT_EQ(paragraphs.size(), 2u);
    ASSERT_EQ(paragraphs[0].size(), 2u);
    EXPECT_FALSE(paragraphs[0][0].endsParagraph);
    EXPECT_TRUE(paragraphs[0][1].endsParagraph);
    EXPECT_TRUE(paragraphs[1][0].endsParagraph);
}

TEST(LineLayout, JustifiedLinesSpanTheWidthExceptAParagraphsLast) {
    fakes::RecordingCanvas canvas;
    const int width = 1000;
    const LaidOutLine inner{"ab cd ef", false};
    // inner is not a paragraph's last line, so justified drawing spreads it out as one text per
    // word.
    DrawLine(canvas, inner, 100, 50, width, true);
    auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(texts[0].x, 100);
    // The extra room is shared by the two gaps; the last word ends at the right edge.
    const int extra = width - canvas.WidthOf(8, 10);
    // The second word starts after "ab " plus half the extra room.
    EXPECT_EQ(texts[1].x, 100 + canvas.WidthOf(3, 10) + extra / 2);
    EXPECT_EQ(texts[2].x + canvas.WidthOf(2, 10), 100 + width);
    for (const auto& t : texts)
        EXPECT_EQ(t.y, 50);

    // Left-aligned, a paragraph's last line, or a single word: one text as it is.
    for (auto [line, justified] : {std::pair{inner, false},
                                   {LaidOutLine{"ab cd", true}, true},
                                   {LaidOutLine{"abcd", false}, true}}) {
        // Clearing the recorded calls leaves Texts() with only this line's drawing.
        canvas.calls.clear();
        DrawLine(canvas, line, 100, 50, width, justified);
        texts = canvas.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, line.text);
        EXPECT_EQ(texts[0].x, 100);
    }
}
