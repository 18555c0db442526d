/*
 * Turns the four cycle harmonies of a pair into text, either composed into one screen string or
 * printed module by module through a print job. PairTextSource maps each module file name to a key
 * in one shared TNumTexts collection, registering a name the first time KeyOf sees it, so
 * composing and printing can use the same source. Both paths go curve by curve, putting the
 * optional lead-in before the harmony module of that curve.
 */
#include "PairHarmony.h"

#include "BioCalculator.h"
#include "platform/NumberText.h"
#include "platform/ScopedValue.h"
#include "printing/PrintJob.h"

namespace biorhythm {
namespace {

const char* const LeadIns[CycleCount] = {"lko.txt", "lse.txt", "lge.txt", "lfe.txt"};

} // namespace

PairTextSource::PairTextSource(platform::Files& files, platform::Dialogs& dialogs,
                               std::string cipherKey, BioTextFolder folder)
    : folder_(std::move(folder)), texts_(files, dialogs, std::move(cipherKey)) {}

int PairTextSource::KeyOf(const std::string& fileName) {
    // The lookup and the stored entry both use the path inside the folder, not the bare name.
    const std::string path = folder_.Module(fileName);
    int key = 0;
    // A path not found yet gets Count() + 1 and is added, so asking again for the same name
    // returns that key instead of adding it twice.
    if (!texts_.FindKey(path, key)) {
        key = texts_.Count() + 1;
        texts_.Add(path, key);
    }
    return key;
}

std::vector<std::string> PairHarmonyModules(const persons::TPerson& a, const persons::TPerson& b,
                                            bool withLeadIns) {
    std::vector<std::string> modules;
    for (int curve = 1; curve <= CycleCount; ++curve) {
        if (withLeadIns)
            modules.push_back(LeadIns[curve - 1]);
        modules.push_back(HarmonyTextFile(curve, a, b));
    }
    return modules;
}

std::string ComposePairHarmonyTexts(PairTextSource& source, const persons::TPerson& a,
                                    const persons::TPerson& b, texts::HeadingStyle style) {
    std::string buffer;
    // KeyOf registers a module before Get looks it up; a module Get does not return is skipped,
    // leaving no gap marker in the buffer.
    for (const std::string& module : PairHarmonyModules(a, b, true))
        if (const texts::TextModule* text = source.Texts().Get(source.KeyOf(module)))
            texts::AppendModule(source.Texts(), *text, style, buffer);
    return buffer;
}

std::string HarmonyValueText(double harmony) {
    return platform::DecimalText(harmony, 1) + " %";
}

std::string HarmonyFieldText(double harmony) {
    return platform::DecimalText(harmony, 1, platform::DecimalComma, 8) + "%";
}

void PrintPairHarmonyTexts(printing::PrintJob& job, int& y, const persons::TPerson& a,
                           const persons::TPerson& b, bool withLeadIns, PairTextSource& source) {
    for (int curve = 1; curve <= CycleCount; ++curve) {
        if (withLeadIns)
            job.PrintTextModule(0, y, source.KeyOf(LeadIns[curve - 1]), source.Texts());
        // The range the module's title names, and beside it the harmony of this pair.
        const double harmony = CycleHarmony(curve, a, b);
        // TitleValue is held only within this loop pass and is set after the lead-in has printed,
        // so only the harmony module shows the value.
        const platform::ScopedValue<std::string> value(job.TitleValue, HarmonyValueText(harmony));
        // The module is chosen from the computed harmony value, whereas the screen path asks
        // HarmonyTextFile with the two persons.
        job.PrintTextModule(0, y, source.KeyOf(HarmonyTextFileFor(curve, harmony)), source.Texts());
    }
}

} // namespace biorhythm
