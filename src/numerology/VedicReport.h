#pragma once
// The Vedic square windows without any window: the names of the seven number kinds in the
// order of their selection list, the grid of the group window (columns, member labels),
// and the two printouts, one person's square half a page wide and a group's squares twenty
// to a page. The windows and the command-line tool both print through it.

#include "persons/TPerson.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Progress;
}
namespace printing {
class PrintJob;
}

namespace numerology {

class TVedisch;

// The entries of the kind list; entry i is kind i + 1 of TVedisch.
inline constexpr std::array<const char*, 7> VedicKindNames = {
    "Lebensaufgabenzahl", "Seelenzahl", "Persönlichkeitszahl", "Schicksalzahl",
    "Machtzahl",          "Berufszahl", "Farb- und Musikzahl"};

// The list entry of `kind` (1 … 7); empty for any other kind.
std::string VedicKindName(int kind);

// Columns of the group window's grid for `members` squares: sqrt(members) + 0.5 rounded
// to the nearest whole number, halves to the even one (1 to 4 members give 2 columns,
// 9 to 16 give 4, 25 give 6). At least 1, so an empty group divides by nothing.
int VedicGroupColumns(int members);

// The label under a member's square: the number of the kind in the slash form, a blank
// and the full name; when that is wider than `maxWidth` by `textWidth`, the short form of
// the name ("A. Müller") instead. `vedic` must hold the member as its person.
std::string VedicMemberLabel(const TVedisch& vedic, const persons::TPerson& member,
                             const std::function<int(const std::string&)>& textWidth, int maxWidth);

// Prints one person's square into `job`: the heading "Vedisches Quadrat für " + `name`,
// below it "(berechnet nach <kind>)" two points smaller, then the square at the left
// margin, half the page wide, filled or as a grid as `filled` says.
void PrintVedicSquare(printing::PrintJob& job, const TVedisch& vedic, const std::string& name,
                      bool filled, platform::Progress& progress);

// Members printed on one page of the group printout, in rows of two.
inline constexpr int VedicMembersPerPage = 20;

// Prints the squares of `members` into `job` with the kind and order of `vedic`: the
// heading naming the kind, then for each member a square an eighth of the page wide with
// its number and full name beside it, two to a row, twenty to a page. `vedic` itself is
// left as it was.
void PrintVedicGroup(printing::PrintJob& job, const TVedisch& vedic,
                     const std::vector<persons::TPerson>& members, bool filled,
                     platform::Progress& progress);

} // namespace numerology
