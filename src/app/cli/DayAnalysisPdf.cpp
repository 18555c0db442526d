// "pdf tagesanalyse": the printed day analysis of a person from a database, month
// calendars of day numbers with the texts of the nine day numbers, with the pages the day
// analysis window prints.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "core/Settings.h"
#include "numerology/DayAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "texts/TNumTexts.h"

namespace cli {

int PdfTagesanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0, {"db", "kurzzeichen", "ausgabe", "monate"});
    const std::string dbPath = a.required("db");
    const std::string sign = a.required("kurzzeichen");
    const std::string output = a.required("ausgabe");
    // Without --monate the month a newly opened window shows: the current one.
    const platform::datetime::Date today = platform::datetime::dateOf(ctx.clock.now());
    printing::MonthPair months{{today.month, today.year}, {today.month, today.year}};
    if (a.has("monate"))
        months = MonthRangeOption(a, "monate");

    const persons::TPerson person = PersonWithShortSign(ctx, dbPath, sign);
    months = MonthsForPerson(months, person);

    // The settings file beside the program, or the defaults without one.
    const core::Settings settings = ctx.settings();
    numerology::TNumerologie numerology(settings, ctx.services);
    numerology.SetPerson(person);
    texts::TNumTexts texts(ctx.files, ctx.dialogs, settings.general.textschluessel);
    numerology::RegisterDayTexts(texts, numerology::TextPlaceOf(settings, ctx.files));
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        numerology::PrintDayAnalysis(job, numerology, texts, months, ctx.services);
    });
    return ctx.exitCode();
}

} // namespace cli
