/*
 * Keeps distinct values in a vector with linear lookup, walked by a cursor; at() turns any index
 * past the end into 0.
 */
#include "TUniqueEntries.h"

#include <algorithm>

namespace numerology {

void TUniqueEntries::Clear() {
    items_.clear();
    cursor_ = 0;
}

void TUniqueEntries::AddUnique(unsigned value) {
    if (std::find(items_.begin(), items_.end(), value) == items_.end())
        items_.push_back(value);
}

unsigned TUniqueEntries::First() {
    cursor_ = 0;
    return at(cursor_);
}

unsigned TUniqueEntries::Next() {
    // The cursor stops at the size, so further Next calls keep returning 0.
    if (cursor_ < items_.size())
        ++cursor_;
    return at(cursor_);
}

void TUniqueEntries::SortAscending() {
    std::sort(items_.begin(), items_.end());
}

} // namespace numerology
