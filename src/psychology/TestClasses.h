#pragma once
// The six variants of the questionnaire: two answer sets, answers written inline in the
// question file (worth their digit, or of a kind whose points the definition file gives),
// factors and categories.

#include "TQATest.h"

#include <array>

namespace psychology {

// Two answer sets of two answers each; the questions listed under [Antwort1] take the
// first set, all others the second.
class TQATestII : public Cloneable<TQATestII, TQATest> {
public:
    TestClass Class() const override { return TestClass::QATestII; }
    const TAntwortListe& SecondAnswers() const { return secondAnswers_; }
    void SaveState(StateWriter& w) const override;
    void LoadState(StateReader& r) override;

protected:
    void LoadQuestions(const TestContext& context, const std::string& folder,
                       const std::string& base) override;
    void LoadAnswers(const DefinitionFile& ini) override;

private:
    TAntwortListe secondAnswers_;
    QuestionSet firstSetQuestions_, secondSetQuestions_;
};

// Answers inline in the question file, each worth its digit; the score is the most
// frequent answer value 1–4.
class TQATestIII : public Cloneable<TQATestIII, TQATest> {
public:
    TestClass Class() const override { return TestClass::QATestIII; }
    TBewertung Score() const override;

protected:
    void LoadQuestions(const TestContext& context, const std::string& folder,
                       const std::string& base) override;
    void LoadAnswers(const DefinitionFile&) override {}
};

// Answers inline in the question file, each naming an answer kind 1–6 whose points the
// definition file gives; the score is the sum of points.
class TQATestVII : public Cloneable<TQATestVII, TQATest> {
public:
    TestClass Class() const override { return TestClass::QATestVII; }
    const std::array<std::uint8_t, 6>& KindPoints() const { return kindPoints_; }
    void SaveState(StateWriter& w) const override;
    void LoadState(StateReader& r) override;

protected:
    void LoadQuestions(const TestContext& context, const std::string& folder,
                       const std::string& base) override;
    void LoadAnswers(const DefinitionFile&) override {}

private:
    std::array<std::uint8_t, 6> kindPoints_{};
};

// Like TQATestVII; the score is a class: 1 with at least ten answers worth 1, else 2 with
// at least ten worth 0, else 3.
class TQATestIV : public Cloneable<TQATestIV, TQATestVII> {
public:
    TestClass Class() const override { return TestClass::QATestIV; }
    TBewertung Score() const override;
};

// Questions grouped into factors, each with its ranges, scale and labels; one result per
// factor.
class TQATestV : public Cloneable<TQATestV, TQATest> {
public:
    TestClass Class() const override { return TestClass::QATestV; }
    const std::vector<TFaktorBerechnung>& Factors() const { return factors_; }
    TBewertung Score() const override { return {}; }
    ComposedText ResultText(const TestContext&) const override { return {}; }
    TAuswertungen Evaluate(const TestContext& context) override;
    void SaveState(StateWriter& w) const override;
    void LoadState(StateReader& r) override;

protected:
    void LoadEvaluations(const TestContext& context, const std::string& folder,
                         const std::string& base) override;

private:
    std::vector<TFaktorBerechnung> factors_;
};

// Questions grouped into three categories; the best-scoring categories win and every
// category adds its sum to the character counters it names.
class TQATestVI : public Cloneable<TQATestVI, TQATest> {
public:
    TestClass Class() const override { return TestClass::QATestVI; }
    const std::vector<TKategorieBerechnung>& Categories() const { return categories_; }
    TBewertung Score() const override { return {}; }
    ComposedText ResultText(const TestContext&) const override { return {}; }
    // Also sets the A–B–C marks of the last category.
    TAuswertungen Evaluate(const TestContext& context) override;
    void SaveState(StateWriter& w) const override;
    void LoadState(StateReader& r) override;

protected:
    void LoadEvaluations(const TestContext& context, const std::string& folder,
                         const std::string& base) override;

private:
    std::vector<TKategorieBerechnung> categories_;
};

// A new, empty test of class `c`.
std::unique_ptr<TQATest> CreateTest(TestClass c);

} // namespace psychology
