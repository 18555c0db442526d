/*
 * Turns birth dates and first names into tallies of the digits 1 to 9, finds the arrows in a
 * tally, and formats the square's texts and file names. It also draws grids, arrow lines and name
 * lines onto a platform::Canvas. PairDigits, ColumnOf and RowOf fix the grid layout that all
 * drawing and arrow logic share: the digits rise up the columns from the bottom left, 1 to 3 in
 * the first column and 7 to 9 in the last.
 */
#include "ArrowSquare.h"

#include "Numbers.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"
#include "printing/CellGrids.h"

#include <algorithm>

namespace numerology {
namespace {

// The digits of each pair of arrows, in the order of the arrow numbers: the two diagonals,
// the rows from the top, the columns from the left.
constexpr std::array<std::array<int, 3>, ArrowCount / 2> PairDigits{{
    {1, 5, 9},
    {3, 5, 7},
    {3, 6, 9},
    {2, 5, 8},
    {1, 4, 7},
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
}};

constexpr platform::Color Blue{0, 0, 255};
constexpr platform::Color Green{0, 128, 0};
constexpr platform::Color Yellow{255, 255, 0};
constexpr platform::Color Black{0, 0, 0};

// Column 0 … 2 from the left and row 0 … 2 from the top of a digit's cell.
int ColumnOf(int digit) {
    // Example: digit 5 lies in column (5−1)/3 = 1 and row 2 − 4 % 3 = 1, the centre; digit 3 in
    // column 0, row 0, the top left; digit 7 in column 2, row 2, the bottom right.
    return (digit - 1) / 3;
}
int RowOf(int digit) {
    return 2 - (digit - 1) % 3;
}

void CountDigitsOf(int value, int width, DigitTally& counts) {
    // Takes `width` digits from the right, so the day 7 with width 2 adds one 7 and a skipped 0,
    // and the year 1984 adds 4, 8, 9 and 1.
    for (int i = 0; i < width; ++i, value /= 10)
        if (const int digit = value % 10; digit > 0)
            ++counts[digit - 1];
}

NameLine LettersOf(std::string_view firstName) {
    const std::string capitals = ToCapitals(firstName);
    NameLine letters;
    for (std::size_t pos = 0; pos < capitals.size();) {
        const std::size_t start = pos;
        // nextCodePoint moves pos past one character, so each letter keeps exactly the bytes of
        // that character, however many there are.
        const char32_t c = platform::cp1252::nextCodePoint(capitals, pos);
        letters.push_back({capitals.substr(start, pos - start), NameCharacterDigit(c)});
    }
    return letters;
}

} // namespace

DigitTally BirthDateDigits(double birthDate) {
    const platform::datetime::Date date = platform::datetime::dateOf(birthDate);
    DigitTally counts{};
    CountDigitsOf(date.day, 2, counts);
    CountDigitsOf(date.month, 2, counts);
    CountDigitsOf(date.year, 4, counts);
    return counts;
}

unsigned NameCharacterDigit(char32_t capital) {
    if (capital == U'Ä' || capital == U'Ö' || capital == U'Ü')
        return 5;
    // Any other character from 0x80 up scores 0 and shows no digit.
    return capital < 0x80 ? LetterValue(static_cast<char>(capital)) : 0;
}

DigitTally NameDigits(std::string_view firstName) {
    DigitTally counts{};
    for (const NameLetter& letter : LettersOf(firstName))
        if (letter.digit > 0)
            ++counts[letter.digit - 1];
    return counts;
}

DigitTally operator+(const DigitTally& a, const DigitTally& b) {
    DigitTally sum{};
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = a[i] + b[i];
    return sum;
}

std::vector<NameLine> NameLines(std::string_view firstName) {
    NameLine letters = LettersOf(firstName);
    if (letters.size() <= NameLineLength)
        return {letters};
    // The last blank among the first 13 characters, else a split after the 13th.
    std::size_t split = NameLineLength;
    std::size_t rest = NameLineLength;
    // Searches downwards from index 12; a blank found there ends the first line and is skipped for
    // the second. Example: in ANNA MARIA LUISE the blank at index 10 gives ANNA MARIA and LUISE.
    for (std::size_t i = NameLineLength; i-- > 0;)
        if (letters[i].letter == " ") {
            split = i;
            rest = i + 1;
            break;
        }
    // Without such a blank, split and rest both stay 13, so the first line holds 13 letters and
    // the second holds the rest.
    NameLine first(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(split));
    NameLine second(letters.begin() + static_cast<std::ptrdiff_t>(rest), letters.end());
    return {first, second};
}

std::string CellText(int digit, unsigned count) {
    const std::string d = std::to_string(digit);
    // A count of 7 of the digit 1 gives 7*1 instead of seven ones.
    if (count >= 6)
        return std::to_string(count) + "*" + d;
    std::string text;
    for (unsigned i = 0; i < count; ++i)
        text += d;
    return text;
}

std::array<int, 3> ArrowDigits(int arrow) {
    if (arrow < 1 || arrow > ArrowCount)
        return {0, 0, 0};
    // Arrows 1 and 2 map to pair 0, arrows 3 and 4 to pair 1, and so on.
    return PairDigits[static_cast<std::size_t>((arrow - 1) / 2)];
}

std::vector<int> FindArrows(const DigitTally& counts) {
    std::vector<int> arrows;
    for (std::size_t k = 0; k < PairDigits.size(); ++k) {
        const auto present = [&](int digit) { return counts[digit - 1] > 0; };
        const auto& digits = PairDigits[k];
        // Pair k gives the odd arrow 2k+1 when all three digits occur and the even arrow 2k+2 when
        // none does; a mixed line gives neither. With 1, 5 and 9 present, pair 0 yields arrow 1,
        // and the arrows come out in rising order.
        const int full = static_cast<int>(2 * k + 1);
        if (std::all_of(digits.begin(), digits.end(), present))
            arrows.push_back(full);
        else if (std::none_of(digits.begin(), digits.end(), present))
            arrows.push_back(full + 1);
    }
    return arrows;
}

std::string ArrowListText(const std::vector<int>& arrows) {
    std::string text = "Pfeile: ";
    for (int arrow : arrows)
        text += std::to_string(arrow) + "; ";
    return text;
}

std::string CountLinesText(const DigitTally& counts) {
    static const char* const Times[] = {"einmal",   "zweimal",   "dreimal", "viermal", "fünfmal",
                                        "sechsmal", "siebenmal", "achtmal", "neunmal"};
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const unsigned c = counts[i];
        if (c == 0)
            continue;
        // Counts 1 to 9 index Times directly; ten or more fall back to the fixed phrase.
        text += c >= 10 ? std::string("mehr als 9 Mal") : Times[c - 1];
        text += " die " + std::to_string(i + 1) + "\n";
    }
    return text;
}

