#pragma once
// The numerological numbers as free functions: digit sums, the reduction with its master
// numbers, the letter values of a name and the recipes that turn a name and a birth date
// into the main numbers. Everything here is plain arithmetic on small non-negative values;
// the largest sum a name of 255 characters can give is 255 × 9.

#include <string>
#include <string_view>

namespace core {
struct GeneralSettings;
enum class NumerologyMethod;
} // namespace core

namespace numerology {

// How the date sum is formed and whether Y is a vowel ([General] lebenszahl).
enum class Method { Amerikanisch = 0, Europaeisch = 1 };
// How the Gesundheitszahl is formed ([General] gesundheitszahl).
enum class HealthMethod { GanzesDatum = 0, NurTag = 1 };

Method CalculationMethod(const core::GeneralSettings& general);
Method MethodOf(core::NumerologyMethod setting);
HealthMethod HealthCalculation(const core::GeneralSettings& general);

// The eight main numbers. Codes 1 to 7 are the ones by which the group analysis and the
// Vedic square choose a number; the Gesundheitszahl (8) is only shown and described.
enum class MainNumber {
    Lebenszahl = 1,
    Seelenzahl = 2,
    Persoenlichkeitszahl = 3,
    Schicksalszahl = 4,
    Machtzahl = 5,
    Berufszahl = 6,
    FarbMusikzahl = 7,
    Gesundheitszahl = 8,
};
inline constexpr int MainNumberCount = 8;
// 0 … 7, the position in the display and report tables.
inline constexpr int IndexOf(MainNumber n) {
    return static_cast<int>(n) - 1;
}
inline constexpr MainNumber MainNumberAt(int index) {
    return static_cast<MainNumber>(index + 1);
}
// Whether the number is shown as compound/reduced (Lebens-, Seelen-, Persönlichkeits- and
// Schicksalszahl) or as a bare integer.
bool HasCompound(MainNumber n);

// A compound value (the unreduced sum) with its reduced value.
struct NumberPair {
    unsigned compound = 0;
    unsigned reduced = 0;
    bool operator==(const NumberPair&) const = default;
};

// "compound/reduced", as windows and printouts show a pair ("29/11", "34/7").
std::string PairText(NumberPair pair);

// The sum of the decimal digits, one pass only: 99 gives 18, not 9.
unsigned CrossSum(unsigned n);
// The master numbers 11, 22, 33 and 44 stay; anything else becomes its cross sum (one pass).
unsigned Reduce(unsigned n);
bool IsMasterNumber(unsigned n);
// A compound above 78 becomes its cross sum; 78 itself stays.
unsigned ClampCompound(unsigned n);

// The value 1 … 9 of a capital letter A–Z by its place in rows of nine (A J S = 1,
// B K T = 2, … I R = 9); 0 for anything else.
unsigned LetterValue(char capital);
// A, E, I, O and U are vowels under both methods; Y is a vowel only under the American
// method. Anything that is not a capital A–Z is neither vowel nor consonant.
bool IsVowel(char capital, Method method);
bool IsConsonant(char capital, Method method);

// Capitals by the rules of the Windows-1252 code page: a–z and the accented small letters
// become their capitals (also š, œ, ž and ÿ); ß, µ and every other character stay as
// they are. Text in and out is UTF-8.
std::string ToCapitals(std::string_view utf8);
// Replaces the accented capitals À Á Â Ã Ä, Ç, È É Ê, Ì Í Î Ï, Ñ, Ò Ó Ô Õ Ö and Ù Û Ü of
// UTF-8 text by their base letters. Other accented capitals (Å, Æ, Ë, Ú, Ý, Ø, …) stay
// and are therefore never valued.
void FoldAccents(std::string& utf8);
// The letters A–Z that a name is valued by, in their order: capitals, accents folded,
// every other character dropped ("Anna Müller" gives "ANNAMULLER").
std::string ValuedLetters(std::string_view name);

// The date recipe: American, day + month + CrossSum(year); European, the cross sums of
// day, month and year added. The compound is not clamped; reduced = Reduce(CrossSum(c)).
NumberPair DateNumber(int day, int month, int year, Method method);
// The same for a stored date-time value (days since 30.12.1899).
NumberPair DateNumber(double date, Method method);
// The vowel and the consonant sum of a name: compound = ClampCompound(sum), reduced =
// Reduce(CrossSum(compound)).
NumberPair VowelNumber(std::string_view name, Method method);
NumberPair ConsonantNumber(std::string_view name, Method method);
// All letters: s = the two (clamped) compounds added; reduced = Reduce(CrossSum(s)) from
// the unclamped s, compound = ClampCompound(s) afterwards (a sum of 92 gives 11/11).
NumberPair NameNumber(std::string_view name, Method method);
// ClampCompound(CrossSum(CrossSum(reduced name number + reduced date number))): no master
// number survives (11 + 11 gives 4).
unsigned PowerNumber(std::string_view name, double date, Method method);
// The reduced date number; the name does not enter.
unsigned ProfessionNumber(std::string_view name, double date, Method method);
// ClampCompound(CrossSum(CrossSum(day))): day 29 gives 2.
unsigned ColourMusicNumber(double date);
// "nur Tag": CrossSum(CrossSum(day)); "ganzes Datum": CrossSum(CrossSum(day + month +
// CrossSum(year))), whatever the calculation method.
unsigned HealthNumber(double date, HealthMethod health);

// The number of kind 1 … 7 for a name and a birth date, as the group analysis and the
// Vedic square choose it: the pair for kinds 1 to 4, the single value with reduced 0 for
// kinds 5 to 7; {0, 0} for any other kind.
NumberPair NumberOfKind(int kind, std::string_view name, double date, Method method);

// The first and the last calendar year of the personal-year cycle `cycle` (from 1) of a
// person born in `birthYear`: nine years each, the first starting with the birth year.
constexpr int CycleFirstYear(int birthYear, int cycle) {
    return birthYear + 9 * cycle - 9;
}
constexpr int CycleLastYear(int birthYear, int cycle) {
    return birthYear + 9 * cycle - 1;
}

} // namespace numerology
