// The numerology command: the eight main numbers of a name and a birth date.

#include "Arguments.h"
#include "Context.h"
#include "core/AppState.h"
#include "numerology/TNumerologie.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"

namespace cli {
namespace {

// A name as a person record holds it: at most 32 characters, which are all valued.
std::string nameOption(const Arguments& a, const std::string& option, const std::string& what) {
    std::string name = a.required(option);
    if (cp1252::length(name) > persons::TPerson::MaxNameLength)
        throw UsageError("Der " + what + " darf höchstens " +
                         std::to_string(persons::TPerson::MaxNameLength) + " Zeichen haben.");
    return name;
}

int methodOption(const Arguments& a) {
    const std::string text = a.option("methode").value_or("europaeisch");
    if (text == "europaeisch")
        return 1;
    if (text == "amerikanisch")
        return 0;
    throw UsageError("Unbekannte Berechnungsmethode: " + text +
                     " (erwartet europaeisch oder amerikanisch)");
}

int healthOption(const Arguments& a) {
    const std::string text = a.option("gesundheit").value_or("tag");
    if (text == "tag")
        return 1;
    if (text == "datum")
        return 0;
    throw UsageError("Unbekannte Berechnung der Gesundheitszahl: " + text +
                     " (erwartet tag oder datum)");
}

} // namespace

int Zahlen(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"vorname", "nachname", "geburt", "methode", "gesundheit"});
    const std::string first = nameOption(a, "vorname", "Vorname");
    const std::string last = nameOption(a, "nachname", "Nachname");
    const double birth =
        DateOption(a, "geburt", "Geburtsdatum", datetime::dateOf(ctx.clock.now()).year);

    core::AppState app(ctx.services);
    app.settings.general.lebenszahl = methodOption(a);
    app.settings.general.gesundheitszahl = healthOption(a);
    numerology::TNumerologie numbers(app.settings, app.services);
    numbers.SetPerson(persons::TPerson(first, last, birth, "", persons::SexUnknown));

    using numerology::MainNumber;
    const std::pair<const char*, MainNumber> lines[] = {
        {"Lebenszahl", MainNumber::Lebenszahl},
        {"Seelenzahl", MainNumber::Seelenzahl},
        {"Persoenlichkeitszahl", MainNumber::Persoenlichkeitszahl},
        {"Schicksalszahl", MainNumber::Schicksalszahl},
        {"Machtzahl", MainNumber::Machtzahl},
        {"Berufszahl", MainNumber::Berufszahl},
        {"FarbMusikzahl", MainNumber::FarbMusikzahl},
        {"Gesundheitszahl", MainNumber::Gesundheitszahl},
    };
    for (const auto& [label, kind] : lines)
        ctx.out << label << ": " << numbers.DisplayText(kind) << '\n';
    return 0;
}

} // namespace cli
