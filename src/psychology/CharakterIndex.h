#pragma once
// The Charakter-Index ("personality quotient") over the forty category tests of
// Persönlichkeitstest 2: the four character counters summed over all tests, each divided
// by ten, and the index that sets the mature counter against the other three.

#include "Evaluation.h"

#include <string>
#include <vector>

namespace psychology {

class TestSet;
struct TestContext;

struct CharakterIndex {
    TKategorien totals;      // counter j summed over the tests, each addend modulo 256
    int k[4] = {0, 0, 0, 0}; // total j / 10, truncating
    int index = 0;           // k4 − (k1 + k2 + k3) / 3
    int dominantValue = 0;   // the total of the dominant counter / 10

    // The index text: "pq30_11.txt" below −10, "pq11_30.txt" above 10, else "pq10_10.txt".
    std::string IndexTextFile() const;
    // The five texts shown with the index: "kategor1.txt" … "kategor4.txt" and the index
    // text.
    std::vector<std::string> TextFiles() const;
};

CharakterIndex ComputeCharakterIndex(const TKategorien& totals);

// The five texts of the index composed in order, from the shared text folder of
// Persönlichkeitstest 2 in the context's text form.
ComposedText ComposeCharakterIndexTexts(const CharakterIndex& ci, const TestContext& context);

// Evaluates the forty tests of Persönlichkeitstest 2 and sums their counters.
TKategorien SumCounters(TestSet& tests, const TestContext& context);

// The folder of the shared texts of Persönlichkeitstest 2, relative to the program folder.
inline constexpr const char* SharedTextFolder = "dat/psycho/gros40te/";

} // namespace psychology
