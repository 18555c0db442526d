// "gruppe" and "pdf gruppenanalyse": a group of persons of a database, chosen by short
// signs, rated pair by pair as the group analysis window rates it, and printed as the
// window prints it.

#include "Arguments.h"
#include "CommandGroup.h"
#include "Context.h"
#include "PdfReports.h"
#include "numerology/GroupRating.h"
#include "numerology/GroupReport.h"
#include "persons/TDatenbank.h"
#include "persons/TGruppe.h"
#include "platform/Errors.h"

#include <memory>

namespace cli {
namespace {

// The number kind of --zahl, 1 (the Lebenszahl) without it.
int KindOption(const Arguments& a) {
    return a.has("zahl") ? WholeNumberOption(a, "zahl", 1, 7) : 1;
}

// "Geschaeftlich: 75,0% gut" as the window's fields show it; a dash without a rated pair.
std::string AverageLine(const char* name, const std::optional<double>& average) {
    std::string value = numerology::AverageFieldText(average);
    value.erase(0, value.find_first_not_of(' '));
    return std::string(name) + ": " + value +
           (average ? " " + numerology::RatingOf(*average) : std::string());
}

// A pair value as the window's grids show it (62.5 gives "63%"); a dash for a member
// without the number.
std::string PairValue(const numerology::GroupPair& pair, double value) {
    return pair.rated ? numerology::PairValueText(value) : std::string(numerology::NoValueText);
}

} // namespace

int Gruppe(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"db", "kurzzeichen", "zahl", "methode"});
    const int kind = KindOption(a);
    const numerology::Method method = numerology::MethodOf(MethodOption(a));
    const CommandGroup group = LoadGroup(ctx, a);
    const numerology::GroupRating rating = numerology::RateGroup(group.members, kind, method);
    for (const numerology::GroupPair& pair : rating.pairs)
        ctx.out << persons::TrimmedShortSign(*group.members[static_cast<std::size_t>(pair.first)])
                << '\t'
                << persons::TrimmedShortSign(*group.members[static_cast<std::size_t>(pair.second)])
                << '\t' << PairValue(pair, pair.business) << '\t' << PairValue(pair, pair.privat)
                << '\t' << PairValue(pair, pair.both) << '\n';
    ctx.out << AverageLine("Geschaeftlich", rating.business) << '\n'
            << AverageLine("Privat", rating.privat) << '\n'
            << AverageLine("Beide", rating.both) << '\n';
    return 0;
}

int PdfGruppenanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0,
                {"db", "kurzzeichen", "zahl", "ausgabe",
                 OptionSpec("partnervergleich", OptionValue::None)});
    const int kind = KindOption(a);
    const std::string output = a.required("ausgabe");
    const CommandGroup group = LoadGroup(ctx, a);
    core::Settings settings = ctx.settings();
    settings.numerologie.partnervergleich = a.has("partnervergleich");
    const auto method = numerology::CalculationMethod(settings.general);
    DefaultAnswers answers(ctx.err);
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        const numerology::GroupPrintChoices choices = numerology::AskGroupPrintQuestions(
            job, static_cast<int>(group.members.size()), answers);
        numerology::PrintGroupAnalysis(job, group.members, kind, method, choices, ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
