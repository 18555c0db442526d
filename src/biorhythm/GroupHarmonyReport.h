#pragma once
// The printed rhythm harmony of a group: the group title page, the landscape overview
// (member list, group averages and one block per pair with its harmonies and both members'
// values of the day), and the harmony texts of every pair. The window and the command-line
// tool both print through it.

#include "BioReport.h"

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

namespace biorhythm {

// What the questions before the printout decided.
struct GroupHarmonyPrintChoices {
    bool print = true;      // false: the user abandoned the printout
    bool pairTexts = false; // the harmony texts of every pair follow the overview
};

// Asks, before any page is printed, whether a large group may be printed on a printer of
// low resolution (more than 17 members, 300 dpi or fewer; No prints nothing) and, when
// [Numerologie] rhythmenharmonie is on and the group has more than 7 members, whether the
// texts of all its pairs are wanted (No leaves them out).
GroupHarmonyPrintChoices AskGroupHarmonyPrintQuestions(const printing::PrintJob& job,
                                                       int memberCount, platform::Dialogs& dialogs);

// The cell sizes and font of the pair blocks of a group of `memberCount` members on the
// job's landscape page, in dots.
struct PairBlockLayout {
    int unit = 0;   // the width of the four wide columns
    int height = 0; // the row height, also the width of the narrow fifth column
    int points = 8; // the font size of the blocks
};
PairBlockLayout PairBlockLayoutFor(printing::PrintJob& job, int memberCount, int top);

// Prints the rhythm harmony of `members` for `date` as `choices` say: the title page when
// [Einstellungen] titelblatt is on (without a footer), the overview in landscape (numbered
// 1), then the pair texts in portrait (numbered from 2). The canvas gets its former
// orientation back however the printout ends.
void PrintGroupHarmony(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                       double date, const GroupHarmonyPrintChoices& choices,
                       platform::Services& services, const BioTextFolder& folder);

} // namespace biorhythm
