#pragma once
// The questionnaire engine: one test in memory with its title, questions, the answers each
// question offers, the answer chosen so far for each, and the evaluation data that turns
// the chosen answers into a score and a text. TQATest is the plain questionnaire; the
// classes of TestClasses.h change how answers are defined, how the question file is laid
// out and how the result is computed.

#include "Evaluation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Clock;
}

namespace psychology {

struct TestContext;
class DefinitionFile;
class TFrageFile;

enum class TestState { Unloaded = 0, NotStarted = 1, InProgress = 2, Complete = 3 };

enum class TestClass { QATest, QATestII, QATestIII, QATestIV, QATestV, QATestVI, QATestVII };

struct TAntwort {
    std::string Text;
    TBewertung Points;
};
using TAntwortListe = std::vector<TAntwort>;

struct TFrage {
    std::string Text;        // the question line without its numbering prefix
    std::uint8_t Number = 0; // 1-based
    TAntwortListe Answers;   // this question's own copy of the answers it offers
    std::optional<std::size_t> Selected;

    const TAntwort* SelectedAnswer() const { return Selected ? &Answers[*Selected] : nullptr; }
};

class TQATest {
public:
    TQATest() = default;
    TQATest(const TQATest&) = default;
    TQATest& operator=(const TQATest&) = default;
    virtual ~TQATest() = default;

    virtual TestClass Class() const { return TestClass::QATest; }
    // A copy of the whole test; Assign takes over everything of a test of the same class.
    virtual std::unique_ptr<TQATest> Clone() const;
    virtual void Assign(const TQATest& other);

    // Loads the test from `folder` (relative to the program folder, ending with "/") and
    // `base`: resets the answers, reads the question file and the evaluation data. Answers
    // and evaluation data are read only the first time. A file that cannot be read or that
    // breaks the rules throws (platform::EFOpenError, TestFileError) and leaves the test
    // without questions, that is unloaded.
    void Load(const TestContext& context, const std::string& folder, const std::string& base);
    // No question answered.
    void Reset();

    const std::string& Title() const { return title_; }
    int Count() const { return static_cast<int>(questions_.size()); }
    int AnsweredCount() const { return answeredCount_; }
    int Remaining() const { return Count() - answeredCount_; }
    TestState State() const;

    const std::vector<TFrage>& Questions() const { return questions_; }
    TFrage& Question(int i) { return questions_.at(static_cast<std::size_t>(i)); }
    const TAntwortListe& Answers() const { return answers_; }
    const TBerechnungListe& Ranges() const { return ranges_; }

    // An unanswered question drawn uniformly with `clock`'s random generator; nullptr when
    // every question is answered.
    TFrage* NextQuestion(platform::Clock& clock);
    // Chooses answer `answer` (0-based) of `question`, a question of this test; false when
    // the question has no such answer.
    bool SetAnswer(TFrage& question, std::size_t answer);

    virtual TBewertung Score() const;
    // The texts of the ranges that contain the score.
    virtual ComposedText ResultText(const TestContext& context) const;
    // The results; a plain test has one, without a name.
    virtual TAuswertungen Evaluate(const TestContext& context);

    // The state record of the test: answered count, selections, ranges and what the class
    // adds. LoadState reads one into this loaded test; a record that does not fit it (a
    // selection beyond a question's answers, other lists) throws StateMismatch and may
    // leave the test half read, so callers read into a Clone.
    virtual void SaveState(StateWriter& w) const;
    virtual void LoadState(StateReader& r);

protected:
    virtual void LoadQuestions(const TestContext& context, const std::string& folder,
                               const std::string& base);
    virtual void LoadAnswers(const DefinitionFile& ini);
    virtual void LoadEvaluations(const TestContext& context, const std::string& folder,
                                 const std::string& base);

    // Reads the question file of the test into `file` and takes its title.
    void ReadQuestionFile(const TestContext& context, const std::string& folder,
                          const std::string& base, TFrageFile& file);
    // Every entry line is a question; `answersFor` gives the answers of question number k.
    // The questions in `reversed` count the other way: their answers keep their order and
    // texts, but the points are mirrored within the set (the first answer gets the last
    // one's points, and so on), for statements where agreeing means less of the trait.
    void BuildPlainLayout(const TFrageFile& file,
                          const std::function<const TAntwortListe&(int)>& answersFor,
                          const QuestionSet& reversed = {});
    // Question lines followed by their answer lines; `makeAnswer` turns an answer line
    // (its digit and text) into an answer and refuses a bad one with the file line given.
    void BuildInlineLayout(const TFrageFile& file,
                           const std::function<TAntwort(int digit, const std::string& text,
                                                        int fileLine)>& makeAnswer);
    // The sum of the points of the answered questions in `numbers`.
    TBewertung SumOf(const QuestionSet& numbers) const;
    void RecountAnswers();

    std::string DefinitionPath(const TestContext& context, const std::string& folder,
                               const std::string& base) const;

    std::int16_t answeredCount_ = 0;
    TAntwortListe answers_;
    std::vector<TFrage> questions_;
    TBerechnungListe ranges_;
    std::string title_;
};

// Clone and Assign for a class derived from `Base`.
template <class Derived, class Base> class Cloneable : public Base {
public:
    std::unique_ptr<TQATest> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void Assign(const TQATest& other) override {
        static_cast<Derived&>(*this) = dynamic_cast<const Derived&>(other);
    }
};

} // namespace psychology
