/*
 * Computes the numerological numbers of a name and a birth date. Names pass through ValuedLetters,
 * which makes capitals, folds the listed accents and keeps only A … Z. Each letter weighs 1 … 9 by
 * its place in the alphabet and counts as a vowel or a consonant by the method; Y is a vowel only
 * in the American method. Compound sums above 78 shrink to their cross sum through ClampCompound.
 * Reduce takes one cross sum but keeps the master numbers 11, 22, 33 and 44, and NumberOfKind maps
 * the kinds 1 … 7 onto these calculations.
 */
#include "Numbers.h"

#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"

#include <cstdlib>

namespace numerology {
namespace {

// The capital of a small letter of Windows-1252, by code point.
char32_t capitalOf(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - (U'a' - U'A');
    // In Unicode, à … þ lie exactly 0x20 above À … Þ. ÷ (U+00F7) is left out because 0x20 below it
    // is ×, not a letter.
    if (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7') // à … þ, not ÷
        return c - 0x20;
    // These small letters have capitals outside the Latin-1 block, so the offset cannot be used
    // for them.
    switch (c) {
    case U'\u00FF': // ÿ
        return U'\u0178';
    case U'\u0161': // š
        return U'\u0160';
    case U'\u0153': // œ
        return U'\u0152';
    case U'\u017E': // ž
        return U'\u017D';
    default:
        return c;
    }
}

// The base letter of an accented capital that is folded, or 0.
char baseLetterOf(char32_t c) {
    // A capital not listed here, such as Ø, gives 0 and stays as it is, and ValuedLetters then
    // drops it because it is not A … Z.
    switch (c) {
    case U'\u00C0': // À
    case U'\u00C1': // Á
    case U'\u00C2': // Â
    case U'\u00C3': // Ã
    case U'\u00C4': // Ä
        return 'A';
    case U'\u00C7': // Ç
        return 'C';
    case U'\u00C8': // È
    case U'\u00C9': // É
    case U'\u00CA': // Ê
        return 'E';
    case U'\u00CC': // Ì
    case U'\u00CD': // Í
    case U'\u00CE': // Î
    case U'\u00CF': // Ï
        return 'I';
    case U'\u00D1': // Ñ
        return 'N';
    case U'\u00D2': // Ò
    case U'\u00D3': // Ó
    case U'\u00D4': // Ô
    case U'\u00D5': // Õ
    case U'\u00D6': // Ö
        return 'O';
    case U'\u00D9': // Ù
    case U'\u00DB': // Û
    case U'\u00DC': // Ü
        return 'U';
    default:
        return 0;
    }
}

// Rewrites every character of UTF-8 text through `change` (which returns the replacement
// code point, or the character itself); unchanged characters keep their original bytes.
template <typename Change> std::string rewrite(std::string_view utf8, Change change) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        // nextCodePoint moves `pos` past one character, so the bytes from `start` to `pos` are
        // that character.
        const char32_t c = platform::cp1252::nextCodePoint(utf8, pos);
        const char32_t replaced = change(c);
        if (replaced == c)
            out.append(utf8.substr(start, pos - start));
        else
            platform::cp1252::appendUtf8(out, replaced);
    }
    return out;
}

unsigned digitSumOf(int value) {
    // Uses the absolute value, so the year 1987 gives 1 + 9 + 8 + 7 = 25.
    return CrossSum(static_cast<unsigned>(std::abs(value)));
}

unsigned letterSum(std::string_view name, Method method, bool vowels) {
    unsigned sum = 0;
    // "ANNA": the vowels A + A give 2; the consonants N + N give 5 + 5 = 10.
    for (char c : ValuedLetters(name))
        if (vowels ? IsVowel(c, method) : IsConsonant(c, method))
            sum += LetterValue(c);
    return sum;
}

NumberPair clampedLetterNumber(std::string_view name, Method method, bool vowels) {
    // The compound is clamped first, then reduced from its cross sum: 29 gives 11, a master number
    // that is kept; 85 clamps to 13, which gives 4.
    const unsigned compound = ClampCompound(letterSum(name, method, vowels));
    return {compound, Reduce(CrossSum(compound))};
}

} // namespace

Method MethodOf(core::NumerologyMethod setting) {
    // Any setting other than European selects the American method.
    return setting == core::NumerologyMethod::European ? Method::Europaeisch : Method::Amerikanisch;
}

Method CalculationMethod(const core::GeneralSettings& general) {
    return MethodOf(general.lebenszahl);
}

HealthMethod HealthCalculation(const core::GeneralSettings& general) {
    // Any basis other than DayOnly uses the whole date.
    return general.gesundheitszahl == core::HealthNumberBasis::DayOnly ? HealthMethod::NurTag
                                                                       : HealthMethod::GanzesDatum;
}

bool HasCompound(MainNumber n) {
    return n == MainNumber::Lebenszahl || n == MainNumber::Seelenzahl ||
           n == MainNumber::Persoenlichkeitszahl || n == MainNumber::Schicksalszahl;
}

std::string PairText(NumberPair pair) {
    return std::to_string(pair.compound) + "/" + std::to_string(pair.reduced);
}

