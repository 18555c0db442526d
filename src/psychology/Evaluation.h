#pragma once
// The evaluation model of the tests: score ranges that choose evaluation texts, the factors
// of a factor test with their scales and labels, the categories of a category test with
// their A–B–C scale, and the four character counters that feed the Charakter-Index.

#include "StateRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace psychology {

struct TestContext;
class DefinitionFile;

// A score: a signed 16-bit value whose additions wrap around.
struct TBewertung {
    std::int16_t Value = 0;
    void Add(std::int16_t v) {
        Value = static_cast<std::int16_t>(static_cast<std::uint16_t>(Value) +
                                          static_cast<std::uint16_t>(v));
    }
    // Scores are compared as unsigned numbers: a negative value counts as a large one.
    std::uint16_t Unsigned() const { return static_cast<std::uint16_t>(Value); }
};

// Evaluation texts composed into one text, and the file names they came from, in order.
struct ComposedText {
    std::string Text;
    std::vector<std::string> Files;
    void Append(const ComposedText& other);
};

// The evaluation texts `fileNames` of `folder` in the context's text form, composed in
// order as a report view shows them; a text that cannot be read is reported and adds
// nothing.
ComposedText ComposeModules(const TestContext& context, const std::string& folder,
                            const std::vector<std::string>& fileNames);

// Composed texts that a report shows one after another, joined. Where neighbouring texts end
// with the same closing paragraph (the help sentence of the tests on mood, crisis and
// safety), only the last of them keeps it, so that a tie prints the sentence once.
ComposedText JoinShownTogether(std::vector<ComposedText> parts);

// One evaluation range: both bounds inclusive, compared unsigned.
struct TBerechnung {
    std::string FileName;
    TBewertung Von, Bis;
    bool Contains(TBewertung score) const {
        return Von.Unsigned() <= score.Unsigned() && score.Unsigned() <= Bis.Unsigned();
    }
};

// The ranges of a test or factor and the folder of their texts (program folder + test
// folder).
struct TBerechnungListe {
    std::vector<TBerechnung> Items;
    std::string Folder;

    // The texts of every range that contains `score`, in list order; empty when none does.
    ComposedText ComposeText(TBewertung score, const TestContext& context) const;
    void SaveState(StateWriter& w) const;
    // Reads a record written by SaveState; the ranges must be those of this list (same
    // count, same file names), else StateMismatch. The stored folder is ignored.
    void LoadState(StateReader& r);
};

// The print labels of a factor.
struct TAuswertungDrucker {
    std::string Faktor, Links, Rechts;
    int LabelHeight = 0; // set while printing
    void LoadFromIni(const DefinitionFile& ini, std::string_view section);
    void SaveState(StateWriter& w) const;
    void LoadState(StateReader& r);
};

// The print labels of a category: always those of the section "Output".
struct TAuswertungKategorieDrucker : TAuswertungDrucker {
    void LoadFromIni(const DefinitionFile& ini, std::string_view section);
};

// The numeric scale of a factor.
struct TSkala {
    std::int16_t Min = 0, Max = 0, Ticks = 0;
    // The value of the tick that the scale rings for `score`: the first tick whose
    // distance to the score is at most half a tick step; nothing when no tick is that
    // close or the scale has no ticks.
    std::optional<int> MarkedTick(int score) const;
    void SaveState(StateWriter& w) const;
    void LoadState(StateReader& r);
};

// The A–B–C scale of a category test: which of its three categories won.
struct TSkalaABC {
    bool MarkA = false, MarkB = false, MarkC = false;
    void SaveState(StateWriter& w) const;
    void LoadState(StateReader& r);
};

// The four character counters.
struct TKategorien {
    int Inset = 0; // drawing inset, set while printing
    std::int16_t Counter[4] = {0, 0, 0, 0};

    // Adds the low 8 bits of `value` to counter k (1–4); any other k adds nothing.
    void Add(int value, int k);
    std::int16_t Get(int k) const { return k >= 1 && k <= 4 ? Counter[k - 1] : 0; }
    // The k of the largest counter; the lowest k wins a tie.
    int Dominant() const;
    void SaveState(StateWriter& w) const;
    void LoadState(StateReader& r);
};

// One factor of a factor test.
struct TFaktorBerechnung {
    std::string Name;
    TBerechnungListe Ranges;
    QuestionSet Questions;
    TAuswertungDrucker Drucker;
    TSkala Skala;
    bool Gesamt = true;
    bool Total = false;

    void LoadFromIni(const DefinitionFile& ini, std::string_view section);
    void SaveState(StateWriter& w) const;
    void LoadState(StateReader& r); // the ranges must match, see TBerechnungListe
};

// One category of a category test.
struct TKategorieBerechnung {
    std::string Name, Folder, FileName;
    QuestionSet Questions;
    TAuswertungKategorieDrucker Drucker;
    TSkalaABC SkalaABC;
    std::uint8_t KFeld1 = 0, KFeld2 = 0;

    void LoadFromIni(const DefinitionFile& ini, std::string_view section);
    void SaveState(StateWriter& w) const;
    // The stored file name must be this category's; the stored folder is ignored.
    void LoadState(StateReader& r);
};

// One result of an evaluation.
struct TAuswertung {
    virtual ~TAuswertung() = default;
    std::string Name;
    ComposedText Text;
    TBewertung Score;
    bool InTotal = false;
};

struct TFaktorAuswertung : TAuswertung {
    const TAuswertungDrucker* Drucker = nullptr;
    const TSkala* Skala = nullptr;
    bool Total = false;
    const TAuswertung* Previous = nullptr; // set while printing
};

struct TKategorieAuswertung : TAuswertung {
    const TAuswertungDrucker* Drucker = nullptr;
    const TSkalaABC* Skala = nullptr;
    const TAuswertung* Previous = nullptr; // set while printing
    TKategorien Counters;
};

// The results of one evaluation, in order.
struct TAuswertungen {
    std::vector<std::unique_ptr<TAuswertung>> Items;
    // The texts of all results in order, without separators.
    std::string JoinTexts() const;
};

} // namespace psychology
