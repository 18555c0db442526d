#pragma once
// One person: first and last name, birth date and time, short sign and sex.

#include <cstdint>
#include <string>
#include <string_view>

namespace persons {

enum Sex : std::uint8_t { SexUnknown = 0, SexMale = 1, SexFemale = 2 };

class TPerson {
public:
    static constexpr std::size_t MaxNameLength = 32;
    static constexpr std::size_t ShortSignLength = 3;

    TPerson() = default;
    TPerson(std::string_view firstName, std::string_view lastName, double birth,
            std::string_view shortSign, std::uint8_t sex);

    // A person as a database file holds it: the names have at most 32 characters and the
    // short sign exactly 3, so they are taken over as they are.
    struct StoredValuesTag {};
    static constexpr StoredValuesTag StoredValues{};
    TPerson(std::string firstName, std::string lastName, double birth, std::string shortSign,
            std::uint8_t sex, StoredValuesTag)
        : firstName_(std::move(firstName)), lastName_(std::move(lastName)), birth_(birth),
          shortSign_(std::move(shortSign)), sex_(sex) {}

    const std::string& FirstName() const { return firstName_; }
    const std::string& LastName() const { return lastName_; }
    const std::string& ShortSign() const { return shortSign_; }
    double BirthDateTime() const { return birth_; }
    std::uint8_t Sex() const { return sex_; }

    // Names keep at most 32 characters; the short sign keeps its first 3 characters and is
    // filled up with blanks.
    void SetFirstName(std::string_view name);
    void SetLastName(std::string_view name);
    void SetShortSign(std::string_view sign);
    void SetBirthDateTime(double value) { birth_ = value; }
    void SetSex(std::uint8_t sex) { sex_ = sex; }
    // Keeps the birth date and sets the time of day (a fraction of a day).
    void SetTimeOfDay(double timeOfDay);

    std::string FullName() const;
    std::string ShortName() const;
    int Day() const;
    int Month() const;
    int Year() const;

    // Same names, birth date-time and short sign.
    bool SameAs(const TPerson& other) const;
    void CopyFrom(const TPerson& other) { *this = other; }

private:
    std::string firstName_;
    std::string lastName_;
    double birth_ = 0.0;
    std::string shortSign_ = "   ";
    std::uint8_t sex_ = SexUnknown;
};

// Why `text`, a name or a short sign, cannot be stored: it holds a control character (a tab,
// a line break or another one, which would break the lists and the import format) or a
// character that Windows-1252 cannot hold. The German message starts with `what` ("Der
// Vorname"); an empty text if the value can be stored. The person editor, the command-line
// tool and the import all check with it.
std::string NameFault(std::string_view text, std::string_view what);

// The short sign as it is stored: the first three characters, filled up with blanks.
std::string NormalizedShortSign(std::string_view sign);
// Whether two short signs are the same by the editor's rule: padded to three characters and
// compared without regard to case.
bool SameShortSign(std::string_view a, std::string_view b);
// The short sign without the blanks that fill it up to three characters, as grids, lists
// and the command-line tool show it.
std::string TrimmedShortSign(const TPerson& person);

} // namespace persons
