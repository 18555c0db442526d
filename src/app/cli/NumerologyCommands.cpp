// The numerology command: the eight main numbers of a name and a birth date, and on
// request the personal year and months, the day number, the partner pair, the letter
// counts and the text modules of the main analysis.

#include "Arguments.h"
#include "Context.h"
#include "TextPaths.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "numerology/PersonNumbers.h"
#include "platform/DateTime.h"
#include "texts/TNumTexts.h"

#include <cstdint>

namespace cli {
namespace {

core::HealthNumberBasis healthOption(const Arguments& a) {
    // Without --gesundheit the basis is "tag"; any text other than tag or datum throws.
    const std::string text = a.option("gesundheit").value_or("tag");
    if (text == "tag")
        return core::HealthNumberBasis::DayOnly;
    if (text == "datum")
        return core::HealthNumberBasis::WholeDate;
    throw UsageError("Unbekannte Berechnung der Gesundheitszahl: " + text +
                     " (erwartet tag oder datum)");
}

// A year "JJJJ".
int yearOption(const std::string& text) {
    // Exactly four digits are needed, and the first may not be 0. "2024" gives 2024, while "0999",
    // "24" and "+2024" are rejected, so stoi cannot overflow.
    const bool fourDigits =
        text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!fourDigits || text[0] == '0')
        throw UsageError("Ungültiges Jahr: " + text + " (erwartet JJJJ)");
    return std::stoi(text);
}

} // namespace

int Zahlen(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0,
                {"vorname", "nachname", "geburt", "methode", "gesundheit", "jahr", "tag",
                 "partner-geburt", OptionSpec("buchstaben", OptionValue::None),
                 OptionSpec("texte", OptionValue::Optional)});
    // Every date option below gets this year from ctx.clock.
    const int currentYear = platform::datetime::dateOf(ctx.clock.now()).year;
    const std::string first = NameOption(a, "vorname", "Vorname");
    const std::string last = NameOption(a, "nachname", "Nachname");
    const double birth = DateOption(a, "geburt", "Geburtsdatum", currentYear);
    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    // The method and health basis are written into the general settings before MainNumbersOf,
    // PersonalYearOf and PartnerDigitsOf read them, so these assignments must stay ahead of those
    // calls.
    app.settings.general.lebenszahl = MethodOption(a);
    app.settings.general.gesundheitszahl = healthOption(a);
    // Every option is checked before anything is printed.
    const auto year = a.option("jahr");
    // The year is 0 without --jahr; it is used only inside the `if (year)` branch.
    const int analysedYear = year ? yearOption(*year) : 0;
    const bool withDay = a.has("tag");
    const double day = withDay ? DateOption(a, "tag", "Datum", currentYear) : 0;
    const bool withPartner = a.has("partner-geburt");
    const double partnerBirth =
        withPartner ? DateOption(a, "partner-geburt", "Geburtsdatum des Partners", currentYear) : 0;
    const auto textForm = a.option("texte");
    // --texte may be given without a value; FormalTextsOption turns it into the text form used
    // when the texts are registered.
    if (textForm)
        app.settings.einstellungen.textform = FormalTextsOption(*textForm, app.settings);

    // Only the names and the birth date enter the numbers; the short sign is empty and the sex is
    // unknown.
    const persons::TPerson person(first, last, birth, "", persons::SexUnknown);
    const core::GeneralSettings& general = app.settings.general;
    const numerology::MainNumbers numbers = numerology::MainNumbersOf(person, general);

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
        ctx.out << label << ": " << numerology::DisplayText(numbers, kind) << '\n';

    if (year) {
        const numerology::NumberPair personalYear =
            numerology::PersonalYearOf(person, analysedYear, general);
        ctx.out << "PersoenlichesJahr: " << numerology::PersonalValueText(personalYear) << '\n';
        // The personal month for each month 1 to 12 is derived from the personal year and the
        // person's birth month, joined with blanks.
        const int months[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        ctx.out << "PersoenlicheMonate: " << JoinedWithBlanks(months, [&](int month) {
            return numerology::PersonalValueText(
                numerology::PersonalMonthOf(personalYear, person.Month(), month));
        }) << '\n';
    }
    if (withDay) {
        // Only the day of the month from --tag is used. For example, a date on the 17th gives 17
        // with DayBase; its month and year do not count.
        const int dayOfMonth = platform::datetime::dateOf(day).day;
        ctx.out << "Tageszahl: "
                << numerology::DayNumberOf(numerology::DayBase(numbers), dayOfMonth) << '\n';
    }
    if (withPartner) {
        // The partner carries only a birth date, with empty names.
        const persons::TPerson partner("", "", partnerBirth, "", persons::SexUnknown);
        const numerology::PartnerDigits pair =
            numerology::PartnerDigitsOf(person, partner, general);
        ctx.out << "Partnerpaar: " << pair.person << '_' << pair.partner << '\n';
    }
    if (a.has("buchstaben")) {
        const numerology::NameLetters letters = numerology::NameLettersOf(person);
        // The letter counts are joined with blanks; a first vowel of 0 prints as a dash.
        ctx.out << "Buchstaben: " << JoinedWithBlanks(letters.counts, [](std::uint8_t count) {
            return std::to_string(count);
        }) << '\n';
        ctx.out << "ErsterVokal: "
                << (letters.firstVowel ? std::string(1, letters.firstVowel) : "-") << '\n';
    }
    if (textForm) {
        // The texts of the eight numbers, registered as the main analysis registers them.
        texts::TNumTexts texts(app.services.files, app.services.dialogs,
                               app.settings.general.textschluessel);
        // Texts are registered only with --texte, and only the keys from LebenszahlLegend to
        // Gesundheitszahl are printed as paths.
        numerology::RegisterMainNumberTexts(
            texts, numerology::TextPlaceOf(app.settings, app.services.files), numbers);
        PrintTextPaths(ctx, texts, numerology::keys::LebenszahlLegend,
                       numerology::keys::Gesundheitszahl);
    }
    return 0;
}

} // namespace cli
