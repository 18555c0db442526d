#pragma once
// The Pythagoras square: how often each digit 1 … 9 occurs in a birth date and in the letter
// values of a first name, the three-by-three grid that shows the counts, the sixteen arrows
// (lines of three cells that are all occupied or all empty) and the names of their texts.
// The drawing works on any canvas, so the windows and the printout draw the same square.

#include "platform/Canvas.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace numerology {

// How often each digit occurs: index 0 counts the ones, index 8 the nines.
using DigitTally = std::array<unsigned, 9>;

// The digits 1 … 9 of the birth date written as TT.MM.JJJJ; zeros count nothing.
DigitTally BirthDateDigits(double birthDate);
// The digit of one character of a first name as the square counts it: the letter value of
// A–Z (capitals), 5 for Ä, Ö and Ü, 0 for anything else.
unsigned NameCharacterDigit(char32_t capital);
// The digits of the letters of a first name, converted to capitals (Windows-1252 rules,
// accents not folded: only A–Z and Ä, Ö, Ü count).
DigitTally NameDigits(std::string_view firstName);
// Both tallies added.
DigitTally operator+(const DigitTally& a, const DigitTally& b);

// One character of the first name as the windows and the printout show it over its digit.
struct NameLetter {
    std::string letter; // one UTF-8 character, in capitals
    unsigned digit = 0; // 0: no digit is shown under it
    bool operator==(const NameLetter&) const = default;
};
using NameLine = std::vector<NameLetter>;
// A name longer than this is shown in two lines.
inline constexpr std::size_t NameLineLength = 13;
// The first name in capitals, character by character with its digit, in one line; a name of
// 14 or more characters in two: split at its last blank before the 14th character (the
// blank is dropped), or after 13 characters when there is no such blank.
std::vector<NameLine> NameLines(std::string_view firstName);

// What a cell shows: the digit repeated count times for 1 … 5 ("111"), count + "*" + digit
// from 6 on ("7*1"), nothing for 0.
std::string CellText(int digit, unsigned count);

// The sixteen arrows: arrows 2k − 1 (all three digits present) and 2k (all three absent)
// share the digits of pair k.
inline constexpr int ArrowCount = 16;
// The three digits of an arrow 1 … 16.
std::array<int, 3> ArrowDigits(int arrow);
// Whether the arrow stands for three present digits (odd numbers).
inline constexpr bool IsFullArrow(int arrow) {
    return arrow % 2 == 1;
}
// The arrows of a tally in the order of their numbers, at most one of each pair.
std::vector<int> FindArrows(const DigitTally& counts);

// "Pfeile: " and each arrow followed by "; ": "Pfeile: 1; 9; 12; ".
std::string ArrowListText(const std::vector<int>& arrows);
// One line per digit that occurs: "zweimal die 1", …, "mehr als 9 Mal die 1" from ten on;
// each line ends with "\n".
std::string CountLinesText(const DigitTally& counts);

// The text files of the square (folder pythagor): the legend, an arrow's text, and the text
// of a digit with its count (capped at 5 for the digits 1 and 2, at 4 for 3 … 9).
inline constexpr std::string_view ArrowLegendFile = "pyt.txt";
std::string ArrowFileName(int arrow);
std::string DigitFileName(int digit, unsigned count);

// Where and how a square is drawn: its top-left corner, the side of a cell, the font of the
// cell texts and whether the arrows take their screen colours (blue, green and yellow, one
// unit wide) or print black `printPenWidth` wide.
struct SquareStyle {
    platform::Point topLeft;
    int cell = 30;
    platform::Font cellFont;
    bool screenColours = true;
    int printPenWidth = 1;
};
// The pen of an arrow's line.
platform::Pen ArrowPen(int arrow, const SquareStyle& style);
// The grid lines with the cell texts of `counts`, centred in their cells.
void DrawDigitSquare(platform::Canvas& canvas, const DigitTally& counts, const SquareStyle& style);
// The line of an arrow across the square: the diagonals from corner to corner, the rows and
// columns through the centres of their cells.
void DrawArrowLine(platform::Canvas& canvas, int arrow, const SquareStyle& style);
// The row labels "Mental", "Emotional" and "Physisch" at x `left`, each level with its row
// of a square whose top is `top` (cells of `cell`); `offset` lowers each label in its row.
void DrawRowLabels(platform::Canvas& canvas, int left, int top, int cell, int offset);
// The name lines: the letters at y `top` with their digits `lineHeight` below, each
// character `advance` wide and centred in its place, each line ending at x `right`; the
// next line stands two line heights lower.
void DrawNameLines(platform::Canvas& canvas, const std::vector<NameLine>& lines, int right, int top,
                   int advance, int lineHeight);

} // namespace numerology
