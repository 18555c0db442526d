#pragma once
// Word wrapping and alignment of report text on a canvas: paragraphs end at line ends and
// are broken into lines at blanks, measured in the canvas's current font; justified lines
// are stretched to the full width by widening the gaps between their words.

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Canvas;
}

namespace printing {

struct LaidOutLine {
    std::string text;
    // The last line of a paragraph keeps its natural width when justified.
    bool endsParagraph = false;
};

using LaidOutParagraph = std::vector<LaidOutLine>;

// Splits `text` into paragraphs at each line end (CR LF, LF or a lone CR; a line end at the
// very end closes the last paragraph and opens no new one) and each paragraph into lines
// not wider than `width` in the current font. Lines break at blanks, which are dropped at
// the break; a word wider than a whole line is broken between characters, and every line
// holds at least one character, even when `width` holds none. An empty paragraph is one
// empty line. The view's style marks (characters 2 and 21) are left out.
std::vector<LaidOutParagraph> LayOutText(const platform::Canvas& canvas, std::string_view text,
                                         int width);

// Draws a line with its top-left corner at (left, y) in the current font; when `justified`
// and the line does not end its paragraph, the gaps between words grow until the line
// spans `width`.
void DrawLine(platform::Canvas& canvas, const LaidOutLine& line, int left, int y, int width,
              bool justified);

} // namespace printing
