#include "Idea.h"

#include "platform/Cp1252.h"

#include <string>

namespace texts {
namespace {

constexpr std::uint32_t Modulus = 65537; // 2^16 + 1, a prime

// Product modulo 65537, where the word 0 stands for 65536.
std::uint16_t Mul(std::uint16_t a, std::uint16_t b) {
    const std::uint64_t x = a == 0 ? 65536u : a;
    const std::uint64_t y = b == 0 ? 65536u : b;
    const auto product = static_cast<std::uint32_t>(x * y % Modulus);
    return static_cast<std::uint16_t>(product == 65536u ? 0u : product);
}

// The inverse under Mul: x^(p-2) modulo p. 0 (that is 65536, which is -1) and 1 are their
// own inverses.
std::uint16_t MulInverse(std::uint16_t a) {
    std::uint64_t base = a == 0 ? 65536u : a;
    std::uint64_t result = 1;
    for (std::uint32_t e = Modulus - 2; e != 0; e >>= 1) {
        if (e & 1u)
            result = result * base % Modulus;
        base = base * base % Modulus;
    }
    return static_cast<std::uint16_t>(result == 65536u ? 0u : result);
}

std::uint16_t AddInverse(std::uint16_t a) {
    return static_cast<std::uint16_t>(0u - a);
}

std::uint16_t Add(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::uint16_t>(a + b);
}

} // namespace

IdeaKey KeyFromString(std::string_view keyString) {
    const std::string bytes = cp1252::fromUtf8(keyString);
    IdeaKey key{};
    for (std::size_t word = 0; word < key.size() && 2 * word + 1 < bytes.size(); ++word) {
        const auto high = static_cast<unsigned char>(bytes[2 * word]);
        const auto low = static_cast<unsigned char>(bytes[2 * word + 1]);
        key[word] = static_cast<std::uint16_t>(high << 8 | low);
    }
    return key;
}

IdeaCipher::IdeaCipher(const IdeaKey& key) {
    // Enciphering subkeys: the 128-bit key (first word most significant) taken 16 bits at a
    // time, rotated left by 25 bits after every eight words.
    std::uint64_t high = 0, low = 0;
    for (int i = 0; i < 4; ++i) {
        high = high << 16 | key[static_cast<std::size_t>(i)];
        low = low << 16 | key[static_cast<std::size_t>(i + 4)];
    }
    for (int i = 0; i < SubkeyCount; ++i) {
        const int word = i % 8;
        const std::uint64_t half = word < 4 ? high : low;
        encipherKeys_[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(half >> (48 - 16 * (word % 4)));
        if (word == 7) {
            const std::uint64_t newHigh = high << 25 | low >> 39;
            const std::uint64_t newLow = low << 25 | high >> 39;
            high = newHigh;
            low = newLow;
        }
    }

    // Deciphering subkeys: the rounds in reverse order with the inverted keys; the two
    // additive keys of the inner rounds change places because the rounds swap the middle
    // words.
    const auto& e = encipherKeys_;
    auto& d = decipherKeys_;
    for (int round = 0; round <= Rounds; ++round) {
        const auto src = static_cast<std::size_t>(6 * (Rounds - round));
        const auto dst = static_cast<std::size_t>(6 * round);
        const bool outer = round == 0 || round == Rounds;
        d[dst] = MulInverse(e[src]);
        d[dst + 1] = AddInverse(e[outer ? src + 1 : src + 2]);
        d[dst + 2] = AddInverse(e[outer ? src + 2 : src + 1]);
        d[dst + 3] = MulInverse(e[src + 3]);
        if (round < Rounds) {
            d[dst + 4] = e[src - 2];
            d[dst + 5] = e[src - 1];
        }
    }
}

IdeaBlock IdeaCipher::Crypt(const IdeaBlock& block, const Subkeys& k) {
    std::uint16_t x1 = block[0], x2 = block[1], x3 = block[2], x4 = block[3];
    for (std::size_t r = 0; r < Rounds; ++r) {
        const std::size_t base = 6 * r;
        x1 = Mul(x1, k[base]);
        x2 = Add(x2, k[base + 1]);
        x3 = Add(x3, k[base + 2]);
        x4 = Mul(x4, k[base + 3]);
        // The multiply-add structure.
        std::uint16_t t0 = Mul(k[base + 4], x1 ^ x3);
        const std::uint16_t t1 = Mul(k[base + 5], Add(t0, x2 ^ x4));
        t0 = Add(t0, t1);
        x1 ^= t1;
        x4 ^= t0;
        const std::uint16_t middle = x2 ^ t0;
        x2 = x3 ^ t1;
        x3 = middle;
    }
    // The output transformation; it also undoes the swap of the last round.
    return {Mul(x1, k[48]), Add(x3, k[49]), Add(x2, k[50]), Mul(x4, k[51])};
}

IdeaBlock IdeaCipher::Encipher(const IdeaBlock& block) const {
    return Crypt(block, encipherKeys_);
}

IdeaBlock IdeaCipher::Decipher(const IdeaBlock& block) const {
    return Crypt(block, decipherKeys_);
}

namespace {

IdeaBlock LoadWords(const std::uint8_t* bytes) {
    IdeaBlock words{};
    for (std::size_t i = 0; i < 4; ++i)
        words[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return words;
}

void StoreWords(const IdeaBlock& words, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
}

} // namespace

void IdeaCipher::EncipherBytes(std::uint8_t* block) const {
    StoreWords(Encipher(LoadWords(block)), block);
}

void IdeaCipher::DecipherBytes(std::uint8_t* block) const {
    StoreWords(Decipher(LoadWords(block)), block);
}

} // namespace texts
