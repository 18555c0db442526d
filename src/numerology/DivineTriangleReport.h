#pragma once
// The divine triangle without any window: the texts of a figure composed for the screen
// and the printout with title page, heading, figure and texts. The window and the
// command-line tool both print through it, so their pages are the same.

#include "DivineTriangle.h"

#include <string>

namespace core {
struct Settings;
}
namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace numerology {

class TNumerologie;

// The heading above the texts of the second figure on screen.
inline constexpr const char* SecondFigureHeading = "Alter Einundachtzig und darüber";

// "Das Grosse Verfahren" / "Das Kleine Verfahren".
std::string ProcedureName(TriangleProcedure procedure);

// Registers the texts of `figure` into the calculator's texts (with the tarot texts when
// [Phythagoras] phytagoras_temptarot is on) and composes them: captions shown, titles for
// square and tarot texts only; the second figure under SecondFigureHeading and an empty
// line.
std::string ComposeTriangleTexts(TNumerologie& numerology, const TriangleNumbers& numbers,
                                 TriangleProcedure procedure, TriangleFigure figure,
                                 const core::Settings& settings, platform::Services& services);

// Prints the triangle into `job`: the title page when [Einstellungen] titelblatt is on, the
// heading line, the procedure, the figure and the texts of `figure`, with progress over the
// period texts. Nothing without a person.
void PrintDivineTriangle(printing::PrintJob& job, TNumerologie& numerology,
                         const TriangleNumbers& numbers, TriangleProcedure procedure,
                         TriangleFigure figure, platform::Services& services);

} // namespace numerology
