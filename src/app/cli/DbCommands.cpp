// The commands of the person database: list, add, import and sort.

#include "Arguments.h"
#include "Context.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"

#include <map>
#include <memory>

namespace cli {
namespace {

// Opens the database `path`, or starts a new one with that name when `createIfMissing`.
// A command that changes it holds its write lock; when another program has it open for
// writing, the command ends and says that nothing was saved.
std::unique_ptr<persons::TDatenbank> openDatabase(Context& ctx, const std::string& path,
                                                  persons::Access access, bool createIfMissing) {
    // The file name is set before loading because Load and LoadOrStartNew both read from the name
    // held by the database object.
    auto db = std::make_unique<persons::TDatenbank>(ctx.services);
    db->SetFileName(path);
    try {
        if (createIfMissing)
            db->LoadOrStartNew();
        else
            db->Load(access);
    } catch (const persons::EDatabaseInUse& e) {
        // Only EDatabaseInUse is caught; it is rethrown as the same type with a line saying
        // nothing was saved, and any other load error passes through unchanged.
        throw persons::EDatabaseInUse(std::string(e.what()) + "\nEs wurde nichts gespeichert.");
    }
    return db;
}

// Any stored value other than SexMale or SexFemale prints as a dash.
const char* sexText(std::uint8_t sex) {
    switch (sex) {
    case persons::SexMale:
        return "m";
    case persons::SexFemale:
        return "w";
    default:
        return "-";
    }
}

// The checks run in order: empty, then length in cp1252 characters against MaxNameLength, then
// NameFault. The first one that fails throws UsageError with `what` in the message, and the value
// is returned unchanged.
std::string checkedName(const std::string& value, const std::string& what) {
    if (value.empty())
        throw UsageError("Der " + what + " darf nicht leer sein.");
    if (platform::cp1252::length(value) > persons::TPerson::MaxNameLength)
        throw UsageError("Der " + what + " darf höchstens " +
                         std::to_string(persons::TPerson::MaxNameLength) + " Zeichen haben.");
    const std::string fault = persons::NameFault(value, "Der " + what);
    if (!fault.empty())
        throw UsageError(fault);
    return value;
}

} // namespace

// Prints one tab-separated line per person in stored order. The database is opened read-only, and
// a missing file is not created.
int DbList(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 1, {});
    auto db = openDatabase(ctx, a.positional(0), persons::Access::ReadOnly, false);
    for (int i = 0; i < db->Count(); ++i) {
        const persons::TPerson& p = db->Person(i);
        ctx.out << p.FirstName() << '\t' << p.LastName() << '\t'
                << platform::datetime::formatDateTimeRounded(p.BirthDateTime()) << '\t'
                << p.ShortSign() << '\t' << sexText(p.Sex()) << '\n';
    }
    return 0;
}

int DbAdd(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 1, {"vorname", "nachname", "geburt", "zeit", "kurzzeichen", "geschlecht"});
    const std::string first = checkedName(a.required("vorname"), "Vorname");
    const std::string last = checkedName(a.required("nachname"), "Nachname");
    // The current year of ctx.clock goes to DateOption for reading --geburt.
    const double date =
        DateOption(a, "geburt", "Geburtsdatum", platform::datetime::dateOf(ctx.clock.now()).year);
    const double time = BirthTimeOption(a);
    const std::string sexText = a.required("geschlecht");
    // Only lower-case m or w is accepted; unlike the short sign, this text is not upper-cased.
    if (sexText != "m" && sexText != "w")
        throw UsageError("Das Geschlecht muss m oder w sein, nicht " + sexText + ".");
    std::optional<std::string> sign = a.option("kurzzeichen");
    if (sign) {
        // The editor's rule: three characters, in capitals, not all blank.
        *sign = platform::cp1252::upper(*sign);
        if (platform::cp1252::length(*sign) != persons::TPerson::ShortSignLength)
            throw UsageError("Das Kurzzeichen muss genau 3 Zeichen haben.");
        if (sign->find_first_not_of(' ') == std::string::npos)
            throw UsageError("Das Kurzzeichen darf nicht leer sein.");
        const std::string fault = persons::NameFault(*sign, "Das Kurzzeichen");
        if (!fault.empty())
            throw UsageError(fault);
    }

    // The database is opened only after every option has passed, so a usage error never creates a
    // file or takes the write lock.
    auto db = openDatabase(ctx, a.positional(0), persons::Access::Write, true);
    // Three blanks fill the short sign at first; it is replaced below by the given sign or by one
    // the database makes from the names.
    persons::TPerson person(first, last,
                            platform::datetime::compose(platform::datetime::dayOf(date), time),
                            "   ", sexText == "m" ? persons::SexMale : persons::SexFemale);
    person.SetShortSign(sign ? *sign : db->MakeShortSign(first, last));
    db->AddPerson(person);
    db->Save();
    // Prints the sign that was actually stored, whether it was given or made.
    ctx.out << "Kurzzeichen: " << person.ShortSign() << '\n';
    return 0;
}

int DbImport(Context& ctx, const std::vector<std::string>& args) {
    // Positional 0 is the file to import and positional 1 the database, which is created when
    // missing.
    Arguments a(args, 2, 2, {});
    auto db = openDatabase(ctx, a.positional(1), persons::Access::Write, true);
    try {
        db->Import(a.positional(0));
    } catch (const persons::EDatenbankError&) {
        // An import that stopped keeps the persons of the lines before, as the desktop
        // program does; its message says so.
        if (db->IsModified())
            db->Save();
        // The original exception is rethrown after any partial import has been saved.
        throw;
    }
    db->Save();
    return 0;
}

int DbSort(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 2, {});
    static const std::map<std::string, persons::SortKey> keys = {
        {"nachname", persons::SortKey::LastName},
        {"vorname", persons::SortKey::FirstName},
        {"geburtsdatum", persons::SortKey::BirthDate},
        {"kurzzeichen", persons::SortKey::ShortSign}};
    auto key = keys.find(a.positional(1));
    // An unknown key is rejected before the database is opened or locked.
    if (key == keys.end())
        throw UsageError("Unbekannter Sortierschlüssel: " + a.positional(1) +
                         " (nachname, vorname, geburtsdatum oder kurzzeichen)");
    // Sorting does not create a missing database.
    auto db = openDatabase(ctx, a.positional(0), persons::Access::Write, false);
    db->Sort(key->second);
    db->Save();
    return 0;
}

} // namespace cli
