// The commands of the psychological tests: the catalogue with the state of each test's
// files, one test answered and evaluated, and the Charakter-Index of a saved test state of
// Persönlichkeitstest 2, and the printout of one answered test. Texts are read with the key and,
// without --form, in the text form of the settings file beside the program.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/Settings.h"
#include "platform/Errors.h"
#include "psychology/Catalogue.h"
#include "psychology/CharakterIndex.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/SavedTestState.h"
#include "psychology/TestClasses.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"

#include <charconv>

namespace cli {
namespace {

// The text form of --form goes only into a copy of the settings, so the key and the heading style
// come from the settings as read and only the text form tag follows the option; an absent --form
// reaches FormalTextsOption as an empty string.
psychology::TestContext TestContextOf(Context& ctx, const Arguments& a) {
    const core::Settings& settings = ctx.settings();
    core::Settings chosen = settings;
    chosen.einstellungen.textform = FormalTextsOption(a.option("form").value_or(""), settings);
    return psychology::TestContext{ctx.files, ctx.dialogs, settings.general.textschluessel,
                                   core::TextFormTag(chosen), core::HeadingStyleOf(settings)};
}

// "3,1,0,2": one answer number per question, 0 for none.
std::vector<int> AnswerNumbers(const std::string& text) {
    // Splits at each comma and parses every part in full: "3,1,0,2" gives 3, 1, 0, 2. An empty
    // text, a trailing or doubled comma (an empty part), a sign, a blank, a negative or an
    // out-of-range number all throw UsageError.
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last part `comma` is npos, and a length of npos takes the rest of the text.
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0)
            throw UsageError("Ungültige Antwortnummer: \"" + part +
                             "\" (erwartet Zahlen ab 0, durch Kommas getrennt)");
        numbers.push_back(value);
        // The part after the last comma ends the loop; every earlier part continues after its
        // comma.
        if (comma == std::string::npos)
            return numbers;
        start = comma + 1;
    }
}

// The test named by --test, loaded and answered with the answer numbers of --antworten in
// the order of its questions.
std::unique_ptr<psychology::TQATest> AnsweredTest(const Arguments& a,
                                                  const psychology::TestContext& context) {
    // The test name is checked against the catalogue before the answers are parsed, so an unknown
    // test is reported first.
    const std::string name = a.required("test");
    const auto place = psychology::FindCatalogueTest(name);
    if (!place)
        throw UsageError("Unbekannter Test: " + name +
                         " (die Tests nennt \"kalidora-cli test liste\")");
    const std::vector<int> answers = AnswerNumbers(a.required("antworten"));

    // The instance is created from the catalogue entry's test class and loaded from its folder and
    // base name before its question count is known.
    auto test = psychology::CreateTest(place->test->testClass);
    test->Load(context, place->test->folder, place->test->base);
    // The answers must match the questions one for one: neither fewer nor more are accepted.
    if (static_cast<int>(answers.size()) != test->Count())
        throw UsageError("Falsche Zahl von Antworten: " + std::to_string(answers.size()) +
                         " angegeben, der Test hat " + std::to_string(test->Count()) + " Fragen.");
    for (int i = 0; i < test->Count(); ++i) {
        const int answer = answers[static_cast<std::size_t>(i)];
        psychology::TFrage& question = test->Question(i);
        // Answer numbers run from 0 to the number of answers of the question and are 1-based: with
        // 4 answers, 4 selects index 3, 5 throws, and 0 leaves the question unanswered.
        if (answer > static_cast<int>(question.Answers.size()))
            throw UsageError("Frage " + std::to_string(i + 1) + " hat keine Antwort " +
                             std::to_string(answer) + " (erlaubt sind 0 bis " +
                             std::to_string(question.Answers.size()) + ").");
        if (answer > 0)
            test->SetAnswer(question, static_cast<std::size_t>(answer - 1));
    }
    return test;
}

std::string Joined(const std::vector<std::string>& texts) {
    return JoinedWithBlanks(texts, [](const std::string& t) { return t; });
}

std::string Joined(const std::int16_t (&counters)[4]) {
    return JoinedWithBlanks(counters, [](std::int16_t c) { return std::to_string(c); });
}

} // namespace

// Lists every catalogue test as five tab-separated fields: group, path, class name, question count
// and title.
int TestListe(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 2, 0, {"form"});
    const psychology::TestContext context = TestContextOf(ctx, a);
    // A test that fails to load does not stop the listing; its error goes to the error stream and
    // its row is still printed with empty count and title.
    bool refused = false;
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
        for (const psychology::CatalogueTest& test : group.tests) {
            std::string count, title;
            // A test with either of its files is loaded, so that a half-installed one is
            // reported; one with neither is listed without count and title.
            if (psychology::TestFilesFound(context, test) > 0) {
                auto instance = psychology::CreateTest(test.testClass);
                try {
                    instance->Load(context, test.folder, test.base);
                    count = std::to_string(instance->Count());
                    title = instance->Title();
                } catch (const platform::Error& e) {
                    ctx.err << platform::plainLineBreaks(e.what()) << '\n';
                    refused = true;
                }
            }
            ctx.out << group.name << '\t' << test.Path() << '\t'
                    << psychology::ClassName(test.testClass) << '\t' << count << '\t' << title
                    << '\n';
        }
    // Any test that failed to load makes the exit code 2, otherwise the context's exit code holds.
    return refused ? 2 : ctx.exitCode();
}

