/*
 * Resolves the --db and --kurzzeichen options of the group commands into the people of a group. It
 * also answers printout questions without a user. LoadGroup opens the database read-only and
 * splits the comma list with SplitSigns. It looks up each short sign and returns the database
 * together with pointers to the people inside it. DefaultAnswers writes every box and question to
 * standard error and always picks the first button.
 */
#include "CommandGroup.h"

#include "PdfReports.h"
#include "persons/TGruppe.h"
#include "platform/Errors.h"

#include <algorithm>

namespace cli {
namespace {

// Splits at every comma and keeps empty pieces so the caller can reject them. Trace for "A,B":
// comma 1 gives "A" and start 2; the next find fails, so comma is 3 and "B" is added, and start 4
// ends the loop. "" gives {""}, "A,,B" gives {"A","","B"}, and "A," gives {"A",""}.
std::vector<std::string> SplitSigns(const std::string& list) {
    std::vector<std::string> signs;
    std::size_t start = 0;
    while (start <= list.size()) {
        // find returns npos when no comma follows; clamping it to size() makes the last piece run
        // to the end of the string and lets start pass size() to end the loop.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        signs.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return signs;
}

} // namespace

// Every failure is a thrown exception. The order of the members is the order of the list, which
// the group commands keep when they form pairs.
CommandGroup LoadGroup(Context& ctx, const Arguments& a) {
    const std::string dbPath = a.required("db");
    const std::vector<std::string> signs = SplitSigns(a.required("kurzzeichen"));
    CommandGroup group;
    group.database = std::make_unique<persons::TDatenbank>(ctx.services);
    group.database->SetFileName(dbPath);
    // Opened read-only: the group commands only read people and never save the database.
    group.database->Load(persons::Access::ReadOnly);
    for (const std::string& sign : signs) {
        // Catches the empty pieces SplitSigns keeps, such as a doubled or trailing comma.
        if (sign.empty())
            throw UsageError("Leeres Kurzzeichen in der Liste --kurzzeichen.");
        const persons::TPerson* person = &PersonBySign(*group.database, sign);
        // Duplicates are found by comparing the resolved pointers rather than the sign strings.
        // Any two signs that lead to the same person are rejected. For at most MaxMembers people,
        // the quadratic scan stays small.
        for (const persons::TPerson* member : group.members)
            if (member == person)
                throw UsageError("Das Kurzzeichen " + sign + " ist doppelt angegeben.");
        group.members.push_back(person);
    }
    // Checked after the whole list, so that an empty or unknown sign is reported before a group
    // that is too small. A single sign fails here.
    if (group.members.size() < 2)
        throw UsageError("Eine Gruppe braucht mindestens zwei Personen.");
    if (group.members.size() > static_cast<std::size_t>(persons::TGruppe::MaxMembers))
        throw UsageError("Eine Gruppe hat höchstens " +
                         std::to_string(persons::TGruppe::MaxMembers) + " Personen.");
    // Moving the unique_ptr leaves the database object where it is on the heap, so the member
    // pointers into it stay valid in the returned group.
    return group;
}

// Every kind of box, information included, goes to the error stream; the title is not printed.
void DefaultAnswers::show(platform::Box, const std::string& text, const std::string&) {
    err_ << platform::plainLineBreaks(text) << '\n';
}

// Returns index 0, the first button. The line names that button, or "OK" when the question offered
// none.
int DefaultAnswers::confirm(const std::string& text, const std::vector<std::string>& buttons,
                            const std::string&) {
    err_ << platform::plainLineBreaks(text) << '\n'
         << "-> " << (buttons.empty() ? std::string("OK") : buttons.front()) << " (Vorgabe)\n";
    return 0;
}

} // namespace cli
