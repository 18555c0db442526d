/*
 * Builds the paths of the text files under the program's dat folder for the current text form and
 * registers each under a numeric key in a TNumTexts, one Register function per report section. It
 * also maps each main number to its legend, number and vibration keys and to its [Numerologie]
 * switches, from which MainReportRanges derives the ordered key ranges of a main report. File
 * names come from prefixes and numbers: plain, pair, temporary, partner and letter names.
 */
#include "TextLibrary.h"

#include "TUniqueEntries.h"
#include "core/Settings.h"
#include "platform/Files.h"
#include "texts/TNumTexts.h"
#include "texts/TextForm.h"

namespace numerology {
namespace {

std::string txt(std::string name) {
    return name + ".txt";
}

void add(texts::TNumTexts& texts, const TextPlace& place, std::string_view folder,
         const std::string& fileName, int key) {
    texts.Add(place.Path(folder, fileName), key);
}

void registerPairNumber(texts::TNumTexts& texts, const TextPlace& place, MainNumber number,
                        std::string_view folder, std::string_view prefix, NumberPair n) {
    const SectionKeys k = SectionKeysOf(number);
    // A pair number registers three texts; for the Lebenszahl and {29, 11}: "laze.txt" as legend,
    // "laz11.txt" from the reduced value alone, and "pz2911.txt" from the vibration folder.
    add(texts, place, folder, txt(std::string(prefix) + "e"), k.legend);
    add(texts, place, folder, PlainFileName(prefix, n.reduced), k.number);
    add(texts, place, folders::Vibration, PairFileName("pz", n), k.vibration);
}

void registerPlainNumber(texts::TNumTexts& texts, const TextPlace& place, MainNumber number,
                         std::string_view folder, std::string_view prefix, unsigned n) {
    const SectionKeys k = SectionKeysOf(number);
    // Plain numbers get no vibration text, matching the -1 vibration key of their sections.
    add(texts, place, folder, txt(std::string(prefix) + "e"), k.legend);
    add(texts, place, folder, PlainFileName(prefix, n), k.number);
}

} // namespace

TextPlace::TextPlace(std::string programDir, std::string textFormTag)
    : programDir_(std::move(programDir)), textFormTag_(std::move(textFormTag)) {}

std::string TextPlace::Path(std::string_view folder, std::string_view fileName) const {
    // The folder is appended to programDir_ with no separator of its own, so programDir_ must end
    // in one; FormPath then combines that folder, the text form tag and the file name.
    return texts::FormPath(programDir_ + "dat/" + std::string(folder), textFormTag_, fileName);
}

TextPlace TextPlaceOf(const core::Settings& settings, const platform::Files& files) {
    return TextPlace(files.programDir(), core::TextFormTag(settings));
}

std::string PlainFileName(std::string_view prefix, unsigned n) {
    return txt(std::string(prefix) + std::to_string(n));
}

std::string PairFileName(std::string_view prefix, NumberPair pair) {
    std::string name(prefix);
    name += std::to_string(pair.compound);
    // Equal parts are written once: {11, 11} gives "pz11.txt", {29, 11} gives "pz2911.txt".
    if (pair.reduced != pair.compound)
        name += std::to_string(pair.reduced);
    return txt(name);
}

std::string TemporaryFileName(NumberPair pair) {
    // When either part has two digits the name joins the compound and Reduce of the reduced value,
    // e.g. "ts29" followed by Reduce(11); otherwise only the reduced value is used, so {7, 7}
    // gives "ts7.txt".
    if (pair.compound >= 10 || pair.reduced >= 10)
        return txt("ts" + std::to_string(pair.compound) + std::to_string(Reduce(pair.reduced)));
    return txt("ts" + std::to_string(pair.reduced));
}

std::string PartnerFileName(unsigned personDigit, unsigned partnerDigit) {
    // Digits 3 and 7 give "3_7.txt"; the order matters, so 7 and 3 name another file.
    return txt(std::to_string(personDigit) + "_" + std::to_string(partnerDigit));
}

std::string LetterFileName(char capital) {
    return txt(std::string(1, capital));
}

std::string FirstVowelFileName(char capital) {
    return txt(std::string("v") + capital);
}

void RegisterLebenszahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n) {
    registerPairNumber(texts, place, MainNumber::Lebenszahl, folders::Lebenszahl, "laz", n);
    // The Berufszahl shares the Lebenszahl value and uses only its reduced part; astrology and
    // tarot use the pair name, e.g. "a2911.txt".
    registerPlainNumber(texts, place, MainNumber::Berufszahl, folders::Berufszahl, "bz", n.reduced);
    add(texts, place, folders::Astrology, PairFileName("a", n), keys::LebenszahlAstrology);
    add(texts, place, folders::Tarot, PairFileName("t", n), keys::LebenszahlTarot);
}

void RegisterSeelenzahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n) {
    registerPairNumber(texts, place, MainNumber::Seelenzahl, folders::Seelenzahl, "sz", n);
}

void RegisterPersoenlichkeitszahlTexts(texts::TNumTexts& texts, const TextPlace& place,
                                       NumberPair n) {
    registerPairNumber(texts, place, MainNumber::Persoenlichkeitszahl,
                       folders::Persoenlichkeitszahl, "ap", n);
}

void RegisterSchicksalszahlTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n) {
    registerPairNumber(texts, place, MainNumber::Schicksalszahl, folders::Schicksalszahl, "shz", n);
}

void RegisterMachtzahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n) {
    registerPlainNumber(texts, place, MainNumber::Machtzahl, folders::Machtzahl, "mz", n);
}

void RegisterFarbMusikzahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n) {
    registerPlainNumber(texts, place, MainNumber::FarbMusikzahl, folders::FarbMusikzahl, "fm", n);
}

void RegisterGesundheitszahlTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned n) {
    registerPlainNumber(texts, place, MainNumber::Gesundheitszahl, folders::Gesundheitszahl, "gh",
                        n);
}

void RegisterPersonalYearTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n) {
    add(texts, place, folders::YearMonth, "pje.txt", keys::PersonalYearLegend);
    add(texts, place, folders::Temporary, TemporaryFileName(n), keys::PersonalYear);
}

void RegisterPersonalMonthTexts(texts::TNumTexts& texts, const TextPlace& place, NumberPair n) {
    add(texts, place, folders::YearMonth, "pme.txt", keys::PersonalMonthLegend);
    add(texts, place, folders::Temporary, TemporaryFileName(n), keys::PersonalMonth);
}

void RegisterLetterTexts(texts::TNumTexts& texts, const TextPlace& place,
                         const LetterCounts& counts, char firstVowel) {
    add(texts, place, folders::Letters, "lbu.txt", keys::LettersLegend);
    // Only letters that occur get a text, counted at index letter − 'A', so counts must hold at
    // least 26 entries; each letter has its own key.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (counts[static_cast<std::size_t>(letter - 'A')] > 0)
            add(texts, place, folders::Letters, LetterFileName(letter), keys::Letter(letter));
    // A first vowel of 0 means none, so no first-vowel text is registered.
    if (firstVowel != 0)
        add(texts, place, folders::Letters, FirstVowelFileName(firstVowel), keys::FirstVowel);
}

void RegisterPartnerTexts(texts::TNumTexts& texts, const TextPlace& place, unsigned personDigit,
                          unsigned partnerDigit) {
    add(texts, place, folders::Partner, PartnerFileName(personDigit, partnerDigit),
        keys::PartnerCombination);
    add(texts, place, folders::Partner, "lpa.txt", keys::PartnerLegend);
}

int RegisterCollectedValueTexts(texts::TNumTexts& texts, const TextPlace& place,
                                TUniqueEntries& values, bool introduction, bool monthPrintout) {
    if (introduction) {
        add(texts, place, folders::YearMonth, "pje.txt", keys::CollectedYearLegend);
        if (monthPrintout)
            add(texts, place, folders::YearMonth, "pme.txt", keys::CollectedMonthLegend);
    }
    int key = keys::FirstCollectedValue;
    // The walk ends at the first 0, so keys run consecutively from FirstCollectedValue, one per
    // value in the set's current order; each value v is paired with CrossSum(v) to name its
    // temporary file.
    for (unsigned v = values.First(); v != 0; v = values.Next(), ++key)
        add(texts, place, folders::Temporary, TemporaryFileName({v, CrossSum(v)}), key);
    // The last key used; with no values this is FirstCollectedValue − 1, so a range from
    // FirstCollectedValue to the result is empty.
    return key - 1;
}