int TestAuswerten(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 2, 0,
                      {"test", "antworten", "form", OptionSpec("texte", OptionValue::None)});
    const psychology::TestContext context = TestContextOf(ctx, a);
    const auto test = AnsweredTest(a, context);

    // The evaluation comes first, so the score and the results below are those of the answers set
    // by AnsweredTest.
    const psychology::TAuswertungen results = test->Evaluate(context);
    ctx.out << "Titel: " << test->Title() << '\n';
    ctx.out << "Punkte: " << test->Score().Value << '\n';
    for (const auto& r : results.Items)
        ctx.out << "Ergebnis\t" << r->Name << '\t' << r->Score.Value << '\t'
                << Joined(r->Text.Files) << '\n';
    // A second pass over the same results prints marks and the four counters only for category
    // evaluations; marks need a scale, and a missing scale yields an empty mark line.
    for (const auto& r : results.Items)
        if (const auto* c = dynamic_cast<const psychology::TKategorieAuswertung*>(r.get())) {
            std::vector<std::string> marks;
            if (c->Skala && c->Skala->MarkA)
                marks.push_back("A");
            if (c->Skala && c->Skala->MarkB)
                marks.push_back("B");
            if (c->Skala && c->Skala->MarkC)
                marks.push_back("C");
            ctx.out << "Markierungen: " << Joined(marks) << '\n';
            ctx.out << "Zaehler: " << Joined(c->Counters.Counter) << '\n';
        }
    // The composed texts follow after a blank line, only with --texte.
    if (a.has("texte"))
        ctx.out << '\n' << platform::plainLineBreaks(results.JoinTexts());
    return ctx.exitCode();
}

int TestIndex(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 2, 1, {"form", OptionSpec("texte", OptionValue::None)});
    const psychology::TestContext context = TestContextOf(ctx, a);
    // Every test of the Persönlichkeitstest 2 groups is loaded, each looked up again in the
    // catalogue by its own path.
    psychology::TestSet tests;
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
        if (group.kind == psychology::CatalogueKind::Persoenlichkeitstest2)
            for (const psychology::CatalogueTest& test : group.tests)
                tests.Load(context, *psychology::FindCatalogueTest(test.Path()));
    // The saved state is read into the tests already loaded, so loading has to come before it.
    psychology::ReadTestStateFile(ctx.files, a.positional(0), tests);

    // The counters of all loaded tests are summed, and the index is computed from these sums.
    const psychology::CharakterIndex ci =
        psychology::ComputeCharakterIndex(psychology::SumCounters(tests, context));
    ctx.out << "Summen: " << Joined(ci.totals.Counter) << '\n';
    for (int j = 0; j < 4; ++j)
        ctx.out << 'k' << j + 1 << ": " << ci.k[j] << '\n';
    ctx.out << "Index: " << ci.index << '\n';
    std::vector<std::string> paths;
    // The text files of the index are shown as paths in the shared text folder under the chosen
    // text form.
    for (const std::string& file : ci.TextFiles())
        paths.push_back(texts::FormPath(psychology::SharedTextFolder, context.textFormTag, file));
    ctx.out << "Texte: " << Joined(paths) << '\n';
    if (a.has("texte"))
        ctx.out << '\n'
                << platform::plainLineBreaks(
                       psychology::ComposeCharakterIndexTexts(ci, context).Text);
    return ctx.exitCode();
}

} // namespace cli

namespace cli {

int PdfTest(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 2, 0, {"test", "antworten", "name", "ausgabe"});
    const std::string name = a.required("name");
    const std::string output = a.required("ausgabe");
    // The name splits at its first blank: "Anna Maria Muster" gives "Anna" and "Maria Muster"; a
    // name without a blank, or with a blank first or last, is refused.
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 >= name.size())
        throw UsageError("Ungültiger Name: \"" + name + "\" (erwartet \"Vorname Nachname\")");
    const persons::TPerson person(name.substr(0, blank), name.substr(blank + 1), 0.0, "", 0);

    core::Settings settings = ctx.settings();
    // Without a birth date there is no birth line for a title page.
    settings.einstellungen.titelblatt = false;
    // The context is built from the changed settings, and no --form is accepted here.
    const psychology::TestContext context = psychology::TestContextFor(settings, ctx.services);
    const auto test = AnsweredTest(a, context);
    // Only a fully answered test is printed; the message gives the number of open questions.
    if (test->State() != psychology::TestState::Complete)
        throw UsageError("Der Test ist nicht vollständig beantwortet: " +
                         std::to_string(test->Remaining()) + " Fragen sind offen.");
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        psychology::PrintSingleDoneTest(job, ctx.services, context, *test, person);
    });
    return ctx.exitCode();
}

} // namespace cli
