#pragma once
// Where the numerology texts lie, how a number becomes a file name, and under which key of
// a TNumTexts collection each text is registered. Registering only records the file
// name; the text is read when it is first composed or printed.
//
// A text file is found at program folder + "dat/" + folder + text form ("/sie" or "/du")
// + "/" + file name; both text forms hold the same file names.

#include "Numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct NumerologieSettings;
struct Settings;
} // namespace core
namespace platform {
class Files;
}

namespace texts {
class TNumTexts;
}

namespace numerology {

class TUniqueEntries;

namespace folders {
inline constexpr std::string_view Lebenszahl = "lebensau";
inline constexpr std::string_view Seelenzahl = "seelenza";
inline constexpr std::string_view Persoenlichkeitszahl = "auesperz";
inline constexpr std::string_view Schicksalszahl = "schicksa";
inline constexpr std::string_view Machtzahl = "machtzah";
inline constexpr std::string_view Berufszahl = "berufsza";
inline constexpr std::string_view FarbMusikzahl = "farmusi";
inline constexpr std::string_view Gesundheitszahl = "gesheil";
inline constexpr std::string_view Vibration = "persoenl";
inline constexpr std::string_view Astrology = "astrolog";
inline constexpr std::string_view Tarot = "tarot";
inline constexpr std::string_view Temporary = "temporae";
inline constexpr std::string_view TemporaryTarot = "temporae/temtarot";
inline constexpr std::string_view YearMonth = "jahrmon";
inline constexpr std::string_view Partner = "partner";
inline constexpr std::string_view Letters = "buchstab";
inline constexpr std::string_view Days = "gutschl";
inline constexpr std::string_view Pythagoras = "pythagor";
} // namespace folders

// The keys of a TNumerologie's texts. 3, 25 and 28 are never used.
namespace keys {
inline constexpr int LebenszahlLegend = 0;
inline constexpr int Lebenszahl = 1;
inline constexpr int LebenszahlVibration = 2;
inline constexpr int SeelenzahlLegend = 4;
inline constexpr int Seelenzahl = 5;
inline constexpr int SeelenzahlVibration = 6;
inline constexpr int PersoenlichkeitszahlLegend = 7;
inline constexpr int Persoenlichkeitszahl = 8;
inline constexpr int PersoenlichkeitszahlVibration = 9;
inline constexpr int SchicksalszahlLegend = 10;
inline constexpr int Schicksalszahl = 11;
inline constexpr int SchicksalszahlVibration = 12;
inline constexpr int MachtzahlLegend = 13;
inline constexpr int Machtzahl = 14;
inline constexpr int FarbMusikzahlLegend = 15;
inline constexpr int FarbMusikzahl = 16;
inline constexpr int BerufszahlLegend = 17;
inline constexpr int Berufszahl = 18;
inline constexpr int LebenszahlAstrology = 19;
inline constexpr int LebenszahlTarot = 20;
inline constexpr int GesundheitszahlLegend = 21;
inline constexpr int Gesundheitszahl = 22;
inline constexpr int PersonalYearLegend = 23;
inline constexpr int PersonalYear = 24;
inline constexpr int PersonalMonthLegend = 26;
inline constexpr int PersonalMonth = 27;
inline constexpr int FirstTriangle = 29;   // … 99, the divine triangle's first figure
inline constexpr int SecondTriangle = 100; // … 149, its second figure
inline constexpr int CollectedYearLegend = 150;
inline constexpr int CollectedMonthLegend = 151;
inline constexpr int FirstCollectedValue = 152;
inline constexpr int LettersLegend = 260;
inline constexpr int FirstLetter = 261; // A; Z is 286
inline constexpr int FirstVowel = 287;
inline constexpr int PartnerCombination = 299;
inline constexpr int PartnerLegend = 300;
inline constexpr int Pythagoras = 400;
// The arrows' legend as the printout's introduction, apart from the texts from 400 on.
inline constexpr int ArrowIntroduction = 399;
// The key of a capital letter A–Z.
inline constexpr int Letter(char capital) {
    return FirstLetter + (capital - 'A');
}
} // namespace keys

// The program folder and the text form that every text path starts with.
class TextPlace {
public:
    // `programDir` ends with "/"; `textFormTag` is "/sie" or "/du".
    TextPlace(std::string programDir, std::string textFormTag);

