#pragma once
// The rhythm harmony of a group: every pair of members compared cycle by cycle, the group
// averages over all pairs, and how the group window and the command-line tool show them.

#include "Curves.h"
#include "platform/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace persons {
class TPerson;
}

namespace biorhythm {

// A pair of members by their places in the group (first < second) and its harmonies.
struct GroupPairHarmony {
    int first = 0;
    int second = 0;
    std::array<double, CycleCount> cycles{}; // CycleHarmony of the curves 1 … 4
    double mean = 0;                         // the plain mean of the four
};

// The averages over all pairs: one per cycle, and last the mean of all four sums.
using GroupAverages = std::array<double, CurveCount>;

struct GroupHarmony {
    // The pairs in the order (0, 1), (0, 2), … (0, n-1), (1, 2), …
    std::vector<GroupPairHarmony> pairs;
    // None for a group of fewer than two members, which has no pair.
    std::optional<GroupAverages> averages;
};

// n × (n - 1) / 2.
int PairCount(int members);

// Compares every pair of `members`. The sums behind the averages start at zero on every
// call, so computing again (after a date change) gives the same averages.
GroupHarmony ComputeGroupHarmony(const std::vector<const persons::TPerson*>& members);

// A harmony in a grid cell: one decimal in six characters, "  85,3" (the decimal separator
// `separator`).
std::string GroupCellText(double harmony, char separator = platform::DecimalComma);
// An average field: "  85,3%"; "–" without an average.
std::string GroupAverageText(const std::optional<GroupAverages>& averages, int curve,
                             char separator = platform::DecimalComma);

} // namespace biorhythm
