#pragma once
// Database files built byte by byte, as another program following the format would
// write them.

#include <cstdint>
#include <cstring>
#include <string>

namespace kdf {

inline std::string header(const char* signature = "kdf980001", int locked = 0) {
    std::string s;
    s.push_back(9);
    s += signature;
    if (std::string(signature) == "kdf980001")
        s.push_back(static_cast<char>(locked));
    return s;
}

inline std::string count(int n) {
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(n));
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// One record; names and sign are Windows-1252 bytes.
inline std::string person(const std::string& first, const std::string& last, double birth,
                          const std::string& sign, int sex) {
    std::string s;
    s.push_back(static_cast<char>(first.size()));
    s += first;
    s.push_back(static_cast<char>(last.size()));
    s += last;
    char bytes[8];
    std::memcpy(bytes, &birth, 8); // little-endian machine
    s.append(bytes, 8);
    s += sign.substr(0, 3);
    s.push_back(static_cast<char>(sex));
    return s;
}

// A distinct three-character short sign for every number below 36^3.
inline std::string uniqueSign(int n) {
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return {digits[n / 1296 % 36], digits[n / 36 % 36], digits[n % 36]};
}

} // namespace kdf
