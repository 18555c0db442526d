// "pdf jahresanalyse" and "pdf monatsanalyse": the printed personal years and months of a
// person from a database, with the pages the two windows print.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/AppState.h"
#include "numerology/PersonalYearReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintRanges.h"

namespace cli {
namespace {

// The years of --jahre, which the print dialog keeps between the birth year and 200 years
// after it; without the option the current year, as the dialog presets it.
printing::YearPair YearsOption(Context& ctx, const Arguments& a, const persons::TPerson& person) {
    const int current = platform::datetime::dateOf(ctx.clock.today()).year;
    if (!a.has("jahre"))
        return {current, current};
    const printing::YearPair years =
        WholeRangeOption(a, "jahre", printing::MinSpinYear, printing::MaxSpinYear);
    const int birthYear = person.Year();
    if (years.from < birthYear || years.to > birthYear + 200)
        throw UsageError("Die Jahre für --jahre liegen zwischen dem Geburtsjahr " +
                         std::to_string(birthYear) + " und " + std::to_string(birthYear + 200) +
                         ".");
    return years;
}

// Prints through the person's own calculator with the settings file beside the program.
template <typename Print>
void PrintPersonReport(Context& ctx, const std::string& output, const persons::TPerson& person,
                       Print print) {
    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    numerology::TNumerologie numerology(app.settings, app.services);
    numerology.SetPerson(person);
    PrintReportToPdf(ctx, output, app.settings,
                     [&](printing::PrintJob& job) { print(job, numerology); });
}

} // namespace

int PdfJahresanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0,
                {"db", "kurzzeichen", "ausgabe", "jahre", "zyklen",
                 OptionSpec("texte", OptionValue::None)});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    if (a.has("jahre") && a.has("zyklen"))
        throw UsageError("Bitte entweder --jahre oder --zyklen angeben, nicht beide.");
    // Single years always print their texts; only the cycle grids may add them.
    if (a.has("texte") && !a.has("zyklen"))
        throw UsageError("Die Option --texte gilt nur zusammen mit --zyklen: einzelne Jahre "
                         "werden immer mit ihren Texten gedruckt.");
    printing::PersJahrRange range;
    if (a.has("zyklen")) {
        range.cycles = true;
        range.cycleNumbers = WholeRangeOption(a, "zyklen", printing::MinCycle, printing::MaxCycle);
        range.withTexts = a.has("texte");
    }
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    if (!range.cycles)
        range.years = YearsOption(ctx, a, person);
    PrintPersonReport(ctx, output, person,
                      [&](printing::PrintJob& job, numerology::TNumerologie& numerology) {
                          numerology::PrintPersonalYears(job, numerology, range, ctx.services);
                      });
    return ctx.exitCode();
}

int PdfMonatsanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0,
                {"db", "kurzzeichen", "ausgabe", "jahre", OptionSpec("texte", OptionValue::None)});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    printing::MonateRange range;
    range.years = YearsOption(ctx, a, person);
    range.withTexts = a.has("texte");
    PrintPersonReport(ctx, output, person,
                      [&](printing::PrintJob& job, numerology::TNumerologie& numerology) {
                          numerology::PrintPersonalMonths(job, numerology, range, ctx.services);
                      });
    return ctx.exitCode();
}

} // namespace cli
