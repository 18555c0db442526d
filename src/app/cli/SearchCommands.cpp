// The biorhythm evaluations without a window: the days of a period that meet the condition
// of a search as tab-separated rows, and their printout as a PDF file. Both run the same
// search as the evaluation window.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "biorhythm/BioSearch.h"
#include "biorhythm/BioSearchReport.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <charconv>
#include <sstream>

namespace cli {
namespace {

const char* const RangesFormat = "K:von:bis,S:von:bis,G:von:bis,I:von:bis,D:von:bis";

// The curve of a letter of the option --werte: K, S, G, I, or D for the average; 0 for another.
int CurveOfLetter(const std::string& letter) {
    static const char* const letters[biorhythm::CurveCount] = {"K", "S", "G", "I", "D"};
    for (int curve = 1; curve <= biorhythm::CurveCount; ++curve)
        if (letter == letters[curve - 1])
            return curve;
    return 0;
}

std::optional<int> Percent(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < biorhythm::MinRangeValue ||
        value > biorhythm::MaxRangeValue)
        return std::nullopt;
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// The ranges of the option --werte: the curves named are used with their bounds, the
// others not.
biorhythm::ValueFilter RangesOption(const std::string& text) {
    auto refuse = [&](const std::string& why) {
        return UsageError("Ungültige Angabe --werte " + text + ": " + why + " (erwartet " +
                          RangesFormat + ", eine beliebige Auswahl davon, Werte von -100 " +
                          "bis 100, D für den Durchschnitt)");
    };
    biorhythm::ValueFilter filter{};
    for (biorhythm::ValueRange& range : filter)
        range.used = false;
    if (text.empty())
        throw refuse("keine Kurve angegeben");
    for (const std::string& item : Split(text, ',')) {
        const std::vector<std::string> fields = Split(item, ':');
        if (fields.size() != 3)
            throw refuse("\"" + item + "\" ist nicht Kurve:von:bis");
        const int curve = CurveOfLetter(fields[0]);
        if (curve == 0)
            throw refuse("unbekannte Kurve \"" + fields[0] + "\"");
        biorhythm::ValueRange& range = filter[curve - 1];
        if (range.used)
            throw refuse("die Kurve " + fields[0] + " ist doppelt angegeben");
        const std::optional<int> lower = Percent(fields[1]);
        const std::optional<int> upper = Percent(fields[2]);
        if (!lower || !upper)
            throw refuse("\"" + item + "\" hat keine ganzen Zahlen von -100 bis 100");
        if (*upper < *lower)
            throw refuse("in \"" + item + "\" liegt bis unter von");
        range = {true, static_cast<std::int16_t>(*lower), static_cast<std::int16_t>(*upper)};
    }
    return filter;
}

biorhythm::CriticalCount CriticalOption(const std::string& text) {
    for (std::size_t i = 0; i < biorhythm::CriticalCountNames.size(); ++i)
        if (text == biorhythm::CriticalCountNames[i])
            return static_cast<biorhythm::CriticalCount>(i);
    throw UsageError("Ungültige Angabe --kritisch " + text +
                     " (erwartet alle, einfach, zweifach oder dreifach)");
}

// The options every evaluation command takes besides its own.
const std::vector<OptionSpec> SearchOptions = {"von", "bis", "kritisch", "werte"};

// The search of the options --von, --bis and --kritisch or --werte for `person`, with the
// period kept as the window keeps it.
biorhythm::SearchParameters SearchOf(const Arguments& a, const persons::TPerson& person) {
    printing::MonthPair months{MonthOption(a, "von"), MonthOption(a, "bis")};
    if (printing::IsBefore(months.to, months.from))
        throw UsageError("Der Monat --bis liegt vor dem Monat --von.");
    const bool critical = a.has("kritisch");
    if (critical == a.has("werte"))
        throw UsageError("Geben Sie genau eine der Optionen --kritisch und --werte an.");
    biorhythm::SearchParameters parameters;
    parameters.period =
        biorhythm::SearchPeriod(MonthsForPerson(months, person), biorhythm::BirthMonthOf(person));
    if (critical) {
        parameters.mode = biorhythm::SearchMode::Critical;
        parameters.critical = CriticalOption(a.required("kritisch"));
    } else {
        parameters.mode = biorhythm::SearchMode::Specific;
        parameters.filter = RangesOption(a.required("werte"));
    }
    return parameters;
}

std::vector<OptionSpec> With(std::vector<OptionSpec> options) {
    options.insert(options.end(), SearchOptions.begin(), SearchOptions.end());
    return options;
}

} // namespace

int Suche(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 1, 0, With({"geburt"}));
    const double birth =
        DateOption(a, "geburt", "Geburtsdatum", platform::datetime::dateOf(ctx.clock.now()).year);
    // Only the birth day matters; the time of birth changes no value.
    const persons::TPerson person(
        "", "", platform::datetime::compose(platform::datetime::dayOf(birth), 0.5), "",
        persons::SexUnknown);
    const biorhythm::SearchParameters parameters = SearchOf(a, person);

    const biorhythm::SearchResult result = biorhythm::Search(person, parameters, ctx.dialogs);
    for (const biorhythm::SearchRow& row : result.rows) {
        ctx.out << platform::datetime::formatDate(row.day, '.');
        for (std::int16_t value : row.values)
            ctx.out << '\t' << value;
        ctx.out << '\n';
    }
    return 0;
}

int PdfAuswertung(Context& ctx, const std::vector<std::string>& args) {
    const Arguments a(args, 2, 0, With({"db", "kurzzeichen", "ausgabe"}));
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    const biorhythm::SearchParameters parameters = SearchOf(a, person);

    const biorhythm::SearchResult result = biorhythm::Search(person, parameters, ctx.dialogs);
    PrintReportToPdf(ctx, output, ctx.settings(), [&](printing::PrintJob& job) {
        biorhythm::PrintSearchReport(job, ctx.progress, person, result);
    });
    return ctx.exitCode();
}

} // namespace cli
