// The biorhythm commands: the values and bio day of one person on one day, and the rhythm
// harmony of two birth dates.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "biorhythm/BioCalculator.h"
#include "biorhythm/BioReport.h"
#include "biorhythm/PairHarmony.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "printing/PrintJob.h"

#include <algorithm>

namespace cli {
namespace {

double dateOption(Context& ctx, const Arguments& a, const std::string& name,
                  const std::string& what) {
    return DateOption(a, name, what, platform::datetime::dateOf(ctx.clock.now()).year);
}

// A person of whom only the birth moment matters; without a time of birth it is noon.
persons::TPerson personBornOn(double date, double timeOfDay = 0.5) {
    return persons::TPerson("", "",
                            platform::datetime::compose(platform::datetime::dayOf(date), timeOfDay),
                            "", persons::SexUnknown);
}

// One decimal with a point (the tool's form), rounded as the windows round harmonies.
std::string oneDecimal(double value) {
    return platform::DecimalText(value, 1, '.');
}

const char* const cycleKeys[biorhythm::CycleCount] = {"Koerper", "Seele", "Geist", "Intuitiv"};

} // namespace

int Bio(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"geburt", "zeit", "datum"});
    const double birthDate = dateOption(ctx, a, "geburt", "Geburtsdatum");
    const double time = BirthTimeOption(a);
    const double date = dateOption(ctx, a, "datum", "Datum");
    const persons::TPerson person = personBornOn(birthDate, time);

    const auto values = biorhythm::CurveValues(date, person);
    for (int curve = 1; curve <= biorhythm::CycleCount; ++curve)
        ctx.out << cycleKeys[curve - 1] << ": " << values[curve - 1] << '\n';
    ctx.out << "Durchschnitt: " << values[biorhythm::Durchschnitt - 1] << '\n';
    // The bio day is computed once, so that a date before the birth warns once.
    const int bioDay = biorhythm::BioDay(date, person, ctx.dialogs);
    const biorhythm::BioDayTexts texts = biorhythm::TextFilesOfBioDay(bioDay);
    ctx.out << "Biotag: " << bioDay << '\n';
    ctx.out << "Biotagtexte: " << texts.first << (texts.second.empty() ? "" : " ") << texts.second
            << '\n';
    ctx.out << "Bemerkung: " << biorhythm::BirthTimeOffsetText(person.BirthDateTime()) << '\n';
    return 0;
}

int Harmonie(Context& ctx, const std::vector<std::string>& args) {
    if (std::find(args.begin(), args.end(), "--gruppe") != args.end())
        return HarmonieGruppe(ctx, args);
    Arguments a(args, 1, 0, {"geburt-a", "geburt-b"});
    const persons::TPerson first = personBornOn(dateOption(ctx, a, "geburt-a", "Geburtsdatum"));
    const persons::TPerson second = personBornOn(dateOption(ctx, a, "geburt-b", "Geburtsdatum"));
    for (int curve = 1; curve <= biorhythm::CycleCount; ++curve)
        ctx.out << cycleKeys[curve - 1] << ": "
                << oneDecimal(biorhythm::CycleHarmony(curve, first, second)) << "% "
                << biorhythm::HarmonyTextFile(curve, first, second) << '\n';
    ctx.out << "Gesamt: " << oneDecimal(biorhythm::OverallHarmony(first, second)) << "%\n";
    return 0;
}

int PdfBiorhythmus(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "von", "bis", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    printing::TageRange range;
    range.months.from = MonthOption(a, "von");
    range.months.to = MonthOption(a, "bis");
    const std::string output = a.required("ausgabe");
    if (printing::IsBefore(range.months.to, range.months.from))
        throw UsageError("Der Monat --bis liegt vor dem Monat --von.");

    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    range.months = MonthsForPerson(range.months, person);

    // The printout follows the user's settings (margins, font, text form, title page)
    // from the settings file beside the program, or the defaults without one.
    const core::Settings& settings = ctx.settings();
    const biorhythm::BioTextFolder folder =
        biorhythm::BioTextFolder::Of(ctx.files.programDir(), core::TextFormTag(settings));
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        biorhythm::PrintBioChartReport(job, ctx.services, person, range, biorhythm::AllCurves,
                                       folder);
    });
    return ctx.exitCode();
}

} // namespace cli
