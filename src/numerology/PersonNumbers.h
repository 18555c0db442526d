#pragma once
// The numbers of one person as pure functions of the person and the settings: the main
// numbers, the day number, the personal year and month, the partner digits and the letter
// counts of the name. Nothing here registers a text; the reports do that as a step of
// their own with the Register… functions of TextLibrary.h.

#include "Numbers.h"
#include "TextLibrary.h"
#include "persons/TPerson.h"

#include <string>

namespace core {
struct GeneralSettings;
}

namespace numerology {

// The eight main numbers of a person; all 0 for a person that was never computed.
struct MainNumbers {
    NumberPair lebenszahl;
    NumberPair seelenzahl;
    NumberPair persoenlichkeitszahl;
    NumberPair schicksalszahl;
    unsigned machtzahl = 0;
    unsigned farbMusikzahl = 0;
    unsigned gesundheitszahl = 0;
    // The reduced Lebenszahl.
    unsigned Berufszahl() const { return lebenszahl.reduced; }
    bool operator==(const MainNumbers&) const = default;
};

// The main numbers of `person` under the calculation and health methods of `general`.
MainNumbers MainNumbersOf(const persons::TPerson& person, const core::GeneralSettings& general);

// "compound/reduced" for the four pairs, the bare integer for the others.
std::string DisplayText(const MainNumbers& numbers, MainNumber kind);

// Schicksalszahl compound + Lebenszahl compound: the base of every day number.
unsigned DayBase(const MainNumbers& numbers);
// CrossSum(CrossSum(day + base)); month and year do not enter.
unsigned DayNumberOf(unsigned dayBase, int day);

// The personal year of `year` for the person: the date number of the birth day, the birth
// month and `year`.
NumberPair PersonalYearOf(const persons::TPerson& person, int year,
                          const core::GeneralSettings& general);
// The personal month `month` in the personal year `year`: its compound + month, + 1 from
// the birth month on; clamped; reduced = its cross sum (no master rule).
NumberPair PersonalMonthOf(NumberPair personalYear, int birthMonth, int month);
// A personal year or month as the grids show it: compound + "/" + Reduce(reduced).
std::string PersonalValueText(NumberPair value);

// First and last year of a nine-year cycle.
struct YearRange {
    int first = 0;
    int last = 0;
    bool operator==(const YearRange&) const = default;
};
// Birth year + 9·cycle − 9 … birth year + 9·cycle − 1; cycle 0 or less gives 0, 0.
YearRange CycleYearsOf(const persons::TPerson& person, int cycle);

// The two digits 1 … 9 that name the partner-combination text.
struct PartnerDigits {
    unsigned person = 0;
    unsigned partner = 0;
    bool operator==(const PartnerDigits&) const = default;
};
// The digit of one person in a partner combination: CrossSum of the reduced date number
// (the reduced Lebenszahl).
unsigned PartnerDigitOf(const persons::TPerson& person, const core::GeneralSettings& general);
// The digits of the person and of the partner.
PartnerDigits PartnerDigitsOf(const persons::TPerson& person, const persons::TPerson& partner,
                              const core::GeneralSettings& general);

// Occurrences of A … Z in first and last name (capitals, accents folded) and the first of
// A, E, I, O, U, Y in them (0 when there is none), Y counting as a vowel under both methods.
struct NameLetters {
    LetterCounts counts{};
    char firstVowel = 0;
    unsigned Count(char capital) const;
    bool operator==(const NameLetters&) const = default;
};
NameLetters NameLettersOf(const persons::TPerson& person);

// The registration steps of the reports: the texts of every main number (keys 0 … 22),
// and of the letters (260 … 287).
void RegisterMainNumberTexts(texts::TNumTexts& texts, const TextPlace& place,
                             const MainNumbers& numbers);
void RegisterLetterTexts(texts::TNumTexts& texts, const TextPlace& place,
                         const NameLetters& letters);

} // namespace numerology
