// The biorhythm commands: the values and bio day of one person on one day, and the rhythm
// harmony of two birth dates.

#include "Arguments.h"
#include "Context.h"
#include "biorhythm/BioCalculator.h"
#include "platform/DateTime.h"

#include <charconv>

namespace cli {
namespace {

double dateOption(Context& ctx, const Arguments& a, const std::string& name,
                  const std::string& what) {
    const std::string text = a.required(name);
    const int currentYear = datetime::dateOf(ctx.clock.now()).year;
    auto date = datetime::parseDate(text, '.', currentYear);
    if (!date)
        throw UsageError("Ungültiges " + what + ": " + text + " (erwartet TT.MM.JJJJ)");
    return *date;
}

// A person of whom only the birth moment matters; without a time of birth it is noon.
persons::TPerson personBornOn(double date, double timeOfDay = 0.5) {
    return persons::TPerson("", "", datetime::compose(datetime::dayOf(date), timeOfDay), "",
                            persons::SexUnknown);
}

// One decimal with a point, whatever the locale.
std::string oneDecimal(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

const char* const cycleKeys[biorhythm::CycleCount] = {"Koerper", "Seele", "Geist", "Intuitiv"};

} // namespace

int Bio(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"geburt", "zeit", "datum"});
    const double birthDate = dateOption(ctx, a, "geburt", "Geburtsdatum");
    double time = 0.5;
    if (auto timeText = a.option("zeit")) {
        auto parsed = datetime::parseTime(*timeText, ':');
        if (!parsed)
            throw UsageError("Ungültige Geburtszeit: " + *timeText + " (erwartet hh:mm)");
        time = *parsed;
    }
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

} // namespace cli
