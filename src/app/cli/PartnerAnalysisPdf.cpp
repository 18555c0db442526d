// "pdf partneranalyse": the printed partner analysis of a person and a partner from a
// database, with the pages the partner analysis window prints as it opens (the Lebenszahl
// ticked).

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/AppState.h"
#include "numerology/PartnerReport.h"
#include "numerology/TNumerologie.h"

#include <array>

namespace cli {

int PdfPartneranalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "partner", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string partnerSign = a.required("partner");
    const std::string output = a.required("ausgabe");

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    const persons::TPerson partner = PersonWithShortSign(ctx, dbPath, partnerSign);
    std::array<bool, numerology::MainNumberCount> ticked{};
    ticked[numerology::IndexOf(numerology::MainNumber::Lebenszahl)] = true;
    numerology::TNumerologie personNumbers(app.settings, app.services);
    personNumbers.SetPerson(person);
    personNumbers.SetPartner(partner);
    personNumbers.SetSectionSwitches(ticked);
    numerology::TNumerologie partnerNumbers(app.settings, app.services);
    partnerNumbers.SetPerson(partner);
    partnerNumbers.SetSectionSwitches(ticked);

    // The print dialog's one question, answered as the dialog presets it.
    const printing::PartneranalyseRange range;
    ctx.err << "Hinweis: ohne Hauptanalysetexte gedruckt (\"mit Hauptanalysetexten\" ist im "
               "Druckdialog nicht vorgewählt)\n";
    PrintReportToPdf(ctx, output, app.settings, [&](printing::PrintJob& job) {
        numerology::PrintPartnerAnalysis(job, personNumbers, partnerNumbers, range.withMainTexts,
                                         ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