unsigned CrossSum(unsigned n) {
    unsigned sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

bool IsMasterNumber(unsigned n) {
    return n == 11 || n == 22 || n == 33 || n == 44;
}

// Only one cross sum is taken: 99 gives 18, not 9, and 29 gives 11.
unsigned Reduce(unsigned n) {
    return IsMasterNumber(n) ? n : CrossSum(n);
}

unsigned ClampCompound(unsigned n) {
    // 78 stays as it is; 79 becomes 16.
    return n > 78 ? CrossSum(n) : n;
}

unsigned LetterValue(char capital) {
    if (capital < 'A' || capital > 'Z')
        return 0;
    // The weights repeat every nine letters: A = 1, I = 9, J = 1, S = 1, Z = 8.
    return static_cast<unsigned>(capital - 'A') % 9 + 1;
}

bool IsVowel(char capital, Method method) {
    switch (capital) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return true;
    case 'Y':
        // In the European method Y is a consonant, because IsConsonant takes every valued letter
        // that is not a vowel.
        return method == Method::Amerikanisch;
    default:
        return false;
    }
}

bool IsConsonant(char capital, Method method) {
    // Characters outside A … Z have the value 0, so they count as neither vowels nor consonants.
    return LetterValue(capital) != 0 && !IsVowel(capital, method);
}

std::string ToCapitals(std::string_view utf8) {
    return rewrite(utf8, capitalOf);
}

void FoldAccents(std::string& utf8) {
    utf8 = rewrite(utf8, [](char32_t c) -> char32_t {
        const char base = baseLetterOf(c);
        return base ? static_cast<char32_t>(base) : c;
    });
}

std::string ValuedLetters(std::string_view name) {
    // Capitals come first, because baseLetterOf only knows capitals: "ä" becomes "Ä" and then "A".
    std::string folded = ToCapitals(name);
    FoldAccents(folded);
    std::string letters;
    for (char c : folded)
        if (c >= 'A' && c <= 'Z')
            letters += c;
    return letters;
}

NumberPair DateNumber(int day, int month, int year, Method method) {
    // For 29.12.1987 the American method gives 29 + 12 + 25 = 66 and the European method gives 11
    // + 3 + 25 = 39. Both reduce to 3 through 12, and the date compound is not clamped.
    const unsigned compound = method == Method::Amerikanisch
                                  ? static_cast<unsigned>(day + month) + digitSumOf(year)
                                  : digitSumOf(day) + digitSumOf(month) + digitSumOf(year);
    return {compound, Reduce(CrossSum(compound))};
}

NumberPair DateNumber(double date, Method method) {
    const platform::datetime::Date d = platform::datetime::dateOf(date);
    return DateNumber(d.day, d.month, d.year, method);
}

NumberPair VowelNumber(std::string_view name, Method method) {
    return clampedLetterNumber(name, method, true);
}

NumberPair ConsonantNumber(std::string_view name, Method method) {
    return clampedLetterNumber(name, method, false);
}

NumberPair NameNumber(std::string_view name, Method method) {
    // Adds the two clamped compounds, then reduces from the unclamped sum and clamps that sum for
    // the compound: a sum of 80 gives {8, 8}.
    const unsigned sum =
        VowelNumber(name, method).compound + ConsonantNumber(name, method).compound;
    const unsigned reduced = Reduce(CrossSum(sum));
    return {ClampCompound(sum), reduced};
}

unsigned PowerNumber(std::string_view name, double date, Method method) {
    // Both reduced numbers can be masters: 11 + 22 = 33 takes two cross sums, 33 to 6 and 6 to 6,
    // giving 6.
    const unsigned sum = NameNumber(name, method).reduced + DateNumber(date, method).reduced;
    return ClampCompound(CrossSum(CrossSum(sum)));
}

// The name plays no part; the result is the reduced date number alone.
unsigned ProfessionNumber(std::string_view /*name*/, double date, Method method) {
    return DateNumber(date, method).reduced;
}

unsigned ColourMusicNumber(double date) {
    // Day 29 gives 11, then 2.
    const unsigned day = static_cast<unsigned>(platform::datetime::dateOf(date).day);
    return ClampCompound(CrossSum(CrossSum(day)));
}

unsigned HealthNumber(double date, HealthMethod health) {
    const platform::datetime::Date d = platform::datetime::dateOf(date);
    const unsigned day = static_cast<unsigned>(d.day);
    // For 29.12.1987, the day alone gives 29 → 11 → 2. The whole date gives 29 + 12 + 25 = 66 → 12
    // → 3.
    if (health == HealthMethod::NurTag)
        return CrossSum(CrossSum(day));
    return CrossSum(CrossSum(day + static_cast<unsigned>(d.month) + digitSumOf(d.year)));
}

// Kinds 5 … 7 carry their single number as the compound with 0 as reduced, and any kind outside 1
// … 7 gives an empty pair.
NumberPair NumberOfKind(int kind, std::string_view name, double date, Method method) {
    switch (kind) {
    case 1:
        return DateNumber(date, method);
    case 2:
        return VowelNumber(name, method);
    case 3:
        return ConsonantNumber(name, method);
    case 4:
        return NameNumber(name, method);
    case 5:
        return {PowerNumber(name, date, method), 0};
    case 6:
        return {ProfessionNumber(name, date, method), 0};
    case 7:
        return {ColourMusicNumber(date), 0};
    default:
        return {};
    }
}

} // namespace numerology
