#include "PdfReports.h"

#include "Arguments.h"
#include "PdfOutput.h"
#include "core/printing/PrintJob.h"
#include "persons/TDatenbank.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"

namespace cli {

persons::TPerson PersonWithShortSign(Context& ctx, const std::string& dbPath,
                                     const std::string& sign) {
    persons::TDatenbank db(ctx.services);
    db.SetFileName(dbPath);
    db.Load(persons::Access::ReadOnly);
    const persons::TPerson* person = db.FindByShortSign(sign);
    if (!person)
        throw UsageError("Keine Person mit dem Kurzzeichen " + sign + " in " + dbPath);
    return *person;
}

printing::MonthPair MonthsForPerson(printing::MonthPair months, const persons::TPerson& person) {
    const platform::datetime::Date birth = platform::datetime::dateOf(person.BirthDateTime());
    if (months.from.year > birth.year + 200 || months.to.year > birth.year + 200)
        throw UsageError("Die Monate reichen höchstens bis 200 Jahre nach der Geburt.");
    return printing::OrderMonths(months, printing::Edited::From,
                                 printing::MonthYear{birth.month, birth.year});
}

void PrintReportToPdf(Context& ctx, const std::string& output, const core::Settings& settings,
                      const std::function<void(printing::PrintJob&)>& print) {
    const int pages = PrintToPdf(ctx.files, output, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, settings, ctx.services);
        print(job);
    });
    ctx.out << "Datei: " << output << '\n';
    ctx.out << "Seiten: " << pages << '\n';
}

} // namespace cli
