#include "TQATest.h"

#include "TestFiles.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"

namespace psychology {

// Holds one question-and-answer test: its questions, one answer list shared by all questions, and
// the evaluation ranges. These are loaded from a definition file (.ini) and a question file.
// Answers count toward answeredCount_, Score sums the points of the chosen answers, and the ranges
// turn that sum into result text. SaveState and LoadState write and read the answer indexes and
// the range state. Clone and Assign let loading work on a copy that is copied back only on
// success.
std::unique_ptr<TQATest> TQATest::Clone() const {
    return std::make_unique<TQATest>(*this);
}

void TQATest::Assign(const TQATest& other) {
    *this = other;
}

void TQATest::Load(const TestContext& context, const std::string& folder, const std::string& base) {
    // Loaded into a copy first, so that a refused file leaves nothing half read.
    std::unique_ptr<TQATest> fresh = Clone();
    try {
        fresh->LoadQuestions(context, folder, base);
        fresh->LoadEvaluations(context, folder, base);
        fresh->Reset();
    } catch (...) {
        questions_.clear();
        title_.clear();
        answeredCount_ = 0;
        throw;
    }
    Assign(*fresh);
}

void TQATest::Reset() {
    answeredCount_ = 0;
    // Clears every selection; questions and answer lists stay loaded.
    for (TFrage& q : questions_)
        q.Selected.reset();
}

TestState TQATest::State() const {
    if (questions_.empty())
        return TestState::Unloaded;
    if (answeredCount_ == 0)
        return TestState::NotStarted;
    // A test with answers is InProgress until Remaining reaches 0, then Complete.
    return Remaining() > 0 ? TestState::InProgress : TestState::Complete;
}

TFrage* TQATest::NextQuestion(platform::Clock& clock) {
    std::vector<TFrage*> open;
    for (TFrage& q : questions_)
        if (!q.Selected)
            open.push_back(&q);
    if (open.empty())
        return nullptr;
    // The modulo keeps the index inside the open list whatever value the clock returns.
    const int drawn = clock.random(static_cast<int>(open.size()));
    return open[static_cast<std::size_t>(drawn) % open.size()];
}

bool TQATest::SetAnswer(TFrage& question, std::size_t answer) {
    if (answer >= question.Answers.size())
        return false;
    // Only a question's first answer raises the count; changing an answer keeps it the same.
    if (!question.Selected)
        ++answeredCount_;
    question.Selected = answer;
    return true;
}

TBewertung TQATest::SumOf(const QuestionSet& numbers) const {
    TBewertung sum;
    // Unanswered questions add nothing, and only questions whose Number is in the set count.
    for (const TFrage& q : questions_)
        if (const TAntwort* a = q.SelectedAnswer(); a && numbers.test(q.Number))
            sum.Add(a->Points.Value);
    return sum;
}

TBewertung TQATest::Score() const {
    QuestionSet all;
    // Setting all 256 bits makes every answered question count.
    all.set();
    return SumOf(all);
}

ComposedText TQATest::ResultText(const TestContext& context) const {
    return ranges_.ComposeText(Score(), context);
}

TAuswertungen TQATest::Evaluate(const TestContext& context) {
    // The list always has exactly one entry, holding the text and score of the whole test.
    auto result = std::make_unique<TAuswertung>();
    result->Text = ResultText(context);
    result->Score = Score();
    TAuswertungen list;
    list.Items.push_back(std::move(result));
    return list;
}

void TQATest::RecountAnswers() {
    answeredCount_ = 0;
    for (const TFrage& q : questions_)
        if (q.Selected)
            ++answeredCount_;
}

void TQATest::SaveState(StateWriter& w) const {
    w.Int16(answeredCount_);
    for (const TFrage& q : questions_)
        w.Int16(static_cast<std::int16_t>(q.Selected ? *q.Selected : q.Answers.size()));
    ranges_.SaveState(w);
}

void TQATest::LoadState(StateReader& r) {
    if (questions_.empty())
        throw StateMismatch("Der Test ist nicht geladen.");
    // The stored count is skipped, because RecountAnswers derives it from the selections read
    // below.
    r.Int16(); // the answered count follows from the selections
    for (TFrage& q : questions_) {
        const int index = r.Int16();
        // Accepts 0 to the answer count. With four answers, a stored 5 is refused as "keine
        // Antwort 6".
        if (index < 0 || index > static_cast<int>(q.Answers.size()))
            throw StateMismatch("Frage " + std::to_string(q.Number) + " hat keine Antwort " +
                                std::to_string(index + 1) + ".");
        if (index == static_cast<int>(q.Answers.size()))
            q.Selected.reset();
        else
            q.Selected = static_cast<std::size_t>(index);
    }
    ranges_.LoadState(r);
    RecountAnswers();
}

std::string TQATest::DefinitionPath(const TestContext& context, const std::string& folder,
                                    const std::string& base) const {
    // Plain concatenation, so programDir and folder must already end in their separators.
    return context.files.programDir() + folder + base + ".ini";
}

void TQATest::ReadQuestionFile(const TestContext& context, const std::string& folder,
                               const std::string& base, TFrageFile& file) {
    // The question file's path depends on the text form tag, and the file is read with the cipher
    // key.
    file.Load(
        texts::FormPath(context.files.programDir() + folder, context.textFormTag, base + ".txt"),
        context.files, context.cipherKey);
    title_ = file.Title();
}

namespace {

// A question file without a single question is no test.
void RefuseWithoutQuestions(const std::vector<TFrage>& questions, const TFrageFile& file) {
    if (questions.empty())
        throw TestFileError(file.Path(), 0, "Die Datei enthält keine Fragen.");
}

} // namespace

void TQATest::BuildPlainLayout(const TFrageFile& file,
                               const std::function<const TAntwortListe&(int)>& answersFor,
                               const QuestionSet& reversed) {
    questions_.clear();
    for (int i = 0; i < file.Count(); ++i) {
        // Checked before the question is built, so Number (i + 1) fits in its byte.
        if (i >= MaxQuestions)
            throw TestFileError(file.Path(), TFrageFile::FileLine(i),
                                "Ein Test hat höchstens 255 Fragen.");
        TFrage q;
        q.Text = platform::cp1252::toUtf8(QuestionText(file.Line(i)));
        q.Number = static_cast<std::uint8_t>(i + 1);
        q.Answers = answersFor(i + 1);
        // Numbers start at 1, so set bit i + 1 marks the question. A reversed question keeps its
        // answer texts in order but takes their points back to front: points 1, 2, 3, 4 become 4,
        // 3, 2, 1.
        if (reversed.test(static_cast<std::size_t>(i + 1))) {
            const TAntwortListe given = q.Answers;
            for (std::size_t k = 0; k < given.size(); ++k)
                q.Answers[k].Points = given[given.size() - 1 - k].Points;
        }
        questions_.push_back(std::move(q));
    }
    RefuseWithoutQuestions(questions_, file);
}

void TQATest::BuildInlineLayout(
    const TFrageFile& file,
    const std::function<TAntwort(int digit, const std::string& text, int fileLine)>& makeAnswer) {
    questions_.clear();
    int i = 0;
    // Each question line is followed by its answer lines; the first line that does not parse as an
    // answer starts the next question.
    while (i < file.Count()) {
        const int questionLine = i++;
        // Checked before the question is built, so its Number fits in a byte.
        if (questions_.size() >= static_cast<std::size_t>(MaxQuestions))
            throw TestFileError(file.Path(), TFrageFile::FileLine(questionLine),
                                "Ein Test hat höchstens 255 Fragen.");
        TFrage q;
        q.Text = platform::cp1252::toUtf8(QuestionText(file.Line(questionLine)));
        q.Number = static_cast<std::uint8_t>(questions_.size() + 1);
        for (; i < file.Count(); ++i) {
            const std::optional<AnswerLine> line = ParseAnswerLine(file.Line(i));
            if (!line)
                break;
            // Refused when one more answer would pass MaxAnswers; the error names the line of the
            // extra answer.
            if (q.Answers.size() == static_cast<std::size_t>(MaxAnswers))
                throw TestFileError(file.Path(), TFrageFile::FileLine(i),
                                    "Eine Frage hat höchstens sechs Antworten.");
            q.Answers.push_back(makeAnswer(line->digit, platform::cp1252::toUtf8(line->text),
                                           TFrageFile::FileLine(i)));
        }
        if (q.Answers.empty())
            throw TestFileError(file.Path(), TFrageFile::FileLine(questionLine),
                                "Auf die Frage folgt keine Antwortzeile.");
        questions_.push_back(std::move(q));
    }
    RefuseWithoutQuestions(questions_, file);
}

void TQATest::LoadQuestions(const TestContext& context, const std::string& folder,
                            const std::string& base) {
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    LoadAnswers(ini);
    // LoadAnswers ends at the end marker, so an empty list means even [Antwort1] held the marker.
    if (answers_.empty())
        throw ini.Error("Antwort1", {}, "Es sind keine Antworten festgelegt ([Antwort1]).");
    TFrageFile file;
    ReadQuestionFile(context, folder, base, file);
    BuildPlainLayout(
        file, [this](int) -> const TAntwortListe& { return answers_; },
        ini.QuestionNumbers(ReversedSection));
}

void TQATest::LoadAnswers(const DefinitionFile& ini) {
    // A test that already has answers keeps them, so a reload reuses the earlier list.
    if (!answers_.empty())
        return;
    // Reads [Antwort1], [Antwort2], … until a text equals EndMarker; four sections followed by a
    // fifth holding the marker give four answers.
    for (int n = 1;; ++n) {
        const std::string section = "Antwort" + std::to_string(n);
        const std::string text = ini.String(section, "text");
        if (text == EndMarker)
            break;
        if (n > MaxAnswers) {
            // Clears the partly read list so that a later load reads the answers afresh.
            answers_.clear();
            throw ini.Error(section, "text", "Ein Test hat höchstens sechs Antworten.");
        }
        TAntwort answer;
        answer.Text = text;
        answer.Points.Value = ini.Int16(section, "punkt");
        answers_.push_back(std::move(answer));
    }
}

void TQATest::LoadEvaluations(const TestContext& context, const std::string& folder,
                              const std::string& base) {
    // Ranges already loaded are kept, and Folder is then left unchanged as well.
    if (!ranges_.Items.empty())
        return;
    const DefinitionFile ini(context.files, DefinitionPath(context, folder, base));
    for (int n = 1;; ++n) {
        const std::string section = "Auswertung" + std::to_string(n);
        const std::string file = ini.String(section, "filename");
        if (file == EndMarker)
            break;
        TBerechnung range;
        range.FileName = file;
        range.Von.Value = ini.Int16(section, "von");
        range.Bis.Value = ini.Int16(section, "bis");
        ranges_.Items.push_back(std::move(range));
    }
    // The evaluation file names are read relative to this folder.
    ranges_.Folder = context.files.programDir() + folder;
}

} // namespace psychology
