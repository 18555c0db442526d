#pragma once
// The day analysis without any window: the day number of every day for a person, the
// texts of the nine day numbers, and the printout of month calendars with the day number
// of each day and a reference of all nine texts. The window and the command-line tool
// both print through it, so their pages are the same.

#include "TextLibrary.h"
#include "printing/PrintRanges.h"
#include "texts/Compose.h"

#include <string>
#include <vector>

namespace platform {
class Progress;
struct Services;
} // namespace platform
namespace printing {
class PrintJob;
}
namespace texts {
class TNumTexts;
}

namespace numerology {

class TNumerologie;

// The keys of the day texts: the day numbers 1 … 9 themselves, and the introduction.
inline constexpr int FirstDayKey = 1;
inline constexpr int LastDayKey = 9;
inline constexpr int DayIntroductionKey = 10;

// The heading of the window and of the printout's first report page.
inline constexpr const char* DayAnalysisTitle = "Gute oder schlechte Tage";
// The line at the top of a page that the texts of the day numbers run on to.
inline constexpr const char* DayTextsContinued = "Die Tageszahlen (Fortsetzung)";
// The picture of the title page, below the program folder.
inline constexpr const char* DayAnalysisPicture = "\\dat\\gutschl\\tag.bmp";

// "gs1.txt" … "gs9.txt" of the folder gutschl under the keys 1 … 9.
void RegisterDayTexts(texts::TNumTexts& texts, const TextPlace& place);
// "gse.txt" of the same folder under DayIntroductionKey.
void RegisterDayIntroduction(texts::TNumTexts& texts, const TextPlace& place);

// The day number of each day of a month, the 1st first.
std::vector<unsigned> MonthDayNumbers(const TNumerologie& numerology, int month, int year);

// The text of day number `n` as the window shows it.
std::string DayText(texts::TNumTexts& texts, unsigned n, texts::HeadingStyle style);

// "Monat " + month name + " " + year in 12 point at the left margin, then the month
// calendar with "numero-", "logisch" and the day number in the right half of each day;
// the progress follows the days (d / 31 after day d). y ends below the last row.
void PrintDayCalendar(printing::PrintJob& job, int& y, const TNumerologie& numerology, int month,
                      int year, platform::Progress& progress);

// The texts of all nine day numbers in 7-point type: with [Einstellungen] einleitung the
// introduction first, then 1 … 5 in a left column and 6 … 9 in a right column beside it.
// When the texts are too long to stand so below y, they flow as whole texts down the left
// column, then down the right one, page after page; a page they run on to begins with the
// line DayTextsContinued. When 6-point type keeps on this page what would run on in 7-point
// type, the block is printed in 6 points. The smaller font and spacings hold for the block
// only. y ends below the longer column of the last page.
void PrintDayReference(printing::PrintJob& job, int& y, texts::TNumTexts& texts,
                       const TextPlace& place, platform::Services& services);

// The printout of the window: the title page when [Einstellungen] titelblatt is on, the
// heading, the calendar of the first month with the reference block, then the further
// months four to a page. The left and right margins are 100 and 220 for the printout's
// own pages; the job's settings are the same again afterwards, also when printing fails.
void PrintDayAnalysis(printing::PrintJob& job, const TNumerologie& numerology,
                      texts::TNumTexts& texts, const printing::MonthPair& months,
                      platform::Services& services);

} // namespace numerology
