// The divine triangle: "dreieck" prints the letter cells, the numbers of the squares and
// the captions of the experiences of both figures for a name and a birth date; "pdf
// dreieck" prints the triangle of a person from a database as the window prints it.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "numerology/DivineTriangleReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"

namespace cli {
namespace {

// Without --verfahren the large procedure is used; any text other than exactly "gross" or "klein"
// throws UsageError.
numerology::TriangleProcedure procedureOption(const Arguments& a) {
    const std::string text = a.option("verfahren").value_or("gross");
    if (text == "gross")
        return numerology::TriangleProcedure::Gross;
    if (text == "klein")
        return numerology::TriangleProcedure::Klein;
    throw UsageError("Unbekanntes Verfahren: " + text + " (erwartet gross oder klein)");
}

// One caption line per period of the experiences of the given figure, in the order Periods returns
// them.
void printCaptions(std::ostream& out, const numerology::TriangleNumbers& numbers,
                   numerology::TriangleProcedure procedure, numerology::TriangleFigure figure) {
    for (const numerology::Period& period :
         numerology::Periods(numerology::Experiences(numbers, procedure, figure)))
        out << numerology::PeriodCaption(period) << '\n';
}

} // namespace

int Dreieck(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"vorname", "nachname", "geburt", "verfahren", "methode"});
    const int currentYear = platform::datetime::dateOf(ctx.clock.now()).year;
    const std::string first = NameOption(a, "vorname", "Vorname");
    const std::string last = NameOption(a, "nachname", "Nachname");
    const double birth = DateOption(a, "geburt", "Geburtsdatum", currentYear);
    const numerology::TriangleProcedure procedure = procedureOption(a);
    // A default GeneralSettings carrying only the value of --methode, so the calculation method
    // comes from the option and not from the settings file.
    core::GeneralSettings general;
    general.lebenszahl = MethodOption(a);
    const numerology::Method method = numerology::CalculationMethod(general);

    // The person is built from the options alone, with an empty fourth field and unknown sex.
    const numerology::TriangleNumbers numbers = numerology::ComputeTriangle(
        persons::TPerson(first, last, birth, "", persons::SexUnknown), method);
    ctx.out << "Zellen:";
    for (const numerology::TriangleCell& cell : numbers.cells)
        ctx.out << ' ' << numerology::CellText(cell);
    ctx.out << '\n';
    // Four squares use the shared captions; the fourth square has only the literal label here.
    const std::pair<const char*, numerology::NumberPair> pairs[] = {
        {numerology::JugendCaption, numbers.square1},
        {numerology::MachtCaption, numbers.square2},
        {numerology::WeisheitCaption, numbers.square3},
        {numerology::SeitenCaption, numbers.date},
        {"Quadrat ab 81", numbers.square4}};
    for (const auto& [label, pair] : pairs)
        ctx.out << label << ": " << numerology::PairText(pair) << '\n';
    // The figure up to age 81 comes first, then a heading line and the figure from age 81.
    printCaptions(ctx.out, numbers, procedure, numerology::TriangleFigure::BisAlter81);
    ctx.out << "Ab Alter 81\n";
    printCaptions(ctx.out, numbers, procedure, numerology::TriangleFigure::AbAlter81);
    return 0;
}

int PdfDreieck(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(
        args, 2, 0,
        {"db", "kurzzeichen", "verfahren", OptionSpec("ab81", OptionValue::None), "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    const numerology::TriangleProcedure procedure = procedureOption(a);
    // --ab81 takes no value; without it the figure up to age 81 is printed.
    const numerology::TriangleFigure figure = a.has("ab81")
                                                  ? numerology::TriangleFigure::AbAlter81
                                                  : numerology::TriangleFigure::BisAlter81;

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    // Unlike "dreieck", the method comes from the general settings of the settings file, and the
    // numbers are computed here and passed to the printout beside the person's calculator.
    const numerology::TriangleNumbers numbers =
        numerology::ComputeTriangle(person, numerology::CalculationMethod(app.settings.general));
    numerology::TNumerologie numerology(app.settings, app.services);
    numerology.SetPerson(person);
    PrintReportToPdf(ctx, output, app.settings, [&](printing::PrintJob& job) {
        numerology::PrintDivineTriangle(job, numerology, numbers, procedure, figure, ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
