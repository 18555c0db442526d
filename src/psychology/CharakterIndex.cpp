/*
 * Turns the summed category counters into the index and picks its texts. SumCounters evaluates the
 * forty tests and adds up the counters of their category results. ComputeCharakterIndex scales
 * those totals and derives the index from them, and ComposeCharakterIndexTexts composes the chosen
 * files.
 */
#include "CharakterIndex.h"

#include "Catalogue.h"
#include "TestFiles.h"
#include "platform/Files.h"

namespace psychology {

CharakterIndex ComputeCharakterIndex(const TKategorien& totals) {
    CharakterIndex ci;
    ci.totals = totals;
    for (int j = 0; j < 4; ++j)
        ci.k[j] = totals.Counter[j] / 10;
    // Integer division truncates: k = {12, 9, 6, 20} gives 20 − 27/3 = 11, which selects
    // "pq11_30.txt".
    ci.index = ci.k[3] - (ci.k[0] + ci.k[1] + ci.k[2]) / 3;
    ci.dominantValue = totals.Get(totals.Dominant()) / 10;
    return ci;
}

std::string CharakterIndex::IndexTextFile() const {
    if (index < -10)
        return "pq30_11.txt";
    if (index > 10)
        return "pq11_30.txt";
    return "pq10_10.txt";
}

std::vector<std::string> CharakterIndex::TextFiles() const {
    return {"kategor1.txt", "kategor2.txt", "kategor3.txt", "kategor4.txt", IndexTextFile()};
}

ComposedText ComposeCharakterIndexTexts(const CharakterIndex& ci, const TestContext& context) {
    return ComposeModules(context, context.files.programDir() + SharedTextFolder, ci.TextFiles());
}

TKategorien SumCounters(TestSet& tests, const TestContext& context) {
    TKategorien totals;
    for (int g = 0; g < GroupsOfTest2; ++g)
        for (int i = 0; i < TestsPerGroupOfTest2; ++i) {
            const TAuswertungen results = tests.Test2(g, i).Evaluate(context);
            // Results that are not category results add nothing.
            for (const auto& item : results.Items)
                if (const auto* r = dynamic_cast<const TKategorieAuswertung*>(item.get()))
                    for (int j = 1; j <= 4; ++j)
                        totals.Add(r->Counters.Get(j), j);
        }
    return totals;
}

} // namespace psychology
