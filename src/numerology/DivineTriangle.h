#pragma once
// The divine triangle of a person: twelve letter cells from the first name, the numbers of
// the four squares and of the triangle's sides, the experiences they give at certain ages
// (by the large or the small procedure, for the figure up to age 81 and for the one after
// it), and the square and period texts registered for them.

#include "Numbers.h"
#include "TextLibrary.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace persons {
class TPerson;
}
namespace texts {
class TNumTexts;
}

namespace numerology {

enum class TriangleProcedure { Klein, Gross };
// The figure up to age 81 and the one from 81 to 144.
enum class TriangleFigure { BisAlter81, AbAlter81 };

// What a first name without any letter A … Z gets instead of a triangle.
inline constexpr const char* NoTriangleLettersMessage =
    "Der Vorname enthält keinen Buchstaben von A bis Z.\rDas Göttliche Dreieck lässt sich "
    "ohne Buchstaben nicht berechnen.";

// One of the twelve letter cells.
struct TriangleCell {
    char letter = 0;
    unsigned value = 0;   // A = 1 … Z = 26
    unsigned reduced = 0; // Reduce(CrossSum(value))
    bool wordEnd = false; // the last letter of a word of the first name
    bool operator==(const TriangleCell&) const = default;
};
using TriangleCells = std::array<TriangleCell, 12>;

// "E=5", "K=11/2": the letter, "=", its value and, when it differs, "/" and the reduced value.
std::string CellText(const TriangleCell& cell);
// A number pair as the figure shows it: "12/3", or "7" when both are the same.
std::string ShortPairText(NumberPair pair);

// Whether the first name holds a letter that a cell can take.
bool HasTriangleLetters(std::string_view firstName);
// The cells of a first name: capitals, accents folded; a blank, a hyphen or an apostrophe
// ends a word (the letter before it is marked), every other character that is no letter
// A … Z (digits, signs, letters that do not fold) is skipped; the last letter is marked
// too. Shorter names repeat. Throws platform::Error with NoTriangleLettersMessage for a
// name without any letter A … Z.
TriangleCells ComputeTriangleCells(std::string_view firstName);

// The numbers of the figure; each pair is ClampCompound(sum) with the Reduce(CrossSum()) of
// that.
struct TriangleNumbers {
    TriangleCells cells{};
    NumberPair date;    // "Seiten des Dreieck"
    NumberPair square1; // "Quadrat der Jugend": month + cells 0 … 2
    NumberPair square2; // "Quadrat der Macht": day + cells 3 … 5
    NumberPair square3; // "Quadrat der Weisheit": CrossSum(year) + cells 6 … 8
    NumberPair square4; // the square after 81: month + cells 9 … 11
    unsigned month = 0;
    unsigned day = 0;
    unsigned year = 0;
    // CrossSum(year), the birth part of the third square.
    unsigned YearSum() const { return CrossSum(year); }
};

// The numbers of `person` by the calculation method `method`. Throws platform::Error with
// NoTriangleLettersMessage when the first name holds no letter A … Z.
TriangleNumbers ComputeTriangle(const persons::TPerson& person, Method method);

// One experience: at `age` a number's vibration.
struct Experience {
    int age = 0;
    unsigned number = 0;
    bool operator==(const Experience&) const = default;
};

// The experiences of a figure in the order the procedure makes them: large, 54 (first
// figure) or 18 (second); small, 18 or 6. In the small procedure an age is never below 0.
std::vector<Experience> Experiences(const TriangleNumbers& numbers, TriangleProcedure procedure,
                                    TriangleFigure figure);

// One period text: the ages of the experiences with the same number, ascending, and the
// number as a pair.
struct Period {
    std::vector<int> ages;
    NumberPair number;
    bool operator==(const Period&) const = default;
};
// The experiences merged by number: each number whose cross sum exceeds 10 and is no
// master number becomes its cross sum (39 becomes 12, 29 stays); entries with the same
// number become one period, in the order of their first entry.
std::vector<Period> Periods(const std::vector<Experience>& experiences);
// "Im Alter von 3, 15 Jahren gab es eine 29/11 Erfahrung" (without a line end).
std::string PeriodCaption(const Period& period);

// The square captions.
inline constexpr const char* JugendCaption = "Quadrat der Jugend";
inline constexpr const char* MachtCaption = "Quadrat der Macht";
inline constexpr const char* WeisheitCaption = "Quadrat der Weisheit";
inline constexpr const char* SeitenCaption = "Seiten des Dreieck";

// The texts of one figure as registered: square texts from the figure's first key, then
// the period texts up to LastKey. Titles are shown for square and tarot texts, not for
// period texts.
struct TriangleTexts {
    int firstKey = keys::FirstTriangle;
    int firstPeriodKey = keys::FirstTriangle;
    int lastKey = keys::FirstTriangle - 1;
    std::bitset<256> tarotKeys;
    bool ShowsTitle(int key) const {
        return key < firstPeriodKey || (key >= 0 && key < 256 && tarotKeys[key]);
    }
};

// Registers the texts of `figure` into `texts` below `place` and returns where they lie:
// the square texts with their captions (first figure from key 29: Jugend, Macht, Weisheit,
// Seiten; second figure key 100: the fourth square as "Quadrat der Jugend"), each of the
// first figure's followed by its tarot text when `withTarot`; then per period its text
// with its caption and, when `withTarot`, its tarot text. Every caption set replaces the
// key's old one; the tarot keys are collected anew.
TriangleTexts RegisterTriangleTexts(texts::TNumTexts& texts, const TextPlace& place,
                                    const TriangleNumbers& numbers, TriangleProcedure procedure,
                                    TriangleFigure figure, bool withTarot);

} // namespace numerology
