/*
 * Helpers shared by the pdf commands: they find a person by short sign in a database loaded
 * read-only, bound a month range by a person's birth, and run a print job onto a PDF file. A
 * command looks up its persons with PersonWithShortSign, adjusts its months with MonthsForPerson
 * where months matter, and finally calls PrintReportToPdf, which prints the file name and page
 * count.
 */
#include "PdfReports.h"

#include "Arguments.h"
#include "PdfOutput.h"
#include "persons/TDatenbank.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "printing/PrintJob.h"

namespace cli {

// Returns a reference into `db`, so `db` must outlive its use. Shorter signs pass, and "ab" is
// searched as "AB".
const persons::TPerson& PersonBySign(const persons::TDatenbank& db, const std::string& sign) {
    // The editor's rule: at most three characters, capitals (FindAllByShortSign); a short
    // sign twice in a file of another program is answered as not unique.
    const std::string wanted = platform::cp1252::upper(sign);
    if (platform::cp1252::length(wanted) > persons::TPerson::ShortSignLength)
        throw UsageError("Das Kurzzeichen " + sign + " hat mehr als " +
                         std::to_string(persons::TPerson::ShortSignLength) + " Zeichen.");
    if (wanted.find_first_not_of(' ') == std::string::npos)
        throw UsageError("Leeres Kurzzeichen.");
    const std::vector<const persons::TPerson*> found = db.FindAllByShortSign(wanted);
    if (found.empty())
        throw UsageError("Keine Person mit dem Kurzzeichen " + sign + " in " + db.FileName());
    if (found.size() > 1)
        throw UsageError("Das Kurzzeichen " + sign + " tragen " + std::to_string(found.size()) +
                         " Personen in " + db.FileName() + "; es ist nicht eindeutig.");
    return *found.front();
}

// Returns a copy because the database is local and is destroyed when the function returns.
persons::TPerson PersonWithShortSign(Context& ctx, const std::string& dbPath,
                                     const std::string& sign) {
    persons::TDatenbank db(ctx.services);
    db.SetFileName(dbPath);
    db.Load(persons::Access::ReadOnly);
    return PersonBySign(db, sign);
}

printing::MonthPair MonthsForPerson(printing::MonthPair months, const persons::TPerson& person) {
    const platform::datetime::Date birth = platform::datetime::dateOf(person.BirthDateTime());
    // Either bound more than 200 years after the birth year throws: for a birth in 1950, 2151
    // fails and 2150 passes.
    if (months.from.year > birth.year + 200 || months.to.year > birth.year + 200)
        throw UsageError("Die Monate reichen höchstens bis 200 Jahre nach der Geburt.");
    return printing::OrderMonths(months, printing::Edited::From,
                                 printing::MonthYear{birth.month, birth.year});
}

void PrintReportToPdf(Context& ctx, const std::string& output, const core::Settings& settings,
                      const std::function<void(printing::PrintJob&)>& print) {
    const int pages = PrintToPdf(ctx.files, output, [&](platform::Canvas& canvas) {
        // The PrintJob exists only while the PDF canvas is being drawn.
        printing::PrintJob job(canvas, settings, ctx.services);
        print(job);
    });
    // These lines are reached only when PrintToPdf returns instead of throwing.
    ctx.out << "Datei: " << output << '\n';
    ctx.out << "Seiten: " << pages << '\n';
}

} // namespace cli
