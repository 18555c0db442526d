#include "Idea.h"

#include "platform/Cp1252.h"

#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace texts {
namespace {

constexpr std::uint32_t Modulus = 65537; // 2^16 + 1, a prime

std::uint16_t AddInverse(std::uint16_t a) {
    return static_cast<std::uint16_t>(0u - a);
}

std::uint16_t Add(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::uint16_t>(a + b);
}

} // namespace

// Since 65536 is -1 modulo 65537, a product with 0 is the negated other factor, and a product
// p = hi·65536 + lo of two non-zero words is lo - hi modulo 65537; so the cipher needs no
// division.
std::uint16_t IdeaMul(std::uint16_t a, std::uint16_t b) {
    const std::uint32_t product = std::uint32_t{a} * b;
    if (product == 0) // a or b is 0: 1 - a - b is the negated other one
        return static_cast<std::uint16_t>(1u - a - b);
    const auto low = static_cast<std::uint16_t>(product & 0xFFFFu);
    const auto high = static_cast<std::uint16_t>(product >> 16);
    // lo - hi + 65537 when lo < hi; the 16-bit wrap supplies the 65536.
    return static_cast<std::uint16_t>(low - high + (low < high ? 1u : 0u));
}

// The extended Euclidean algorithm on 65537 and the factor.
std::uint16_t IdeaMulInverse(std::uint16_t a) {
    std::int64_t remainder = Modulus, next = a == 0 ? 65536 : a;
    std::int64_t coefficient = 0, nextCoefficient = 1;
    while (next != 0) {
        const std::int64_t quotient = remainder / next;
        remainder -= quotient * next;
        std::swap(remainder, next);
        coefficient -= quotient * nextCoefficient;
        std::swap(coefficient, nextCoefficient);
    }
    // remainder is 1 (65537 is prime); coefficient · a ≡ 1.
    std::int64_t inverse = coefficient % Modulus;
    if (inverse < 0)
        inverse += Modulus;
    return static_cast<std::uint16_t>(inverse == 65536 ? 0 : inverse);
}

IdeaKey KeyFromString(std::string_view keyString) {
    const std::string bytes = platform::cp1252::fromUtf8(keyString);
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
        d[dst] = IdeaMulInverse(e[src]);
        d[dst + 1] = AddInverse(e[outer ? src + 1 : src + 2]);
        d[dst + 2] = AddInverse(e[outer ? src + 2 : src + 1]);
        d[dst + 3] = IdeaMulInverse(e[src + 3]);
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
        x1 = IdeaMul(x1, k[base]);
        x2 = Add(x2, k[base + 1]);
        x3 = Add(x3, k[base + 2]);
        x4 = IdeaMul(x4, k[base + 3]);
        // The multiply-add structure.
        std::uint16_t t0 = IdeaMul(k[base + 4], x1 ^ x3);
        const std::uint16_t t1 = IdeaMul(k[base + 5], Add(t0, x2 ^ x4));
        t0 = Add(t0, t1);
        x1 ^= t1;
        x4 ^= t0;
        const std::uint16_t middle = x2 ^ t0;
        x2 = x3 ^ t1;
        x3 = middle;
    }
    // The output transformation; it also undoes the swap of the last round.
    return {IdeaMul(x1, k[48]), Add(x3, k[49]), Add(x2, k[50]), IdeaMul(x4, k[51])};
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

void IdeaCipher::DecipherBlocks(std::uint8_t* bytes, std::size_t count) const {
    std::size_t done = 0;
    for (; done + Lanes <= count; done += Lanes)
        CryptLanes(bytes + 8 * done, decipherKeys_);
    for (; done < count; ++done)
        DecipherBytes(bytes + 8 * done);
}

#if defined(__SSE2__)

