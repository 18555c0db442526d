/*
 * Implements the six questionnaire variants on top of TQATest's loading, scoring and state hooks,
 * plus the factory that makes an empty test for each class. Each variant overrides only the steps
 * it changes: where answers come from (two fixed sets, inline digits, or inline kinds priced by
 * the definition file), how the score is formed, or how evaluation data is read and turned into
 * results. Every overriding SaveState writes the base record first and then appends the variant's
 * own data in a fixed order, which LoadState reads back in that same order.
 */
#include "TestClasses.h"

#include "TestFiles.h"
#include "platform/Files.h"

namespace psychology {

namespace {

// Builds numbered section names, e.g. Section("Antwort", 3) gives "Antwort3".
std::string Section(const char* name, int n) {
    return name + std::to_string(n);
}

// Reads one answer from a section's text and punkt keys without checking that the section exists,
// so callers decide what a missing section means.
TAntwort AnswerFromIni(const DefinitionFile& ini, const std::string& section) {
    TAntwort answer;
    answer.Text = ini.String(section, "text");
    answer.Points.Value = ini.Int16(section, "punkt");
    return answer;
}

// A list read from a state record must have as many entries as the loaded one.
void RequireCount(int stored, std::size_t loaded, const char* what) {
    // Stored counts arrive as Int16 values, so the loaded size is narrowed to int for the
    // comparison.
    if (stored != static_cast<int>(loaded))
        throw StateMismatch(std::string("Die Zahl der ") + what + " weicht ab.");
}

} // namespace

// --- TQATestII ---------------------------------------------------------------------------

void TQATestII::LoadAnswers(const DefinitionFile& ini) {
    // Reading is skipped only when both sets are present; with either one empty, both are read
    // again, so the pair always comes from the same definition file.
    if (!answers_.empty() && !secondAnswers_.empty())
        return;
    // The four sections are read without an end test: a missing one shows "FEHLER".
    answers_ = {AnswerFromIni(ini, "Antwort10"), AnswerFromIni(ini, "Antwort11")};
    secondAnswers_ = {AnswerFromIni(ini, "Antwort20"), AnswerFromIni(ini, "Antwort21")};
}

void TQATestII::LoadQuestions(const TestContext& context, const std::string& folder,
                              const std::string& base) {
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    LoadAnswers(ini);
    // Each list holds the numbers under frage1, frage2, ... of its section, up to the first number
    // that reads as 0.
    firstSetQuestions_ = ini.QuestionNumbers("Antwort1");
    secondSetQuestions_ = ini.QuestionNumbers("Antwort2");
    TFrageFile file;
    ReadQuestionFile(context, folder, base, file);
    BuildPlainLayout(
        file,
        [this](int k) -> const TAntwortListe& {
            // Only the low eight bits of the question number index the set; a question not in the
            // first set gets the second answers, whether or not [Antwort2] lists it.
            return firstSetQuestions_.test(static_cast<std::size_t>(k & 0xFF)) ? answers_
                                                                               : secondAnswers_;
        },
        ini.QuestionNumbers(ReversedSection));
}

void TQATestII::SaveState(StateWriter& w) const {
    TQATest::SaveState(w);
    // The two sets follow the base record in this order, and LoadState reads them back in the same
    // order.
    w.Set(firstSetQuestions_);
    w.Set(secondSetQuestions_);
}

void TQATestII::LoadState(StateReader& r) {
    TQATest::LoadState(r);
    firstSetQuestions_ = r.Set();
    secondSetQuestions_ = r.Set();
}

// --- TQATestIII --------------------------------------------------------------------------

void TQATestIII::LoadQuestions(const TestContext& context, const std::string& folder,
                               const std::string& base) {
    TFrageFile file;
    ReadQuestionFile(context, folder, base, file);
    // Each inline answer is worth its own digit, so an answer line with digit 3 scores 3; no digit
    // is refused, so the file line goes unused.
    BuildInlineLayout(file, [](int digit, const std::string& text, int) {
        TAntwort answer;
        answer.Text = text;
        answer.Points.Value = static_cast<std::int16_t>(digit);
        return answer;
    });
}

TBewertung TQATestIII::Score() const {
    // Index 0 stays unused so that c[v] counts the answers worth v; unanswered questions and
    // answers outside 1–4 are not counted.
    int c[5] = {0, 0, 0, 0, 0};
    for (const TFrage& q : questions_)
        if (const TAntwort* a = q.SelectedAnswer();
            a && a->Points.Value >= 1 && a->Points.Value <= 4)
            ++c[a->Points.Value];
    // A value wins only when it is strictly the most frequent; every tie gives 1.
    const auto strictlyMost = [&c](int v) {
        for (int other = 1; other <= 4; ++other)
            if (other != v && c[v] <= c[other])
                return false;
        return true;
    };
    TBewertung score;
    // At most one value can be strictly most frequent, so the check order 4, 2, 3 does not change
    // the result; e.g. counts 1:3, 2:5, 3:5, 4:1 tie between 2 and 3 and give 1, as does a test
    // with no answers.
    score.Value = strictlyMost(4) ? 4 : strictlyMost(2) ? 2 : strictlyMost(3) ? 3 : 1;
    return score;
}

// --- TQATestVII and TQATestIV ------------------------------------------------------------

void TQATestVII::LoadQuestions(const TestContext& context, const std::string& folder,
                               const std::string& base) {
    TFrageFile file;
    ReadQuestionFile(context, folder, base, file);
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    // Clearing first means that kinds this definition file does not set carry 0 points and are
    // saved as 0, not left over from an earlier load.
    kindPoints_.fill(0);
    int kinds = 0;
    // Reads Antwort1, Antwort2, ... until punkt is missing (read as -1); kinds ends as the last
    // number read, so three sections give kinds 3.
    for (int k = 1;; ++k) {
        const std::string section = Section("Antwort", k);
        const std::int16_t points = ini.Int16(section, "punkt", -1);
        if (points == -1)
            break;
        // The limit is checked before the write, so a section beyond it never indexes kindPoints_.
        if (k > MaxAnswers)
            throw ini.Error(section, "punkt", "Ein Test legt höchstens sechs Antwortarten fest.");
        kindPoints_[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(points);
        kinds = k;
    }
    // An answer's digit picks its kind: digit 2 with punkt 5 in [Antwort2] gives an answer worth
    // 5. A digit outside the allowed range, or a kind the definition file does not set, throws
    // with the question file's line.
    BuildInlineLayout(file, [&](int digit, const std::string& text, int line) {
        if (digit < 1 || digit > MaxAnswers)
            throw TestFileError(file.Path(), line,
                                "Die Antwortart " + std::to_string(digit) +
                                    " ist nicht erlaubt (erlaubt sind 1 bis 6).");
        if (digit > kinds)
            throw TestFileError(file.Path(), line,
                                "Die Antwortart " + std::to_string(digit) +
                                    " ist in der Definitionsdatei " + ini.Path() +
                                    " nicht festgelegt.");
        TAntwort answer;
        answer.Text = text;
        answer.Points.Value = kindPoints_[static_cast<std::size_t>(digit - 1)];
        return answer;
    });
}

void TQATestVII::SaveState(StateWriter& w) const {
    TQATest::SaveState(w);
    // All six kind points are written, unset ones included, so the record length does not depend
    // on how many kinds the file sets.
    for (std::uint8_t points : kindPoints_)
        w.Byte(points);
}

void TQATestVII::LoadState(StateReader& r) {
    TQATest::LoadState(r);
    for (std::uint8_t& points : kindPoints_)
        points = r.Byte();
}

TBewertung TQATestIV::Score() const {
    int ones = 0, zeros = 0;
    for (const TFrage& q : questions_)
        if (const TAntwort* a = q.SelectedAnswer()) {
            // Unanswered questions and answers worth neither 0 nor 1 count toward neither class.
            ones += a->Points.Value == 1;
            zeros += a->Points.Value == 0;
        }
    TBewertung score;
    // The 1 class is checked first, so 12 answers worth 1 and 11 worth 0 give 1; fewer than ten of
    // each gives 3.
    score.Value = ones >= 10 ? 1 : zeros >= 10 ? 2 : 3;
    return score;
}

// --- TQATestV ----------------------------------------------------------------------------

void TQATestV::LoadEvaluations(const TestContext& context, const std::string& folder,
                               const std::string& base) {
    // Factors are read only on the first Load; a later Load keeps them and their folders.
    if (!factors_.empty())
        return;
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    for (int n = 1;; ++n) {
        const std::string section = Section("Auswertung", n);
        // Sections Auswertung1, Auswertung2, ... are read until one whose kategorie equals
        // EndMarker; no upper limit is set.
        if (ini.String(section, "kategorie") == EndMarker)
            break;
        TFaktorBerechnung factor;
        factor.LoadFromIni(ini, section);
        factors_.push_back(std::move(factor));
    }
    for (TFaktorBerechnung& factor : factors_)
        factor.Ranges.Folder = context.files.programDir() + folder;
}

TAuswertungen TQATestV::Evaluate(const TestContext& context) {
    TAuswertungen list;
    for (const TFaktorBerechnung& factor : factors_) {
        auto result = std::make_unique<TFaktorAuswertung>();
        // Each factor sums the points of its own answered questions, e.g. questions 2 and 5
        // answered with 3 and 1 points give 4; unanswered ones add nothing.
        result->Score = SumOf(factor.Questions);
        result->Text = factor.Ranges.ComposeText(result->Score, context);
        result->Name = factor.Name;
        // Skala and Drucker point into factors_, so the results must not outlive this test object.
        result->Skala = &factor.Skala;
        result->Drucker = &factor.Drucker;
        result->InTotal = factor.Gesamt;
        result->Total = factor.Total;
        list.Items.push_back(std::move(result));
    }
    return list;
}

void TQATestV::SaveState(StateWriter& w) const {
    TQATest::SaveState(w);
    // The factor count comes before the factors so that LoadState can refuse a record made with
    // another factor list before reading any factor.
    w.Int16(static_cast<std::int16_t>(factors_.size()));
    for (const TFaktorBerechnung& factor : factors_)
        factor.SaveState(w);
}

void TQATestV::LoadState(StateReader& r) {
    TQATest::LoadState(r);
    RequireCount(r.Int16(), factors_.size(), "Faktoren");
    for (TFaktorBerechnung& factor : factors_)
        factor.LoadState(r);
}

// --- TQATestVI ---------------------------------------------------------------------------

void TQATestVI::LoadEvaluations(const TestContext& context, const std::string& folder,
                                const std::string& base) {
    // Categories are read only while the list is empty; both refusals below clear the list, so a
    // failed load is tried again on the next Load.
    if (!categories_.empty())
        return;
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    for (int n = 1;; ++n) {
        const std::string section = Section("Kategorie", n);
        if (ini.String(section, "name") == EndMarker)
            break;
        // A fourth section throws at once, before its data is read.
        if (n > 3) {
            categories_.clear();
            throw ini.Error(section, "name", "Ein Kategorientest hat genau drei Kategorien.");
        }
        TKategorieBerechnung category;
        category.LoadFromIni(ini, section);
        categories_.push_back(std::move(category));
    }
    // Fewer than three sections, none included, are refused the same way.
    if (categories_.size() != 3) {
        categories_.clear();
        throw ini.Error("Kategorie1", {},
                        "Ein Kategorientest hat genau drei Kategorien ([Kategorie1] bis "
                        "[Kategorie3]).");
    }
    for (TKategorieBerechnung& category : categories_)
        category.Folder = context.files.programDir() + folder;
}

TAuswertungen TQATestVI::Evaluate(const TestContext& context) {
    auto result = std::make_unique<TKategorieAuswertung>();
    std::vector<TBewertung> sums;
    for (const TKategorieBerechnung& category : categories_) {
        const TBewertung sum = SumOf(category.Questions);
        // A category adds its sum to at most two counters; a KFeld of 0 names no counter, and the
        // counters start fresh with each call because result is new.
        if (category.KFeld1 != 0)
            result->Counters.Add(sum.Value, category.KFeld1);
        if (category.KFeld2 != 0)
            result->Counters.Add(sum.Value, category.KFeld2);
        sums.push_back(sum);
    }
    // This holds after a successful load; with no categories read, the single result keeps its
    // defaults.
    if (categories_.size() >= 3) {
        TSkalaABC& abc = categories_.back().SkalaABC;
        // The marks are cleared first so that marks from an earlier Evaluate do not stay set; this
        // write into categories_ is why Evaluate is not const.
        abc = TSkalaABC{};
        bool* const marks[3] = {&abc.MarkA, &abc.MarkB, &abc.MarkC};
        std::vector<ComposedText> winners;
        // A category wins when no other sum is larger in an unsigned comparison, and tied
        // categories all win; e.g. sums 5, 7, 7 set marks B and C, join both texts, and Score
        // takes the last winner's sum, which equals the others'.
        for (std::size_t j = 0; j < 3; ++j) {
            bool wins = true;
            for (std::size_t other = 0; other < 3; ++other)
                if (sums[j].Unsigned() < sums[other].Unsigned())
                    wins = false;
            if (!wins)
                continue;
            result->Score = sums[j];
            winners.push_back(
                ComposeModules(context, categories_[j].Folder, {categories_[j].FileName}));
            *marks[j] = true;
        }
        result->Text = JoinShownTogether(std::move(winners));
        // Name and printer come from the first category and the scale from the last, whose marks
        // were just set.
        result->Name = categories_.front().Name;
        result->Drucker = &categories_.front().Drucker;
        result->Skala = &categories_.back().SkalaABC;
    }
    TAuswertungen list;
    list.Items.push_back(std::move(result));
    return list;
}

void TQATestVI::SaveState(StateWriter& w) const {
    TQATest::SaveState(w);
    w.Int16(static_cast<std::int16_t>(categories_.size()));
    for (const TKategorieBerechnung& category : categories_)
        category.SaveState(w);
}

void TQATestVI::LoadState(StateReader& r) {
    TQATest::LoadState(r);
    RequireCount(r.Int16(), categories_.size(), "Kategorien");
    for (TKategorieBerechnung& category : categories_)
        category.LoadState(r);
}

std::unique_ptr<TQATest> CreateTest(TestClass c) {
    switch (c) {
    case TestClass::QATest:
        return std::make_unique<TQATest>();
    case TestClass::QATestII:
        return std::make_unique<TQATestII>();
    case TestClass::QATestIII:
        return std::make_unique<TQATestIII>();
    case TestClass::QATestIV:
        return std::make_unique<TQATestIV>();
    case TestClass::QATestV:
        return std::make_unique<TQATestV>();
    case TestClass::QATestVI:
        return std::make_unique<TQATestVI>();
    case TestClass::QATestVII:
        return std::make_unique<TQATestVII>();
    }
    // Reached only for a value outside the enumerators, which gives a plain test.
    return std::make_unique<TQATest>();
}

} // namespace psychology
