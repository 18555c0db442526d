#include "PairHarmony.h"

#include "BioCalculator.h"
#include "core/printing/PrintJob.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace biorhythm {
namespace {

const char* const LeadIns[CycleCount] = {"lko.txt", "lse.txt", "lge.txt", "lfe.txt"};

// Values whose nine-decimal count still fits a 64-bit integer.
constexpr double ExactLimit = 9.0e9;

long long PowerOfTen(int exponent) {
    long long p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

} // namespace

std::string FormatPercent(double value, int width, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    width = std::clamp(width, 0, 64);
    char buffer[96];
    if (!std::isfinite(value) || std::fabs(value) >= ExactLimit) {
        std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
        return buffer;
    }
    // Whole billionths, then the digits below the shown ones decide, half away from zero.
    const long long billionths = std::llround(value * 1e9);
    const long long divisor = PowerOfTen(9 - decimals);
    long long shown = billionths / divisor;
    const long long rest = std::llabs(billionths % divisor);
    if (rest * 2 >= divisor && divisor > 1)
        shown += billionths < 0 ? -1 : 1;
    const long long unit = PowerOfTen(decimals);
    const long long magnitude = std::llabs(shown);
    std::string text = (shown < 0 ? "-" : "") + std::to_string(magnitude / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % unit);
        text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

PairTextSource::PairTextSource(platform::Files& files, platform::Dialogs& dialogs,
                               std::string cipherKey, BioTextFolder folder)
    : folder_(std::move(folder)), texts_(files, dialogs, std::move(cipherKey)) {}

int PairTextSource::KeyOf(const std::string& fileName) {
    const std::string path = folder_.Module(fileName);
    int key = 0;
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
    for (const std::string& module : PairHarmonyModules(a, b, true))
        if (const texts::TextModule* text = source.Texts().Get(source.KeyOf(module)))
            texts::AppendModule(source.Texts(), *text, style, buffer);
    return buffer;
}

void PrintPairHarmonyTexts(printing::PrintJob& job, int& y, const persons::TPerson& a,
                           const persons::TPerson& b, bool withLeadIns, PairTextSource& source) {
    for (const std::string& module : PairHarmonyModules(a, b, withLeadIns))
        job.PrintTextModule(0, y, source.KeyOf(module), source.Texts());
}

} // namespace biorhythm