namespace {

// IdeaMul on eight words at once.
__m128i MulLanes(__m128i a, __m128i b) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_mullo_epi16(a, b);
    const __m128i high = _mm_mulhi_epu16(a, b);
    // low - high, plus 1 where high > low (then the 16-bit wrap supplies the 65536).
    const __m128i highAbove =
        _mm_xor_si128(_mm_cmpeq_epi16(_mm_subs_epu16(high, low), zero), _mm_cmpeq_epi16(a, a));
    const __m128i product = _mm_sub_epi16(_mm_sub_epi16(low, high), highAbove);
    // Where a factor is 0: 1 - a - b.
    const __m128i factorZero = _mm_or_si128(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
    const __m128i negated = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(1), a), b);
    return _mm_or_si128(_mm_and_si128(factorZero, negated), _mm_andnot_si128(factorZero, product));
}

__m128i Key(std::uint16_t key) {
    return _mm_set1_epi16(static_cast<short>(key));
}

} // namespace

void IdeaCipher::CryptLanes(std::uint8_t* bytes, const Subkeys& k) {
    // Eight blocks of four little-endian words: turn them so that each register holds one
    // word of every block, as x1 … x4 of Crypt.
    __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16));
    __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 32));
    __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 48));
    __m128i t0 = _mm_unpacklo_epi16(r0, r1), t1 = _mm_unpackhi_epi16(r0, r1);
    __m128i t2 = _mm_unpacklo_epi16(r2, r3), t3 = _mm_unpackhi_epi16(r2, r3);
    r0 = _mm_unpacklo_epi16(t0, t1);
    r1 = _mm_unpackhi_epi16(t0, t1);
    r2 = _mm_unpacklo_epi16(t2, t3);
    r3 = _mm_unpackhi_epi16(t2, t3);
    __m128i x1 = _mm_unpacklo_epi64(r0, r2), x2 = _mm_unpackhi_epi64(r0, r2);
    __m128i x3 = _mm_unpacklo_epi64(r1, r3), x4 = _mm_unpackhi_epi64(r1, r3);

    for (std::size_t r = 0; r < Rounds; ++r) {
        const std::size_t base = 6 * r;
        x1 = MulLanes(x1, Key(k[base]));
        x2 = _mm_add_epi16(x2, Key(k[base + 1]));
        x3 = _mm_add_epi16(x3, Key(k[base + 2]));
        x4 = MulLanes(x4, Key(k[base + 3]));
        __m128i s0 = MulLanes(Key(k[base + 4]), _mm_xor_si128(x1, x3));
        const __m128i s1 = MulLanes(Key(k[base + 5]), _mm_add_epi16(s0, _mm_xor_si128(x2, x4)));
        s0 = _mm_add_epi16(s0, s1);
        x1 = _mm_xor_si128(x1, s1);
        x4 = _mm_xor_si128(x4, s0);
        const __m128i middle = _mm_xor_si128(x2, s0);
        x2 = _mm_xor_si128(x3, s1);
        x3 = middle;
    }
    const __m128i y1 = MulLanes(x1, Key(k[48]));
    const __m128i y2 = _mm_add_epi16(x3, Key(k[49]));
    const __m128i y3 = _mm_add_epi16(x2, Key(k[50]));
    const __m128i y4 = MulLanes(x4, Key(k[51]));

    // And back to eight blocks of four words.
    t0 = _mm_unpacklo_epi16(y1, y2);
    t1 = _mm_unpackhi_epi16(y1, y2);
    t2 = _mm_unpacklo_epi16(y3, y4);
    t3 = _mm_unpackhi_epi16(y3, y4);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_unpacklo_epi32(t0, t2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 16), _mm_unpackhi_epi32(t0, t2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 32), _mm_unpacklo_epi32(t1, t3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 48), _mm_unpackhi_epi32(t1, t3));
}

#else

void IdeaCipher::CryptLanes(std::uint8_t* bytes, const Subkeys& k) {
    for (std::size_t block = 0; block < Lanes; ++block)
        StoreWords(Crypt(LoadWords(bytes + 8 * block), k), bytes + 8 * block);
}

#endif

} // namespace texts
