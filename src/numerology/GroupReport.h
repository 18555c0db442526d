#pragma once
// The printed group analysis: the group title page, the landscape page with the member
// list and the three pair matrices, and one partner page per pair. The window and the
// command-line tool both print through it.

#include "Numbers.h"

#include <string>
#include <vector>

namespace persons {
class TPerson;
}
namespace platform {
class Dialogs;
struct Services;
} // namespace platform
namespace printing {
class PrintJob;
}

namespace numerology {

// What the questions before the printout decided.
struct GroupPrintChoices {
    bool print = true;         // false: the user abandoned the printout
    bool partnerPages = false; // one partner page per pair
};

// Asks, before any print job starts, whether a large group may be printed on a printer of
// low resolution (more than 19 members, 300 dpi or fewer; No prints nothing) and, when
// [Numerologie] partnervergleich is on and the group has more than 7 members, whether all
// partner pages are wanted (No leaves them out).
GroupPrintChoices AskGroupPrintQuestions(const printing::PrintJob& job, int memberCount,
                                         platform::Dialogs& dialogs);

// Prints the group analysis of `members` by the number of `kind` (1 … 7) as `choices` say:
// the title page when [Einstellungen] titelblatt is on, the matrices page in landscape
// (numbered 1), then the partner pages in portrait (numbered from 2). The canvas gets its
// former orientation back however the printout ends.
void PrintGroupAnalysis(printing::PrintJob& job,
                        const std::vector<const persons::TPerson*>& members, int kind,
                        Method method, const GroupPrintChoices& choices,
                        platform::Services& services);

// The text of a pair value in a matrix cell of `width` × `height` dots: the font shrinks
// point by point until the text fits, but never below 1 point. Leaves that font set.
void FitTextFont(printing::PrintJob& job, const std::string& text, int width, int height);

} // namespace numerology
