// "pdf rhythmenharmonie": the printed rhythm harmony of a person and a partner from a
// database over a range of months, as the partner harmony window prints it.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "biorhythm/PartnerHarmonyReport.h"
#include "platform/DateTime.h"

namespace cli {

int PdfRhythmenharmonie(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "partner", "von", "bis", "ausgabe"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string partnerSign = a.required("partner");
    printing::TageRange range;
    range.months.from = MonthOption(a, "von");
    range.months.to = MonthOption(a, "bis");
    const std::string output = a.required("ausgabe");
    if (printing::IsBefore(range.months.to, range.months.from))
        throw UsageError("Der Monat --bis liegt vor dem Monat --von.");

    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    const persons::TPerson partner = PersonWithShortSign(ctx, dbPath, partnerSign);
    // The months start no earlier than the birth month of the one born later.
    const persons::TPerson& later = platform::datetime::dayOf(partner.BirthDateTime()) >
                                            platform::datetime::dayOf(person.BirthDateTime())
                                        ? partner
                                        : person;
    range.months = MonthsForPerson(range.months, later);

    const core::Settings& settings = ctx.settings();
    const biorhythm::BioTextFolder folder =
        biorhythm::BioTextFolder::Of(ctx.files.programDir(), core::TextFormTag(settings));
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        biorhythm::PrintPartnerHarmonyReport(job, ctx.services, person, partner, range, folder);
    });
    return ctx.exitCode();
}

} // namespace cli
