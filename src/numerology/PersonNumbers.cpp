/*
 * Computes a person's numbers from the person record and the general settings by chaining the
 * recipes of Numbers.h. It also hands computed values to the Register… functions of TextLibrary.h.
 * Nothing is cached: every call recomputes from the person, so a change to the settings shows on
 * the next call.
 */
#include "PersonNumbers.h"

#include "core/Settings.h"

namespace numerology {

// The calculation method is read once, so every number shares it. Only the Gesundheitszahl follows
// its own health setting. The Berufszahl is not stored, because MainNumbers derives it from the
// Lebenszahl.
MainNumbers MainNumbersOf(const persons::TPerson& person, const core::GeneralSettings& general) {
    const Method method = CalculationMethod(general);
    const std::string name = person.FullName();
    const double birth = person.BirthDateTime();
    MainNumbers n;
    n.lebenszahl = DateNumber(birth, method);
    n.seelenzahl = VowelNumber(name, method);
    n.persoenlichkeitszahl = ConsonantNumber(name, method);
    n.schicksalszahl = NameNumber(name, method);
    n.machtzahl = PowerNumber(name, birth, method);
    n.farbMusikzahl = ColourMusicNumber(birth);
    n.gesundheitszahl = HealthNumber(birth, HealthCalculation(general));
    return n;
}

// The Gesundheitszahl case breaks out to the return after the switch. A value outside the enum
// ends there too.
std::string DisplayText(const MainNumbers& numbers, MainNumber kind) {
    switch (kind) {
    case MainNumber::Lebenszahl:
        return PairText(numbers.lebenszahl);
    case MainNumber::Seelenzahl:
        return PairText(numbers.seelenzahl);
    case MainNumber::Persoenlichkeitszahl:
        return PairText(numbers.persoenlichkeitszahl);
    case MainNumber::Schicksalszahl:
        return PairText(numbers.schicksalszahl);
    case MainNumber::Machtzahl:
        return std::to_string(numbers.machtzahl);
    case MainNumber::Berufszahl:
        return std::to_string(numbers.Berufszahl());
    case MainNumber::FarbMusikzahl:
        return std::to_string(numbers.farbMusikzahl);
    case MainNumber::Gesundheitszahl:
        break;
    }
    return std::to_string(numbers.gesundheitszahl);
}

// Example: Schicksalszahl 29/11 and Lebenszahl 34/7 give the base 29 + 34 = 63.
unsigned DayBase(const MainNumbers& numbers) {
    return numbers.schicksalszahl.compound + numbers.lebenszahl.compound;
}

// Example: base 63 and day 15 give 78, then CrossSum 15, then 6.
unsigned DayNumberOf(unsigned dayBase, int day) {
    return CrossSum(CrossSum(static_cast<unsigned>(day) + dayBase));
}

NumberPair PersonalYearOf(const persons::TPerson& person, int year,
                          const core::GeneralSettings& general) {
    return DateNumber(person.Day(), person.Month(), year, CalculationMethod(general));
}

// Example: a personal year compound of 25 with birth month 5. Month 7 gives 25 + 7 + 1 = 33, which
// the clamp keeps, with reduced value 6. Month 3 gives 28, reduced 10.
NumberPair PersonalMonthOf(NumberPair personalYear, int birthMonth, int month) {
    unsigned compound = personalYear.compound + static_cast<unsigned>(month);
    if (month >= birthMonth)
        compound += 1; // from the birth month on, the next personal year counts
    compound = ClampCompound(compound);
    return {compound, CrossSum(compound)};
}

// Reduce is applied here, at display time. A month value of 28/10 is therefore shown as "28/1",
// and a reduced 11 stays "…/11".
std::string PersonalValueText(NumberPair value) {
    return PairText({value.compound, Reduce(value.reduced)});
}

// Example: born 1980, cycle 2 gives 1989 to 1997.
YearRange CycleYearsOf(const persons::TPerson& person, int cycle) {
    if (cycle <= 0)
        return {};
    const int birthYear = person.Year();
    return {CycleFirstYear(birthYear, cycle), CycleLastYear(birthYear, cycle)};
}

// The second CrossSum turns a master-number Lebenszahl into one digit: 11 gives 2, 22 gives 4. A
// one-digit reduced value stays as it is.
unsigned PartnerDigitOf(const persons::TPerson& person, const core::GeneralSettings& general) {
    return CrossSum(DateNumber(person.BirthDateTime(), CalculationMethod(general)).reduced);
}

PartnerDigits PartnerDigitsOf(const persons::TPerson& person, const persons::TPerson& partner,
                              const core::GeneralSettings& general) {
    return {PartnerDigitOf(person, general), PartnerDigitOf(partner, general)};
}

// The index is the distance from 'A'. Characters outside A–Z count as 0, so any char is safe to
// pass.
unsigned NameLetters::Count(char capital) const {
    if (capital < 'A' || capital > 'Z')
        return 0;
    return counts[static_cast<std::size_t>(capital - 'A')];
}

NameLetters NameLettersOf(const persons::TPerson& person) {
    NameLetters letters;
    // First and last name are joined without a space. This is fine because ValuedLetters drops
    // non-letters and leaves only A–Z, which keeps c - 'A' within the 26 counts.
    for (char c : ValuedLetters(person.FirstName() + person.LastName())) {
        ++letters.counts[static_cast<std::size_t>(c - 'A')];
        // Y opens the name as a vowel under both calculation methods.
        if (letters.firstVowel == 0 && IsVowel(c, Method::Amerikanisch))
            letters.firstVowel = c;
    }
    return letters;
}

void RegisterMainNumberTexts(texts::TNumTexts& texts, const TextPlace& place,
                             const MainNumbers& numbers) {
    RegisterLebenszahlTexts(texts, place, numbers.lebenszahl);
    RegisterSeelenzahlTexts(texts, place, numbers.seelenzahl);
    RegisterPersoenlichkeitszahlTexts(texts, place, numbers.persoenlichkeitszahl);
    RegisterSchicksalszahlTexts(texts, place, numbers.schicksalszahl);
    RegisterFarbMusikzahlTexts(texts, place, numbers.farbMusikzahl);
    RegisterMachtzahlTexts(texts, place, numbers.machtzahl);
    RegisterGesundheitszahlTexts(texts, place, numbers.gesundheitszahl);
}

// Forwards the counts and the first vowel to the TextLibrary overload of the same name.
void RegisterLetterTexts(texts::TNumTexts& texts, const TextPlace& place,
                         const NameLetters& letters) {
    RegisterLetterTexts(texts, place, letters.counts, letters.firstVowel);
}

} // namespace numerology
