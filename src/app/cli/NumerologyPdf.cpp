// "pdf hauptanalyse": the printed main analysis of a person from a database, with the
// pages the main analysis window prints.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/AppState.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"

#include <array>
#include <string_view>

namespace cli {
namespace {

// The names of --zahlen, in the order of the window's tick boxes.
constexpr std::array<const char*, numerology::MainNumberCount> NumberNames{
    "lebenszahl", "seelenzahl", "persoenlichkeitszahl", "schicksalszahl",
    "machtzahl",  "berufszahl", "farbmusikzahl",        "gesundheitszahl"};

std::string allNumberNames() {
    std::string names;
    for (const char* name : NumberNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// The ticked numbers: those named in --zahlen (comma-separated), or the window's ticks
// when it opens (the Lebenszahl alone); the settings file keeps no ticks.
std::array<bool, numerology::MainNumberCount> tickedNumbers(const Arguments& a) {
    std::array<bool, numerology::MainNumberCount> ticked{};
    const std::optional<std::string> list = a.option("zahlen");
    if (!list) {
        ticked[numerology::IndexOf(numerology::MainNumber::Lebenszahl)] = true;
        return ticked;
    }
    std::string_view rest = *list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        std::size_t i = 0;
        while (i < NumberNames.size() && name != NumberNames[i])
            ++i;
        if (i == NumberNames.size())
            throw UsageError("Unbekannte Zahl in --zahlen: \"" + std::string(name) +
                             "\" (erlaubt: " + allNumberNames() + ")");
        ticked[i] = true;
        if (comma == std::string_view::npos)
            return ticked;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

int PdfHauptanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "ausgabe", "zahlen"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    const std::array<bool, numerology::MainNumberCount> ticked = tickedNumbers(a);

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    numerology::TNumerologie numerology(app.settings, app.services);
    numerology.SetPerson(PersonWithShortSign(ctx, dbPath, sign));
    numerology.SetSectionSwitches(ticked);
    numerology::TVedisch vedic(app.settings);
    numerology::SetMainAnalysisSquare(vedic, numerology,
                                      app.settings.einstellungen.vedisch_vorwaerts);
    PrintReportToPdf(ctx, output, app.settings, [&](printing::PrintJob& job) {
        numerology::PrintMainAnalysis(job, numerology, vedic, ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