std::string ArrowFileName(int arrow) {
    return "text" + std::to_string(arrow) + ".txt";
}

std::string DigitFileName(int digit, unsigned count) {
    const unsigned cap = digit <= 2 ? 5 : 4;
    // Example: the digit 1 seen 7 times names 1_5.txt, the digit 3 seen 7 times names 3_4.txt.
    return std::to_string(digit) + "_" + std::to_string(std::min(count, cap)) + ".txt";
}

platform::Pen ArrowPen(int arrow, const SquareStyle& style) {
    // For printing the arrow number plays no part: every line is black at the print width.
    if (!style.screenColours)
        return {Black, style.printPenWidth, {}};
    if (arrow <= 4)
        return {Yellow, 1, {}};
    // On screen the diagonals 1 to 4 are yellow, arrows 5 to 9 blue and the rest green, all one
    // unit wide.
    return {arrow <= 9 ? Blue : Green, 1, {}};
}

void DrawDigitSquare(platform::Canvas& canvas, const DigitTally& counts, const SquareStyle& style) {
    const int left = style.topLeft.x;
    const int top = style.topLeft.y;
    const int side = 3 * style.cell;
    const platform::Pen grid{Black, 1, {}};
    // Four lines in each direction form the borders of the three cells.
    for (int i = 0; i <= 3; ++i) {
        canvas.line({left + i * style.cell, top}, {left + i * style.cell, top + side}, grid);
        canvas.line({left, top + i * style.cell}, {left + side, top + i * style.cell}, grid);
    }
    // The caller's font is put back afterwards, since the cell font is meant only for the cell
    // texts.
    const platform::Font callersFont = canvas.font();
    canvas.setFont(style.cellFont);
    for (int digit = 1; digit <= 9; ++digit) {
        const std::string text = CellText(digit, counts[static_cast<std::size_t>(digit - 1)]);
        if (text.empty())
            continue;
        const int cellLeft = left + ColumnOf(digit) * style.cell;
        const int cellTop = top + RowOf(digit) * style.cell;
        printing::TextCentredIn(canvas, cellLeft, cellLeft + style.cell,
                                cellTop + (style.cell - canvas.textHeight(text)) / 2, text);
    }
    canvas.setFont(callersFont);
}

void DrawArrowLine(platform::Canvas& canvas, int arrow, const SquareStyle& style) {
    const int left = style.topLeft.x;
    const int top = style.topLeft.y;
    const int side = 3 * style.cell;
    const int half = style.cell / 2;
    const platform::Pen pen = ArrowPen(arrow, style);
    const std::array<int, 3> digits = ArrowDigits(arrow);
    // ArrowDigits returns zeros for numbers outside 1 to 16, so those draw nothing.
    if (digits[0] == 0)
        return;
    // Arrows 1 and 2 run from the bottom-left to the top-right corner (1, 5, 9); arrows 3 and 4
    // run from the top-left to the bottom-right corner (3, 5, 7).
    if (arrow <= 2) {
        canvas.line({left, top + side}, {left + side, top}, pen);
    } else if (arrow <= 4) {
        canvas.line({left, top}, {left + side, top + side}, pen);
    } else if (arrow <= 10) {
        // Rows (arrows 5 to 10) and columns (11 to 16) run through the middle of the cells that
        // hold their first digit.
        const int y = top + RowOf(digits[0]) * style.cell + half;
        canvas.line({left, y}, {left + side, y}, pen);
    } else {
        const int x = left + ColumnOf(digits[0]) * style.cell + half;
        canvas.line({x, top}, {x, top + side}, pen);
    }
}

void DrawRowLabels(platform::Canvas& canvas, int left, int top, int cell, int offset) {
    static const char* const Labels[] = {"Mental", "Emotional", "Physisch"};
    for (int row = 0; row < 3; ++row)
        canvas.text(left, top + row * cell + offset, Labels[row]);
}

void DrawNameLines(platform::Canvas& canvas, const std::vector<NameLine>& lines, int right, int top,
                   int advance, int lineHeight) {
    int y = top;
    for (const NameLine& line : lines) {
        // Lines are right-aligned: the first letter starts `advance` times the letter count left
        // of `right`.
        int x = right - advance * static_cast<int>(line.size());
        for (const NameLetter& letter : line) {
            printing::TextCentredIn(canvas, x, x + advance, y, letter.letter);
            // Letters that score 0 get no digit beneath them.
            if (letter.digit > 0)
                printing::TextCentredIn(canvas, x, x + advance, y + lineHeight,
                                        std::to_string(letter.digit));
            x += advance;
        }
        y += 2 * lineHeight;
    }
}

} // namespace numerology
