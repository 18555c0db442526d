#pragma once
// The letter analysis without any window: which letters occur in the person's name and how
// often, the screen text of one letter (its first-vowel text first when it opens the name),
// and the printout with title page, heading, legend, first vowel and the letter texts A … Z.
// The window and the command-line tool both print through it, so their pages are the same.

#include "PersonNumbers.h"
#include "texts/Compose.h"

#include <string>
#include <vector>

namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace numerology {

class TNumerologie;

// One row of the letter grid: a letter that occurs in the name and how often.
struct LetterRow {
    char letter = 0;
    unsigned count = 0;
    bool operator==(const LetterRow&) const = default;
};

// The registration step of the letter analysis: the letters of the calculator's person,
// with the legend, the texts of the letters that occur and the first-vowel text registered.
// Without a person nothing is registered and no letter occurs.
NameLetters RegisterLetterAnalysisTexts(TNumerologie& numerology);

// The letters A … Z that occur in the name, in alphabetical order, with their counts;
// empty when the name holds none of them.
std::vector<LetterRow> OccurringLetters(const NameLetters& letters);
std::vector<LetterRow> OccurringLetters(const TNumerologie& numerology);

// The count as the grid shows it: one space, then the number (" 2").
std::string LetterCountCell(unsigned count);

// What the view shows for a name without any letter A … Z.
inline constexpr const char* NoLettersNote =
    "Der Name enthält keinen Buchstaben von A bis Z; es gibt keine Buchstabentexte.";

// The text of `letter`: the first-vowel text when `letter` is the first vowel of the name,
// then the letter's own text when it occurs. Empty for a letter that does not occur.
std::string ComposeLetterText(TNumerologie& numerology, char letter, texts::HeadingStyle style);

// Prints the letter analysis into `job`: the title page when [Einstellungen] titelblatt is
// on, the heading line, the legend when [Einstellungen] einleitung is on, the first-vowel
// text, and the text of each letter A … Z that occurs, with progress position / 26. A name
// without any letter A … Z prints the heading alone.
void PrintLetterAnalysis(printing::PrintJob& job, TNumerologie& numerology,
                         platform::Services& services);

} // namespace numerology
