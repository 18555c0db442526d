#pragma once
// The rhythm harmony of a pair as text: the interpretation modules of the four cycle
// harmonies (with their lead-ins) composed for the screen or printed, each printed with the
// harmony it stands for.

#include "BioReport.h"
#include "persons/TPerson.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"

#include <string>
#include <vector>

namespace platform {
class Dialogs;
class Files;
} // namespace platform
namespace printing {
class PrintJob;
}

namespace biorhythm {

// The text modules of pairs, each file read once however many pairs ask for it: every file
// name of the biorhythm text folder gets its own key in one collection.
class PairTextSource {
public:
    // `files` and `dialogs` must outlive the source; `cipherKey` is
    // [General] textschluessel.
    PairTextSource(platform::Files& files, platform::Dialogs& dialogs, std::string cipherKey,
                   BioTextFolder folder);

    // The key under which the module `fileName` (a bare name of the folder) is kept.
    int KeyOf(const std::string& fileName);
    texts::TNumTexts& Texts() { return texts_; }

private:
    BioTextFolder folder_;
    texts::TNumTexts texts_;
};

// The module names of a pair in their order: with lead-ins "lko.txt", the Körper harmony
// module, "lse.txt", the Seele module, "lge.txt", the Geist module, "lfe.txt", the
// Intuitiv module; without, the four harmony modules only.
std::vector<std::string> PairHarmonyModules(const persons::TPerson& a, const persons::TPerson& b,
                                            bool withLeadIns);

// The eight modules of the pair (lead-ins and harmony modules) as one screen text.
std::string ComposePairHarmonyTexts(PairTextSource& source, const persons::TPerson& a,
                                    const persons::TPerson& b, texts::HeadingStyle style);

// A harmony as the printouts show it beside its module's title: "47,9 %".
std::string HarmonyValueText(double harmony);
// A harmony or their mean in a field of the partner harmony window: "    47,9%".
std::string HarmonyFieldText(double harmony);

// Prints the modules of the pair at the left margin from y on (with or without the
// lead-ins), each harmony module with the pair's harmony at the right of its title; y ends
// below them.
void PrintPairHarmonyTexts(printing::PrintJob& job, int& y, const persons::TPerson& a,
                           const persons::TPerson& b, bool withLeadIns, PairTextSource& source);

} // namespace biorhythm
