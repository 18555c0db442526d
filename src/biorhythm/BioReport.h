#pragma once
// The printed biorhythm report of one person over a range of months: title page,
// introduction, and for each month its heading, the legend, the month chart, the remark on
// the time of birth and the table of the daily values.

#include "Curves.h"
#include "persons/TPerson.h"
#include "printing/PrintRanges.h"
#include "texts/TextForm.h"

#include <string>

namespace platform {
class Canvas;
struct Rect;
struct Services;
} // namespace platform
namespace printing {
class PrintJob;
}

namespace biorhythm {

// Where the biorhythm texts of the chosen text form lie: ProgramDir + "dat/bio" + tag + "/".
struct BioTextFolder {
    std::string path; // ends with "/"

    static BioTextFolder Of(const std::string& programDir, const std::string& textFormTag) {
        return {texts::FormPath(programDir + "dat/bio", textFormTag, "")};
    }
    std::string Module(const std::string& fileName) const { return path + fileName; }
    // A text of the bio year, below "biojahr/".
    std::string DayModule(const std::string& fileName) const {
        return path + "biojahr/" + fileName;
    }
};

// The picture of the biorhythm title pages, relative to the program folder.
inline constexpr const char* BioPicture = "dat/bio/bio.bmp";

// The trend of a value in the printed tables: rising when the next day's value is higher,
// or equal to it while the previous day's was lower.
bool Rising(int previous, int value, int next);
// A small arrow in the box: up for a rising value, down otherwise.
void DrawTrendArrow(platform::Canvas& canvas, const platform::Rect& box, bool up);
// The day column of a value table at `left`, `column` wide: the day of the month, with
// the two-letter weekday before it when `weekdays` is on.
void PrintDayCell(platform::Canvas& canvas, int left, int column, int y, double date,
                  bool weekdays);

// The value table of a month for the curves of the set, from y on (70/300 inch lower);
// y ends below it.
void PrintValueTable(printing::PrintJob& job, int& y, const persons::TPerson& person, int month,
                     int year, CurveSet curves);

// The whole report, from BeginDocument to EndDocument, for the months of `range` (the last
// included); with `range.printCycles` each month has its legend, chart and remark.
void PrintBioChartReport(printing::PrintJob& job, platform::Services& services,
                         const persons::TPerson& person, const printing::TageRange& range,
                         CurveSet curves, const BioTextFolder& folder);

} // namespace biorhythm
