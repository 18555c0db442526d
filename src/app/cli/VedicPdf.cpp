// "pdf vedisch": the printed Vedic square of a person from a database for one of the seven
// number kinds, as the Vedic square window prints it when it opens (filled, forwards).

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "numerology/TVedisch.h"
#include "numerology/VedicReport.h"

namespace cli {

int PdfVedisch(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "zahl", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const int kind = WholeNumberOption(a, "zahl", numerology::TVedisch::FirstKind,
                                       numerology::TVedisch::LastKind);
    const std::string output = a.required("ausgabe");

    const core::Settings settings = ctx.settings();
    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    numerology::TVedisch vedic(settings);
    vedic.SetKind(kind);
    vedic.SetPerson(person.FullName(), person.BirthDateTime());
    vedic.SetForward(true);
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        numerology::PrintVedicSquare(job, vedic, person.FullName(), true, ctx.services.progress);
    });
    return ctx.exitCode();
}

} // namespace cli
