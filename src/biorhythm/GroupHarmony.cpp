/*
 * Compares every pair of a group cycle by cycle and averages over the pairs: ComputeGroupHarmony
 * fills the pair list and the averages, which the two text functions then format for grid cells
 * and average fields.
 */
#include "GroupHarmony.h"

#include "BioCalculator.h"
#include "PairHarmony.h"
#include "platform/NumberText.h"

namespace biorhythm {

int PairCount(int members) {
    return members * (members - 1) / 2;
}

GroupHarmony ComputeGroupHarmony(const std::vector<const persons::TPerson*>& members) {
    GroupHarmony result;
    std::array<double, CycleCount> sums{};
    // Every pointer in members is dereferenced, so none may be null.
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const persons::TPerson& a = *members[static_cast<std::size_t>(i)];
            const persons::TPerson& b = *members[static_cast<std::size_t>(j)];
            GroupPairHarmony pair{i, j, {}, 0};
            for (int curve = 1; curve <= CycleCount; ++curve) {
                pair.cycles[curve - 1] = CycleHarmony(curve, a, b);
                sums[curve - 1] += pair.cycles[curve - 1];
            }
            pair.mean = OverallHarmony(a, b);
            result.pairs.push_back(pair);
        }
    }
    // With fewer than two members the pair list is empty; averages stays unset, and there is no
    // division by zero.
    if (result.pairs.empty())
        return result;
    const double pairs = static_cast<double>(result.pairs.size());
    GroupAverages averages{};
    double total = 0;
    for (int curve = 1; curve <= CycleCount; ++curve) {
        averages[curve - 1] = sums[curve - 1] / pairs;
        total += sums[curve - 1];
    }
    // The overall slot is the mean of every cycle value of every pair, not of the pair means; e.g.
    // 3 pairs over 4 cycles divide the grand total by 12.
    averages[Durchschnitt - 1] = total / (CycleCount * pairs);
    result.averages = averages;
    return result;
}

std::string GroupCellText(double harmony, char separator) {
    return platform::DecimalText(harmony, 1, separator, 6);
}

std::string GroupAverageText(const std::optional<GroupAverages>& averages, int curve,
                             char separator) {
    if (!averages)
        return "–";
    return GroupCellText((*averages)[static_cast<std::size_t>(curve - 1)], separator) + "%";
}

} // namespace biorhythm
