// "pdf buchstabenanalyse": the printed letter analysis of a person from a database, with
// the pages the letter analysis window prints.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/AppState.h"
#include "numerology/LetterAnalysisReport.h"
#include "numerology/TNumerologie.h"

namespace cli {

int PdfBuchstabenanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");

    core::AppState app(ctx.services);
    app.settings = ctx.settings();
    numerology::TNumerologie numerology(app.settings, app.services);
    numerology.SetPerson(PersonWithShortSign(ctx, dbPath, sign));
    PrintReportToPdf(ctx, output, app.settings, [&](printing::PrintJob& job) {
        numerology::PrintLetterAnalysis(job, numerology, ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
