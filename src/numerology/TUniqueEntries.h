#pragma once
// The distinct values a personal-year or personal-month printout collects before it
// prints one text per value: an ordered set without duplicates, walked with First and
// Next. A 0 ends the walk, so 0 is never stored by its users.

#include <cstddef>
#include <vector>

namespace numerology {

class TUniqueEntries {
public:
    void Clear();
    // Appends `value` unless it is present already.
    void AddUnique(unsigned value);
    // Restarts the walk: the first value, or 0 when the set is empty.
    unsigned First();
    // The value after the last one returned, or 0 past the end.
    unsigned Next();
    // Orders the values, smallest first.
    void SortAscending();

    const std::vector<unsigned>& Items() const { return items_; }
    std::size_t Count() const { return items_.size(); }

private:
    unsigned at(std::size_t index) const { return index < items_.size() ? items_[index] : 0; }

    std::vector<unsigned> items_;
    std::size_t cursor_ = 0;
};

} // namespace numerology
