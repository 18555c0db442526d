// "harmonie --gruppe" and "pdf gruppenharmonie": the rhythm harmony of a group of persons
// of a database, chosen by short signs, as the group harmony window shows and prints it.

#include "Arguments.h"
#include "CommandGroup.h"
#include "Context.h"
#include "PdfReports.h"
#include "biorhythm/GroupHarmony.h"
#include "biorhythm/GroupHarmonyReport.h"

namespace cli {
namespace {

// The tool writes harmonies with a decimal point, as scripts have always read them.
constexpr char ToolDecimalPoint = '.';

// Drops leading blanks only; trailing blanks stay, and an all-blank text becomes empty because
// find_first_not_of returns npos.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

// The --gruppe switch takes no value; it only has to be accepted here.
int HarmonieGruppe(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"db", "kurzzeichen", OptionSpec("gruppe", OptionValue::None)});
    const CommandGroup group = LoadGroup(ctx, a);
    const biorhythm::GroupHarmony harmony = biorhythm::ComputeGroupHarmony(group.members);
    // Each pair line holds the two trimmed short signs, one cell per cycle and then the pair's
    // mean, all tab-separated.
    for (const biorhythm::GroupPairHarmony& pair : harmony.pairs) {
        ctx.out << persons::TrimmedShortSign(*group.members[static_cast<std::size_t>(pair.first)])
                << '\t'
                << persons::TrimmedShortSign(*group.members[static_cast<std::size_t>(pair.second)]);
        for (double cycle : pair.cycles)
            ctx.out << '\t' << Trimmed(biorhythm::GroupCellText(cycle, ToolDecimalPoint));
        ctx.out << '\t' << Trimmed(biorhythm::GroupCellText(pair.mean, ToolDecimalPoint)) << '\n';
    }
    ctx.out << "Durchschnitt";
    // Curves are numbered from 1 to CurveCount for GroupAverageText, giving one average per curve
    // on the closing "Durchschnitt" line.
    for (int curve = 1; curve <= biorhythm::CurveCount; ++curve)
        ctx.out << '\t'
                << Trimmed(biorhythm::GroupAverageText(harmony.averages, curve, ToolDecimalPoint));
    ctx.out << '\n';
    return 0;
}

int PdfGruppenharmonie(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "ausgabe"});
    const std::string output = a.required("ausgabe");
    const CommandGroup group = LoadGroup(ctx, a);
    const core::Settings& settings = ctx.settings();
    const biorhythm::BioTextFolder folder =
        biorhythm::BioTextFolder::Of(ctx.files.programDir(), core::TextFormTag(settings));
    // The print questions are answered by DefaultAnswers, which is given ctx.err.
    DefaultAnswers answers(ctx.err);
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        // The questions are asked inside the print callback, on the job, with the number of group
        // members.
        const biorhythm::GroupHarmonyPrintChoices choices =
            biorhythm::AskGroupHarmonyPrintQuestions(job, static_cast<int>(group.members.size()),
                                                     answers);
        // The printout is made for the clock's current day.
        biorhythm::PrintGroupHarmony(job, group.members, ctx.clock.today(), choices, ctx.services,
                                     folder);
    });
    return ctx.exitCode();
}

} // namespace cli
