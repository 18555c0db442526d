#pragma once
// The byte layout of the state records that a saved test state file is made of: little-
// endian signed 16-bit integers, bytes, short strings (a length byte and at most 255
// Windows-1252 characters) and sets of question numbers as 32 bytes, bit n mod 8 of byte
// n div 8.

#include "platform/Errors.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace psychology {

// Question numbers 0–255; a number is taken modulo 256.
using QuestionSet = std::bitset<256>;
inline void Include(QuestionSet& set, int number) {
    set.set(static_cast<std::size_t>(number & 0xFF));
}

// A state record that does not fit the test it is read into, or ends too early.
class StateMismatch : public platform::Error {
public:
    using platform::Error::Error;
};

class StateWriter {
public:
    void Int16(std::int16_t value);
    void Byte(std::uint8_t value);
    // UTF-8 text as a short string: converted to Windows-1252 and cut to 255 bytes.
    void ShortString(std::string_view utf8);
    void Set(const QuestionSet& set);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads what StateWriter writes; every read past the end throws StateMismatch.
class StateReader {
public:
    explicit StateReader(std::string_view bytes) : bytes_(bytes) {}
    std::int16_t Int16();
    std::uint8_t Byte();
    std::string ShortString(); // UTF-8
    QuestionSet Set();
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view Take(std::size_t n);
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace psychology
