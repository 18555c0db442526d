/*
 * Checks and normalizes names and short signs. The person's constructor and setters store each
 * value through the same truncation and padding, so that it fits the fixed fields of the database
 * file.
 */
#include "TPerson.h"

#include "platform/Cp1252.h"
#include "platform/DateTime.h"

#include <cstdio>

namespace persons {

std::string NameFault(std::string_view text, std::string_view what) {
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = platform::cp1252::nextCodePoint(text, pos);
        // Printable characters pass. C0 controls, DEL and the C1 range 0x80 to 0x9F are reported,
        // and they are checked before the encoding check so that each kind gets its own message.
        if (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0))
            continue;
        std::string kind;
        if (c == '\t') {
            kind = "einen Tabulator";
        } else if (c == '\r' || c == '\n') {
            kind = "einen Zeilenumbruch";
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            kind = std::string("das Steuerzeichen ") + code;
        }
        return std::string(what) + " enthält " + kind +
               "; Steuerzeichen können nicht gespeichert werden.";
    }
    const std::string bad = platform::cp1252::firstUnencodable(text);
    if (!bad.empty())
        return std::string(what) + " enthält das Zeichen „" + bad +
               "“, das in der Datenbank nicht gespeichert werden kann.";
    return {};
}

std::string NormalizedShortSign(std::string_view sign) {
    // "ABCD" becomes "ABC", "AB" becomes "AB ", and an empty sign becomes three blanks.
    std::string s = platform::cp1252::truncate(sign, TPerson::ShortSignLength);
    for (std::size_t n = platform::cp1252::length(s); n < TPerson::ShortSignLength; ++n)
        s.push_back(' ');
    return s;
}

bool SameShortSign(std::string_view a, std::string_view b) {
    // Both sides are padded and upper-cased, so "ab" and "AB " count as the same sign.
    return platform::cp1252::upper(NormalizedShortSign(a)) ==
           platform::cp1252::upper(NormalizedShortSign(b));
}

std::string TrimmedShortSign(const TPerson& person) {
    std::string sign = person.ShortSign();
    // Only trailing blanks are removed: "A B" stays as it is, and a sign of three blanks becomes
    // empty.
    while (!sign.empty() && sign.back() == ' ')
        sign.pop_back();
    return sign;
}

TPerson::TPerson(std::string_view firstName, std::string_view lastName, double birth,
                 std::string_view shortSign, std::uint8_t sex)
    : birth_(birth), sex_(sex) {
    // The values go through the setters, so names are cut to 32 characters and the sign is padded,
    // unlike in the StoredValues constructor.
    SetFirstName(firstName);
    SetLastName(lastName);
    SetShortSign(shortSign);
}

void TPerson::SetFirstName(std::string_view name) {
    firstName_ = platform::cp1252::truncate(name, MaxNameLength);
}

void TPerson::SetLastName(std::string_view name) {
    lastName_ = platform::cp1252::truncate(name, MaxNameLength);
}

void TPerson::SetShortSign(std::string_view sign) {
    shortSign_ = NormalizedShortSign(sign);
}

void TPerson::SetTimeOfDay(double timeOfDay) {
    birth_ = platform::datetime::compose(platform::datetime::dayOf(birth_), timeOfDay);
}

std::string TPerson::FullName() const {
    return firstName_ + " " + lastName_;
}

std::string TPerson::ShortName() const {
    // First name "Anna" and last name "Berg" give "A. Berg".
    return platform::cp1252::truncate(firstName_, 1) + ". " + lastName_;
}

int TPerson::Day() const {
    return platform::datetime::dateOf(birth_).day;
}
int TPerson::Month() const {
    return platform::datetime::dateOf(birth_).month;
}
int TPerson::Year() const {
    return platform::datetime::dateOf(birth_).year;
}

bool TPerson::SameAs(const TPerson& other) const {
    // The sex is not compared.
    return firstName_ == other.firstName_ && lastName_ == other.lastName_ &&
           birth_ == other.birth_ && shortSign_ == other.shortSign_;
}

} // namespace persons
