// The Pythagoras square without a window: "pfeile" lists the digit counts, the arrows and
// the registered texts of a first name and a birth date; "pdf pfeile" prints the square of a
// person (and of a partner) from a database as the arrow windows print it.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "TextPaths.h"
#include "core/AppState.h"
#include "numerology/ArrowAnalysis.h"
#include "numerology/ArrowReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"

namespace cli {

int Pfeile(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0,
                {"vorname", "geburt", OptionSpec("ohne-name", OptionValue::None),
                 OptionSpec("ohne-datum", OptionValue::None)});
    const int currentYear = platform::datetime::dateOf(ctx.clock.now()).year;
    const std::string first = NameOption(a, "vorname", "Vorname");
    const double birth = DateOption(a, "geburt", "Geburtsdatum", currentYear);
    const numerology::ArrowSources sources{!a.has("ohne-name"), !a.has("ohne-datum")};
    if (!sources.Any())
        throw UsageError("--ohne-name und --ohne-datum schließen einander aus: ohne Name und "
                         "Datum gibt es nichts zu zählen.");

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    numerology::TNumerologie numbers(app.settings, app.services);
    numbers.SetPerson(persons::TPerson(first, "", birth, "", persons::SexUnknown));
    numerology::ArrowAnalysis arrows(numbers, app.settings, ctx.files);
    ctx.out << arrows.CountLines(sources.name, sources.birthDate)
            << arrows.ArrowList(sources.name, sources.birthDate) << '\n';
    PrintTextPaths(ctx, numbers.Texts(), numerology::keys::Pythagoras,
                   numerology::keys::Pythagoras + arrows.TextsRegistered() - 1);
    return 0;
}

int PdfPfeile(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "partner", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::optional<std::string> partnerSign = a.option("partner");
    const std::string output = a.required("ausgabe");

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    numerology::TNumerologie personNumbers(app.settings, app.services);
    personNumbers.SetPerson(PersonWithShortSign(ctx, dbPath, sign));
    numerology::ArrowAnalysis person(personNumbers, app.settings, ctx.files);
    numerology::TNumerologie partnerNumbers(app.settings, app.services);
    if (partnerSign)
        partnerNumbers.SetPerson(PersonWithShortSign(ctx, dbPath, *partnerSign));
    numerology::ArrowAnalysis partner(partnerNumbers, app.settings, ctx.files);

    // The windows open with every source ticked.
    const numerology::ArrowSources all;
    PrintReportToPdf(ctx, output, app.settings, [&](printing::PrintJob& job) {
        if (partnerSign)
            numerology::PrintPartnerArrows(job, person, all, partner, all, ctx.progress);
        else
            numerology::PrintArrows(job, person, all, ctx.progress);
    });
    return ctx.exitCode();
}

} // namespace cli
