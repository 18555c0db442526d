#pragma once
// The main analysis report without any window: which numbers the user ticked as one
// number string, the composed screen text of the ticked sections, and the printout with
// its title page, heading and sections. The window and the command-line tool both print
// through it, so their pages are the same.

#include "Numbers.h"
#include "PersonNumbers.h"
#include "texts/Compose.h"

#include <array>
#include <string>

namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace numerology {

// The sections of the report in the order they are composed and printed, up to the
// Lebenszahl's astrology and tarot, which come before the Gesundheitszahl. The Berufszahl
// comes before the Farb- und Musikzahl although its keys are higher.
inline constexpr std::array<MainNumber, 7> SectionsBeforeCorrespondences{
    MainNumber::Lebenszahl,     MainNumber::Seelenzahl, MainNumber::Persoenlichkeitszahl,
    MainNumber::Schicksalszahl, MainNumber::Machtzahl,  MainNumber::Berufszahl,
    MainNumber::FarbMusikzahl};

class TNumerologie;
class TVedisch;

// The registration step of the main analysis: the main numbers of the calculator's person,
// with the texts of all eight registered in its text collection. Without a person nothing
// is registered and every number is 0.
MainNumbers RegisterMainAnalysisTexts(TNumerologie& numerology);

// The display texts of the ticked numbers (the calculator's section switches) joined
// without separators, in display order: "34/710/1" for Lebenszahl 34/7 and Seelenzahl
// 10/1. Empty when nothing is ticked.
std::string MainAnalysisNumberString(const TNumerologie& numerology);

// Gives `vedic` the number string of the ticked numbers, drawn forwards or backwards as
// `forward` ([Einstellungen] vedisch_vorwaerts) says: the square of the window and of the
// title page.
void SetMainAnalysisSquare(TVedisch& vedic, const TNumerologie& numerology, bool forward);

// The number table of a title page in the canvas's current font from y on: one line per
// ticked number, its label at a third of the page width and its display text at two
// thirds; y ends below the last line.
void PrintMainNumberTable(printing::PrintJob& job, int& y, const MainNumbers& numbers,
                          const std::array<bool, MainNumberCount>& ticked);

// Registers the texts of all main numbers and composes the ticked sections in report
// order.
std::string ComposeMainAnalysis(TNumerologie& numerology, texts::HeadingStyle style);

// The text of the first key alone: the legend that introduces the Lebenszahl.
std::string MainAnalysisIntroduction(TNumerologie& numerology, texts::HeadingStyle style);

// Prints the report of the ticked sections into `job`: the title page when [Einstellungen]
// titelblatt is on, the heading line and the sections with the progress marks 0.1 … 1.
// `vedic` holds the square of the number string for the title page. Without a ticked
// number it shows an error box and prints nothing.
void PrintMainAnalysis(printing::PrintJob& job, TNumerologie& numerology, const TVedisch& vedic,
                       platform::Services& services);

} // namespace numerology
