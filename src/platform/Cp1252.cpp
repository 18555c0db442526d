/*
 * Converts between UTF-8 and Windows-1252 using one decoder, nextCodePoint, and the 32-entry table
 * for the bytes 0x80..0x9F; every other byte equals its code point. The conversion, validity,
 * length, comparison and upper-casing functions read UTF-8 through nextCodePoint and treat a
 * one-byte advance on a non-ASCII lead byte as malformed input. Sorting turns each decoded code
 * point into a weight taken from its code page byte. The constant table is the only shared state,
 * so the functions can be called in any order.
 */
#include "Cp1252.h"

#include <array>

namespace platform::cp1252 {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 up are their own code points; only the 32 bytes in between come
// from the table.
char32_t byteToCodePoint(unsigned char b) {
    if (b >= 0x80 && b < 0xA0)
        return kHighControls[b - 0x80];
    return b;
}

// The Windows-1252 byte of a code point, or -1.
int codePointToByte(char32_t cp) {
    // Code points that are their own byte return at once; the others are searched among the 32
    // table entries, so a code point from 0x80 to 0x9F is found only if the table holds it.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Sort weight of a code point: its Windows-1252 byte; characters outside the code page
// sort after every byte, in code point order.
char32_t sortWeight(char32_t cp) {
    // Every byte weight is below 0x100, so a character outside the page, weighing 0x100 plus its
    // code point, sorts after ÿ (0xFF); a malformed byte decoded as U+FFFD weighs 0x100 + 0xFFFD.
    int b = codePointToByte(cp);
    return b >= 0 ? static_cast<char32_t>(b) : 0x100 + cp;
}

} // namespace

// Chooses one to four bytes by the range of cp: ä (0xE4) gives 0xC0 | (0xE4 >> 6) = 0xC3, then
// 0x80 | (0xE4 & 0x3F) = 0xA4.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Requires pos < s.size(). The lead byte fixes how many continuation bytes follow and the smallest
// code point that length may encode.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // Too few bytes remain for the sequence; as with every failure, only the lead byte is
    // consumed, so the following bytes are decoded on their own.
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogates and
    // values above 0x10FFFF are rejected as well.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // ASCII stays as it is and is copied in runs; the other bytes become their code points.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        // Flushes the pending ASCII run before the converted byte; the run after the last
        // non-ASCII byte is appended after the loop.
        out.append(bytes.data() + runStart, i - runStart);
        appendUtf8(out, byteToCodePoint(b));
        runStart = i + 1;
    }
    out.append(bytes.data() + runStart, bytes.size() - runStart);
    return out;
}

std::string fromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            out.push_back(utf8[pos++]);
            continue;
        }
        std::size_t start = pos;
        char32_t cp = nextCodePoint(utf8, pos);
        bool invalid = pos - start == 1; // a lone non-ASCII byte
        // A valid sequence whose character lies outside the page, U+FFFD included, also gets the
        // replacement.
        int b = invalid ? -1 : codePointToByte(cp);
        out.push_back(b >= 0 ? static_cast<char>(b) : replacement);
    }
    return out;
}

// ASCII always encodes, so the returned text is one multi-byte character, or a single malformed
// byte.
std::string firstUnencodable(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t cp = nextCodePoint(utf8, pos);
        bool invalid = cp >= 0x80 && pos - start == 1; // a lone non-ASCII byte
        if (invalid || codePointToByte(cp) < 0)
            return std::string(utf8.substr(start, pos - start));
    }
    return {};
}

bool canEncode(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // Past the ASCII prefix, firstUnencodable decodes the rest.
        return firstUnencodable(utf8.substr(pos)).empty();
    }
    return true;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        std::size_t start = pos;
        nextCodePoint(bytes, pos);
        // nextCodePoint advances by one on a non-ASCII lead byte only when it fails, so this marks
        // malformed UTF-8.
        if (pos - start == 1)
            return false;
    }
    return true;
}

std::string decodeText(std::string_view bytes) {
    // Pure ASCII counts as valid UTF-8 and comes back unchanged. The byte order mark is dropped
    // only from text read as UTF-8; in Windows-1252 text those three bytes become three
    // characters.
    if (isValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return toUtf8(bytes);
}

std::size_t length(std::string_view utf8) {
    std::size_t n = 0;
    // Each malformed byte counts as one character, because nextCodePoint skips it alone.
    for (std::size_t pos = 0; pos < utf8.size(); ++n)
        nextCodePoint(utf8, pos);
    return n;
}

std::string truncate(std::string_view utf8, std::size_t maxChars) {
    std::size_t pos = 0;
    // Stops on a character boundary, so a multi-byte character is never cut; maxChars 0 gives an
    // empty string.
    for (std::size_t n = 0; n < maxChars && pos < utf8.size(); ++n)
        nextCodePoint(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

int compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t common = std::min(a.size(), b.size());
    // If one string ends inside the common prefix, the shorter one sorts first: "ab" before "abc".
    while (i < common && a[i] == b[i])
        ++i;
    if (i == a.size() || i == b.size())
        return a.size() == b.size() ? 0 : (i == a.size() ? -1 : 1);
    auto ca = static_cast<unsigned char>(a[i]);
    auto cb = static_cast<unsigned char>(b[i]);
    // ASCII bytes are their own code page bytes, so the raw bytes decide.
    if (ca < 0x80 && cb < 0x80)
        return ca < cb ? -1 : 1;
    // A multi-byte character differs: back up to the start of the characters and compare
    // them by their code page bytes, then go on character by character.
    while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80)
        --i;
    // Both strings agree up to i, so backing up in a alone also reaches a character start in b.
    std::size_t pa = i, pb = i;
    while (pa < a.size() && pb < b.size()) {
        // Example: "a" against "ä" weighs 0x61 against 0xE4, so "a" sorts first.
        char32_t wa = sortWeight(nextCodePoint(a, pa));
        char32_t wb = sortWeight(nextCodePoint(b, pb));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // All characters matched up to the end of one string, so the longer string sorts last.
    if (pa < a.size())
        return 1;
    if (pb < b.size())
        return -1;
    return 0;
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = nextCodePoint(utf8, pos);
        // a–z and the Latin-1 small letters 0xE0..0xFE, leaving out 0xF7, move down 0x20 to their
        // capitals: ä (0xE4) becomes Ä (0xC4).
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            c -= 0x20;
        else if (c == 0x0161 || c == 0x0153 || c == 0x017E)
            c -= 1; // š, œ, ž
        else if (c == 0xFF)
            c = 0x0178; // ÿ
        // A malformed byte arrives as U+FFFD and is written as three bytes, so the character count
        // stays the same while the byte count may grow.
        appendUtf8(out, c);
    }
    return out;
}

// Compares byte by byte; non-ASCII bytes must match exactly, so "Ä" and "ä" differ.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           equalsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

} // namespace platform::cp1252