    std::string Path(std::string_view folder, std::string_view fileName) const;

private:
    std::string programDir_;
    std::string textFormTag_;
};

// The place of the program folder of `files` and the text form of `settings`.
TextPlace TextPlaceOf(const core::Settings& settings, const platform::Files& files);

// File names, numbers written in decimals without leading zeros.
// prefix + n + ".txt": "laz7.txt".
std::string PlainFileName(std::string_view prefix, unsigned n);
// prefix + compound, then the reduced value only when it differs: "pz347.txt" for 34/7,
// "pz7.txt" for 7/7.
std::string PairFileName(std::string_view prefix, NumberPair pair);
// "ts" + compound + Reduce(reduced) when either is 10 or more, else "ts" + reduced:
// "ts2911.txt" for 29/11, "ts191.txt" for 19/10, "ts6.txt" for 6/6.
std::string TemporaryFileName(NumberPair pair);
// "2_7.txt".
std::string PartnerFileName(unsigned personDigit, unsigned partnerDigit);
// "M.txt" for a capital letter.
std::string LetterFileName(char capital);
// "vA.txt" for a capital vowel.
std::string FirstVowelFileName(char capital);

// Occurrences of A … Z in a name.
using LetterCounts = std::array<std::uint8_t, 26>;

// The registrations of the computations, each under its fixed keys.
// Lebenszahl: legend 0, reduced 1, vibration 2, Berufszahl legend 17 and text 18,
// astrology 19, tarot 20.
void RegisterLebenszahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n);
// Seelenzahl: 4, 5, 6; Persönlichkeitszahl: 7, 8, 9; Schicksalszahl: 10, 11, 12.
void RegisterSeelenzahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n);
void RegisterPersoenlichkeitszahlTexts(texts::TNumTexts& texts, const TextPlace& place,
                                       NumberPair n);
void RegisterSchicksalszahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n);
// Machtzahl: 13, 14; Farb- und Musikzahl: 15, 16; Gesundheitszahl: 21, 22.
void RegisterMachtzahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n);
void RegisterFarbMusikzahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n);
void RegisterGesundheitszahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n);
// Personal year: legend 23, text 24; personal month: legend 26, text 27.
void RegisterPersonalYearTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n);
void RegisterPersonalMonthTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n);
// Letter analysis: legend 260, the file of each letter that occurs under 261 … 286, the
// first-vowel file under 287 when `firstVowel` is not 0.
void RegisterLetterTexts(texts::TNumTexts& texts, const TextPlace& place,
                         const LetterCounts& counts, char firstVowel);
// Partner combination 299 and its legend 300.
void RegisterPartnerTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned personDigit,
                          unsigned partnerDigit);
// The texts of the values a personal-year or personal-month printout collected: with
// `introduction` ([Einstellungen] einleitung) the legend pje.txt under 150 and, for the
// month printout, pme.txt under 151; then the k-th value v of `values` (walked with
// First and Next) under 152 + k with the temporary name of (v, CrossSum(v)). Returns the
// last key of a value text, 151 when there is none.
int RegisterCollectedValueTexts(texts::TNumTexts& texts, const TextPlace& place,
                                TUniqueEntries& values, bool introduction, bool monthPrintout);

// The run of texts of a main number: its legend, its number text and, for the four
// numbers with a compound, the vibration of its pair.
struct SectionKeys {
    int legend;
    int number;
    int vibration; // -1: none
};
SectionKeys SectionKeysOf(MainNumber n);
// The [Numerologie] switch of a section's legend and of its vibration (false when the
// number has no vibration text).
bool LegendSwitch(MainNumber n, const core::NumerologieSettings& settings);
bool VibrationSwitch(MainNumber n, const core::NumerologieSettings& settings);

// Keys first … last inclusive, composed in one go.
struct KeyRange {
    int first;
    int last;
    bool operator==(const KeyRange&) const = default;
};
// A section for the screen: legend … number when the legend is switched on, else the
// number alone; then the vibration alone when it is switched on.
std::vector<KeyRange> SectionRanges(MainNumber n, const core::NumerologieSettings& settings);
// The whole main-analysis report for the ticked numbers (indexed by IndexOf): the
// sections in the order Lebens-, Seelen-, Persönlichkeits-, Schicksals-, Macht-, Berufs-,
// Farb- und Musikzahl; then, only with the Lebenszahl ticked, its astrology and tarot
// texts as far as they are switched on; then the Gesundheitszahl section.
std::vector<KeyRange> MainReportRanges(const std::array<bool, MainNumberCount>& ticked,
                                       const core::NumerologieSettings& settings);
// The keys of ranges one by one, as a printout prints them.
std::vector<int> KeysIn(const std::vector<KeyRange>& ranges);

} // namespace numerology
