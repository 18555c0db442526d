#pragma once
// Gives a variable another value for the lifetime of the object and puts the old value
// back however the scope is left, also by an exception: print settings that one printout
// changes for its own pages (margins, spacings, fonts), for instance.

#include <utility>

namespace platform {

template <typename T> class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(variable) {
        variable_ = std::move(value);
    }
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

} // namespace platform
