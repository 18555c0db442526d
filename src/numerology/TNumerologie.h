#pragma once
// The numerology calculator of one person (and optionally a partner): computes the main
// numbers, the personal year and month, the day number, the partner pair and the letter
// counts on request, keeps the results in a small cache and registers the texts that
// interpret each result in its own text collection.
//
// The calculation method, the health method, the text form and the [Numerologie]
// switches are read from the application's settings at every computation, so a change
// of a setting takes effect with the next computation.

#include "Numbers.h"
#include "TUniqueEntries.h"
#include "TextLibrary.h"
#include "persons/TPerson.h"
#include "texts/TNumTexts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {
struct Settings;
}
namespace platform {
struct Services;
}

namespace numerology {

// The last results; 0 means "not computed yet".
struct NumberCache {
    NumberPair lebenszahl;
    NumberPair seelenzahl;
    NumberPair persoenlichkeitszahl;
    NumberPair schicksalszahl;
    unsigned machtzahl = 0;
    unsigned farbMusikzahl = 0;
    unsigned gesundheitszahl = 0;
    // Schicksalszahl compound + Lebenszahl compound.
    unsigned dayBase = 0;
    // CrossSum of the partner's reduced date number.
    unsigned partnerNumber = 0;
};

// First and last year of a nine-year cycle.
struct YearRange {
    int first = 0;
    int last = 0;
    bool operator==(const YearRange&) const = default;
};

// The two digits 1 … 9 that name the partner-combination text.
struct PartnerDigits {
    unsigned person = 0;
    unsigned partner = 0;
    bool operator==(const PartnerDigits&) const = default;
};

class TNumerologie {
public:
    // `settings` steer every computation as they stand at that moment; `services` give
    // the program folder and read the texts. Both must outlive the object.
    TNumerologie(const core::Settings& settings, platform::Services& services);
    TNumerologie(const TNumerologie&) = delete;
    TNumerologie& operator=(const TNumerologie&) = delete;

    // Takes a copy of `person` and clears every cached value.
    void SetPerson(const persons::TPerson& person);
    // The person copy, or nullptr.
    const persons::TPerson* Person() const { return person_ ? &*person_ : nullptr; }
    // Takes a copy of the partner; the partner number is computed anew.
    void SetPartner(const persons::TPerson& partner);
    void ClearPartner();
    const persons::TPerson* Partner() const { return partner_ ? &*partner_ : nullptr; }

    // Each call computes the number from the person copy and the current settings,
    // caches it and registers its texts. Without a person they return 0.
    // The pairs return their compound; the reduced accessors compute only when the
    // cached reduced value is 0.
    unsigned Lebenszahl();
    unsigned LebenszahlReduziert();
    unsigned Seelenzahl();
    unsigned SeelenzahlReduziert();
    unsigned Persoenlichkeitszahl();
    unsigned PersoenlichkeitszahlReduziert();
    unsigned Schicksalszahl();
    unsigned SchicksalszahlReduziert();
    unsigned Machtzahl();
    // The reduced Lebenszahl (its texts are registered with the Lebenszahl).
    unsigned Berufszahl();
    unsigned FarbMusikzahl();
    unsigned Gesundheitszahl();
    // "compound/reduced" for the four pairs, the bare integer for the others.
    std::string DisplayText(MainNumber kind);
    // Lebens-, Seelen-, Persönlichkeits-, Schicksals-, Farb- und Musik-, Machtzahl, in this
    // order; the Gesundheitszahl is computed by its own accessor.
    void ComputeAll();

    // Computes Schicksalszahl and Lebenszahl; their compounds added.
    unsigned DayBase();
    // CrossSum(CrossSum(day + DayBase())); month and year do not enter.
    unsigned DayNumber(int day, int month, int year);

    // The date number of birth day, birth month and the year being analysed; stored and
    // registered (keys 23, 24).
    NumberPair PersonalYear(int day, int month, int year);
    // From the stored personal-year compound: + month, + 1 from the birth month on;
    // clamped; reduced = its cross sum (no master rule). Stored and registered (26, 27).
    NumberPair PersonalMonth(int birthMonth, int month);
    NumberPair PersonalYearValue() const { return personalYear_; }
    NumberPair PersonalMonthValue() const { return personalMonth_; }
    // compound + "/" + Reduce(reduced).
    std::string PersonalYearText() const;
    std::string PersonalMonthText() const;
    // Birth year + 9·cycle − 9 … birth year + 9·cycle − 1; cycle 0 (or no person) gives 0, 0.
    YearRange CycleYears(int cycle) const;

    // The digits of the partner combination: CrossSum of the person's reduced Lebenszahl
    // and of the partner's reduced date number. Computes the Lebenszahl and the partner
    // number when they are not cached yet, and registers the partner texts (299, 300).
    // Without a partner the partner digit is 0 and nothing is registered.
    PartnerDigits PartnerPair();

    // Occurrences of A … Z in first and last name (capitals, accents folded) and the
    // first of A, E, I, O, U, Y in them, Y counting as a vowel under both methods.
    // Computed on first use, which registers the letter texts (260 … 287).
    const LetterCounts& LetterFrequencies();
    unsigned LetterCount(char capital);
    // The first vowel as a one-letter string, or empty.
    std::string FirstVowel();
    bool LetterCountsValid() const { return lettersValid_; }

    // The sections the user ticked, one per main number in display order.
    bool SectionSwitch(MainNumber n) const { return sections_[index(n)]; }
    void SetSectionSwitch(MainNumber n, bool on) { sections_[index(n)] = on; }
    const std::array<bool, MainNumberCount>& SectionSwitches() const { return sections_; }
    void SetSectionSwitches(const std::array<bool, MainNumberCount>& on) { sections_ = on; }
    // The key ranges of the main-analysis report for the ticked sections and the
    // [Numerologie] switches.
    std::vector<KeyRange> ReportRanges() const;

    // Registers the texts of the values collected in UniqueValues() for a personal-year
    // or personal-month printout, with the legends when [Einstellungen] einleitung is on;
    // returns the last key of a value text (151 when none).
    int RegisterCollectedValueTexts(bool monthPrintout);

    const NumberCache& Cache() const { return cache_; }
    texts::TNumTexts& Texts() { return texts_; }
    const texts::TNumTexts& Texts() const { return texts_; }
    TUniqueEntries& UniqueValues() { return uniqueValues_; }
    // Composed report texts.
    std::string& TextBuffer() { return textBuffer_; }
    std::string& PieceBuffer() { return pieceBuffer_; }

private:
    static std::size_t index(MainNumber n) { return static_cast<std::size_t>(IndexOf(n)); }
    Method method() const;
    TextPlace place() const;
    std::string fullName() const;
    void clearCache();
    void computeLetters();

    const core::Settings& settings_;
    platform::Services& services_;
    NumberPair personalYear_;
    NumberPair personalMonth_;
    std::array<bool, MainNumberCount> sections_{};
    std::optional<persons::TPerson> person_;
    std::optional<persons::TPerson> partner_;
    texts::TNumTexts texts_;
    TUniqueEntries uniqueValues_;
    bool lettersValid_ = false;
    LetterCounts letterCounts_{};
    NumberCache cache_;
    std::string firstVowel_;
    std::string textBuffer_;
    std::string pieceBuffer_;
};

} // namespace numerology
