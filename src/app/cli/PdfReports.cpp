#include "PdfReports.h"

#include "Arguments.h"
#include "PdfOutput.h"
#include "core/printing/PrintJob.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"

namespace cli {

persons::TPerson PersonWithShortSign(Context& ctx, const std::string& dbPath,
                                     const std::string& sign) {
    persons::TDatenbank db(ctx.services);
    db.SetFileName(dbPath);
    db.Load();
    const persons::TPerson* person = db.FindByShortSign(sign);
    if (!person)
        throw UsageError("Keine Person mit dem Kurzzeichen " + sign + " in " + dbPath);
    return *person;
}

void PrintReportToPdf(Context& ctx, const std::string& output, const core::Settings& settings,
                      const std::function<void(printing::PrintJob&)>& print) {
    const int pages = PrintToPdf(output, [&](platform::Canvas& canvas) {
        printing::PrintJob job(canvas, settings, ctx.services);
        print(job);
    });
    ctx.out << "Datei: " << output << '\n';
    ctx.out << "Seiten: " << pages << '\n';
}

} // namespace cli
