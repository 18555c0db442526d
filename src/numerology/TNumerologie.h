#pragma once
// The state of one numerology analysis: copies of the person (and optionally a partner),
// the text collection its reports register into and compose from, the sections the user
// ticked, and the values a personal-year or personal-month printout collected.
//
// The numbers themselves are pure functions of person and settings (PersonNumbers.h);
// Numbers() applies them to the person copy. The reports register the texts they need as a
// step of their own and own the strings they compose.
//
// Below the state, the older calculator accessors: each computes one value through the
// same functions, keeps it in a small cache and registers its texts as it goes. The
// program no longer reads numbers through them; they remain for the tests of the
// calculator until those read the pure functions too.
//
// The settings are read at every computation, so a change of a setting takes effect with
// the next computation.

#include "Numbers.h"
#include "PersonNumbers.h"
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

class TNumerologie {
public:
    // `settings` steer every computation as they stand at that moment; `services` give
    // the program folder and read the texts. Both must outlive the object.
    TNumerologie(const core::Settings& settings, platform::Services& services);
    TNumerologie(const TNumerologie&) = delete;
    TNumerologie& operator=(const TNumerologie&) = delete;

    const core::Settings& Settings() const { return settings_; }
    // Where the texts of the current text form lie.
    TextPlace Place() const;
    // The main numbers of the person copy under the current settings; all 0 without a
    // person. Registers nothing.
    MainNumbers Numbers() const;

    // Takes a copy of `person` and clears every cached value.
    void SetPerson(const persons::TPerson& person);
    // The person copy, or nullptr.
    const persons::TPerson* Person() const { return person_ ? &*person_ : nullptr; }
    // Takes a copy of the partner; the partner number is computed anew.
    void SetPartner(const persons::TPerson& partner);
    void ClearPartner();
    const persons::TPerson* Partner() const { return partner_ ? &*partner_ : nullptr; }

    // The sections the user ticked, one per main number in display order.
    bool SectionSwitch(MainNumber n) const { return sections_[index(n)]; }
    void SetSectionSwitch(MainNumber n, bool on) { sections_[index(n)] = on; }
    const std::array<bool, MainNumberCount>& SectionSwitches() const { return sections_; }
    void SetSectionSwitches(const std::array<bool, MainNumberCount>& on) { sections_ = on; }
    // The key ranges of the main-analysis report for the ticked sections and the
    // [Numerologie] switches.
    std::vector<KeyRange> ReportRanges() const;

    texts::TNumTexts& Texts() { return texts_; }
    const texts::TNumTexts& Texts() const { return texts_; }
    // The values a personal-year or personal-month printout collected.
    TUniqueEntries& UniqueValues() { return uniqueValues_; }

    // The older calculator accessors. Each call computes the number from the person copy
    // and the current settings, caches it and registers its texts. Without a person they
    // return 0. The pairs return their compound; the reduced accessors compute only when
    // the cached reduced value is 0.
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
    // PersonalMonthOf the stored personal year; stored and registered (26, 27).
    NumberPair PersonalMonth(int birthMonth, int month);
    NumberPair PersonalYearValue() const { return personalYear_; }
    NumberPair PersonalMonthValue() const { return personalMonth_; }
    // compound + "/" + Reduce(reduced).
    std::string PersonalYearText() const;
    std::string PersonalMonthText() const;
    // CycleYearsOf the person; 0, 0 without a person.
    YearRange CycleYears(int cycle) const;

    // The digits of the partner combination: CrossSum of the person's reduced Lebenszahl
    // and of the partner's reduced date number. Computes the Lebenszahl and the partner
    // number when they are not cached yet, and registers the partner texts (299, 300).
    // Without a partner the partner digit is 0 and nothing is registered.
    PartnerDigits PartnerPair();

    // The letter counts of the person. Computed on first use, which registers the letter
    // texts (260 … 287).
    const LetterCounts& LetterFrequencies();
    unsigned LetterCount(char capital);
    // The first vowel as a one-letter string, or empty.
    std::string FirstVowel();
    bool LetterCountsValid() const { return lettersValid_; }

    // Registers the texts of the values collected in UniqueValues() for a personal-year
    // or personal-month printout, with the legends when [Einstellungen] einleitung is on;
    // returns the last key of a value text (151 when none).
    int RegisterCollectedValueTexts(bool monthPrintout);

    const NumberCache& Cache() const { return cache_; }

private:
    static std::size_t index(MainNumber n) { return static_cast<std::size_t>(IndexOf(n)); }
    void clearCache();
    void computeLetters();

    const core::Settings& settings_;
    platform::Services& services_;
    std::array<bool, MainNumberCount> sections_{};
    std::optional<persons::TPerson> person_;
    std::optional<persons::TPerson> partner_;
    texts::TNumTexts texts_;
    TUniqueEntries uniqueValues_;
    // What the older accessors computed last.
    NumberPair personalYear_;
    NumberPair personalMonth_;
    bool lettersValid_ = false;
    NameLetters letters_;
    NumberCache cache_;
};

} // namespace numerology