SectionKeys SectionKeysOf(MainNumber n) {
    switch (n) {
    case MainNumber::Lebenszahl:
        return {keys::LebenszahlLegend, keys::Lebenszahl, keys::LebenszahlVibration};
    case MainNumber::Seelenzahl:
        return {keys::SeelenzahlLegend, keys::Seelenzahl, keys::SeelenzahlVibration};
    case MainNumber::Persoenlichkeitszahl:
        return {keys::PersoenlichkeitszahlLegend, keys::Persoenlichkeitszahl,
                keys::PersoenlichkeitszahlVibration};
    case MainNumber::Schicksalszahl:
        return {keys::SchicksalszahlLegend, keys::Schicksalszahl, keys::SchicksalszahlVibration};
    case MainNumber::Machtzahl:
        // -1 marks a section without a vibration text; SectionRanges tests for it.
        return {keys::MachtzahlLegend, keys::Machtzahl, -1};
    case MainNumber::Berufszahl:
        return {keys::BerufszahlLegend, keys::Berufszahl, -1};
    case MainNumber::FarbMusikzahl:
        return {keys::FarbMusikzahlLegend, keys::FarbMusikzahl, -1};
    case MainNumber::Gesundheitszahl:
        // Gesundheitszahl and any value not listed reach the return after the switch, so every
        // path returns.
        break;
    }
    return {keys::GesundheitszahlLegend, keys::Gesundheitszahl, -1};
}

bool LegendSwitch(MainNumber n, const core::NumerologieSettings& s) {
    switch (n) {
    case MainNumber::Lebenszahl:
        return s.lebenszahl_legende;
    case MainNumber::Seelenzahl:
        return s.seelenzahl_legende;
    case MainNumber::Persoenlichkeitszahl:
        return s.persoenlichkeitszahl_legende;
    case MainNumber::Schicksalszahl:
        return s.schicksalszahl_legende;
    case MainNumber::Machtzahl:
        return s.machtzahl_legende;
    case MainNumber::Berufszahl:
        return s.berufszahl_legende;
    case MainNumber::FarbMusikzahl:
        return s.musikzahl_legende;
    case MainNumber::Gesundheitszahl:
        break;
    }
    return s.gesundheitszahl_legende;
}

bool VibrationSwitch(MainNumber n, const core::NumerologieSettings& s) {
    switch (n) {
    case MainNumber::Lebenszahl:
        return s.lebenszahl_zahlenschwingung;
    case MainNumber::Seelenzahl:
        return s.seelenzahl_zahlenschwingung;
    case MainNumber::Persoenlichkeitszahl:
        return s.persoenlichkeitszahl_zahlenschwingung;
    case MainNumber::Schicksalszahl:
        return s.schicksalszahl_zahlenschwingung;
    // Only the four pair numbers have a vibration switch; the others never show a vibration text.
    default:
        return false;
    }
}

std::vector<KeyRange> SectionRanges(MainNumber n, const core::NumerologieSettings& settings) {
    const SectionKeys k = SectionKeysOf(n);
    std::vector<KeyRange> ranges;
    // With the legend on, the range runs from the legend key to the number key and covers every
    // key between; off, it is the number key alone.
    ranges.push_back({LegendSwitch(n, settings) ? k.legend : k.number, k.number});
    if (k.vibration >= 0 && VibrationSwitch(n, settings))
        ranges.push_back({k.vibration, k.vibration});
    return ranges;
}

std::vector<KeyRange> MainReportRanges(const std::array<bool, MainNumberCount>& ticked,
                                       const core::NumerologieSettings& settings) {
    std::vector<KeyRange> ranges;
    const auto section = [&](MainNumber n) {
        if (!ticked[static_cast<std::size_t>(IndexOf(n))])
            return;
        const auto more = SectionRanges(n, settings);
        ranges.insert(ranges.end(), more.begin(), more.end());
    };
    // Ranges follow this fixed order, not that of the ticked array: the Lebenszahl astrology and
    // tarot ranges come after Farb- und Musikzahl, and Gesundheitszahl comes last.
    for (MainNumber n : {MainNumber::Lebenszahl, MainNumber::Seelenzahl,
                         MainNumber::Persoenlichkeitszahl, MainNumber::Schicksalszahl,
                         MainNumber::Machtzahl, MainNumber::Berufszahl, MainNumber::FarbMusikzahl})
        section(n);
    // Astrology and tarot need the Lebenszahl tick as well as their own switches.
    if (ticked[static_cast<std::size_t>(IndexOf(MainNumber::Lebenszahl))]) {
        if (settings.lebenszahl_astrologisch)
            ranges.push_back({keys::LebenszahlAstrology, keys::LebenszahlAstrology});
        if (settings.lebenszahl_tarot)
            ranges.push_back({keys::LebenszahlTarot, keys::LebenszahlTarot});
    }
    section(MainNumber::Gesundheitszahl);
    return ranges;
}

std::vector<int> KeysIn(const std::vector<KeyRange>& ranges) {
    // Expands each inclusive range in order: {10, 12} and {15, 15} give 10, 11, 12, 15. A range
    // with first above last adds nothing, and duplicates stay.
    std::vector<int> result;
    for (const KeyRange& r : ranges)
        for (int key = r.first; key <= r.last; ++key)
            result.push_back(key);
    return result;
}

} // namespace numerology
