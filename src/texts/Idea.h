#pragma once
// The block cipher of the program's enciphered files: IDEA with a 64-bit block of four
// 16-bit words and a 128-bit key of eight 16-bit words, 8 rounds plus the output
// transformation. Each block is enciphered on its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace texts {

using IdeaKey = std::array<std::uint16_t, 8>;
using IdeaBlock = std::array<std::uint16_t, 4>;

// The key made from a key string: its characters (as Windows-1252 bytes) in pairs, the
// first of a pair the high byte of a key word. Words fill the key from the front; a last
// unpaired character is ignored, words not filled stay zero, characters beyond the 16th
// are not used.
IdeaKey KeyFromString(std::string_view keyString);

// The product modulo 65537 of the cipher, where the word 0 stands for 65536.
std::uint16_t IdeaMul(std::uint16_t a, std::uint16_t b);
// The inverse under IdeaMul; 0 (that is 65536, which is -1) and 1 are their own inverses.
std::uint16_t IdeaMulInverse(std::uint16_t a);

class IdeaCipher {
public:
    explicit IdeaCipher(const IdeaKey& key);

    IdeaBlock Encipher(const IdeaBlock& block) const;
    IdeaBlock Decipher(const IdeaBlock& block) const;

    // The same on 8 bytes in place; each 16-bit word is stored little-endian.
    void EncipherBytes(std::uint8_t* block) const;
    void DecipherBytes(std::uint8_t* block) const;
    // `count` blocks of 8 bytes one after another, in place: the same as DecipherBytes on
    // each, but several blocks at a time, which is faster.
    void DecipherBlocks(std::uint8_t* bytes, std::size_t count) const;

    static constexpr int Rounds = 8;
    static constexpr int SubkeyCount = 6 * Rounds + 4;

private:
    using Subkeys = std::array<std::uint16_t, SubkeyCount>;
    static IdeaBlock Crypt(const IdeaBlock& block, const Subkeys& subkeys);
    // Crypt on Lanes blocks of bytes in place, all at once where the processor has vector
    // instructions (each 16-bit word of the eight blocks in one lane of a register).
    static constexpr std::size_t Lanes = 8;
    static void CryptLanes(std::uint8_t* bytes, const Subkeys& subkeys);

    Subkeys encipherKeys_{};
    Subkeys decipherKeys_{};
};

} // namespace texts
