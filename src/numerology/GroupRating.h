#pragma once
// The group analysis without any window: every member gets a digit 1 … 9 from the number
// of the chosen kind, two fixed tables rate each pair of digits for business and for
// private life, and the pair values add up to three averages with a verbal rating. The
// window, its printout and the command-line tool all rate through it.

#include "Numbers.h"
#include "platform/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace persons {
class TPerson;
}

namespace numerology {

// The kinds a group is rated by (1 … 7), as the choice list names them.
inline constexpr std::array<const char*, 7> GroupKindNames = {
    "Lebensaufgabenzahl", "Seelenzahl", "Persönlichkeitszahl", "Schicksalzahl",
    "Machtzahl",          "Berufszahl", "Farb- und Musikzahl"};

// A value above this marks a relation that works very well or not at all; it is shown
// as OverflowText, counted as 100 and switches the footnote on.
inline constexpr double FullValue = 100.0;
inline constexpr const char* OverflowText = "100/25%*";
inline constexpr const char* GroupFootnote =
    "* diese Beziehung funktioniert entweder sehr gut oder überhaupt nicht (situationsbezogen)";
// What a cell or an average shows when there is no value (a member without a digit, a
// group without pairs).
inline constexpr const char* NoValueText = "–";

// The table values of two digits 1 … 9 (first person's digit, second person's digit);
// 0 when a digit is outside 1 … 9.
int BusinessValue(unsigned first, unsigned second);
int PrivateValue(unsigned first, unsigned second);

// The member's digit for `kind`: the compound of kinds 1 … 4, the value of kinds 5 … 7,
// each with its cross sum taken twice. 0 when the number is 0 (a name without the letters
// the kind counts) or the kind is unknown.
unsigned PersonDigit(int kind, const persons::TPerson& person, Method method);

// A pair value as the grids show it: OverflowText above 100, else the value rounded to a
// whole number (an exact half as `halves` says: 62.5 gives "63%" in windows and printouts)
// and "%".
std::string PairValueText(double value);
// "hervorragend" from 76 on, "gut" from 51, "durchschnittlich" from 26, else "schlecht".
std::string RatingOf(double average);
// An average as its window field shows it ("    75,0%"), NoValueText without a value.
std::string AverageFieldText(const std::optional<double>& average);
// An average as the printout shows it ("75,0 % = gut"), NoValueText without a value.
std::string AveragePrintText(const std::optional<double>& average);

// The three values of one pair of members, `first` < `second` by their place in the group.
struct GroupPair {
    int first = 0;
    int second = 0;
    // False when one of the two has no digit: the cells show NoValueText, and the pair is
    // left out of the averages.
    bool rated = false;
    double business = 0;
    double privat = 0;
    double both = 0;
    std::string businessText = NoValueText;
    std::string privatText = NoValueText;
    std::string bothText = NoValueText;
};

struct GroupRating {
    std::vector<unsigned> digits; // one per member, in member order
    std::vector<GroupPair> pairs; // (0, 1), (0, 2), …, (1, 2), … in member order
    bool footnote = false;        // a rated pair value was above 100
    int ratedPairs = 0;
    // The averages of the rated values, each capped at 100; none without a rated pair.
    std::optional<double> business;
    std::optional<double> privat;
    std::optional<double> both;
};

// Rates every pair of `members` by the number of `kind`.
GroupRating RateGroup(const std::vector<const persons::TPerson*>& members, int kind, Method method);

} // namespace numerology
