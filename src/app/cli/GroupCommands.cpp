// "gruppe" and "pdf gruppenanalyse": a group of persons of a database, chosen by short
// signs, rated pair by pair as the group analysis window rates it, and printed as the
// window prints it.

#include "Arguments.h"
#include "Context.h"
#include "PdfReports.h"
#include "numerology/GroupRating.h"
#include "numerology/GroupReport.h"
#include "persons/TDatenbank.h"
#include "persons/TGruppe.h"
#include "platform/Errors.h"

#include <memory>

namespace cli {
namespace {

// The members of a group in the order given, looked up in their database (which the group
// keeps open, since the members live in it).
struct CommandGroup {
    std::unique_ptr<persons::TDatenbank> database;
    std::vector<const persons::TPerson*> members;
};

std::vector<std::string> SplitSigns(const std::string& list) {
    std::vector<std::string> signs;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        signs.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return signs;
}

CommandGroup LoadGroup(Context& ctx, const Arguments& a) {
    const std::string dbPath = a.required("db");
    const std::vector<std::string> signs = SplitSigns(a.required("kurzzeichen"));
    CommandGroup group;
    group.database = std::make_unique<persons::TDatenbank>(ctx.services);
    group.database->SetFileName(dbPath);
    group.database->Load();
    for (const std::string& sign : signs) {
        if (sign.empty())
            throw UsageError("Leeres Kurzzeichen in der Liste --kurzzeichen.");
        const persons::TPerson* person = group.database->FindByShortSign(sign);
        if (!person)
            throw UsageError("Keine Person mit dem Kurzzeichen " + sign + " in " + dbPath);
        for (const persons::TPerson* member : group.members)
            if (member == person)
                throw UsageError("Das Kurzzeichen " + sign + " ist doppelt angegeben.");
        group.members.push_back(person);
    }
    if (group.members.size() < 2)
        throw UsageError("Eine Gruppe braucht mindestens zwei Personen.");
    if (group.members.size() > static_cast<std::size_t>(persons::TGruppe::MaxMembers))
        throw UsageError("Eine Gruppe hat höchstens " +
                         std::to_string(persons::TGruppe::MaxMembers) + " Personen.");
    return group;
}

// The number kind of --zahl, 1 (the Lebenszahl) without it.
int KindOption(const Arguments& a) {
    return a.has("zahl") ? WholeNumberOption(a, "zahl", 1, 7) : 1;
}

std::string SignOf(const persons::TPerson& person) {
    std::string sign = person.ShortSign();
    while (!sign.empty() && sign.back() == ' ')
        sign.pop_back();
    return sign;
}

// "Geschaeftlich: 75,0% gut" as the window's fields show it; a dash without a rated pair.
std::string AverageLine(const char* name, const std::optional<double>& average) {
    std::string value = numerology::AverageFieldText(average);
    value.erase(0, value.find_first_not_of(' '));
    return std::string(name) + ": " + value +
           (average ? " " + numerology::RatingOf(*average) : std::string());
}

// The questions of a printout take their first answer ("Ja"), and say so on standard error.
class DefaultAnswers : public platform::Dialogs {
public:
    explicit DefaultAnswers(std::ostream& err) : err_(err) {}
    void show(platform::Box, const std::string& text, const std::string&) override {
        err_ << platform::plainLineBreaks(text) << '\n';
    }
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string&) override {
        err_ << platform::plainLineBreaks(text) << '\n'
             << "-> " << (buttons.empty() ? std::string("OK") : buttons.front()) << " (Vorgabe)\n";
        return 0;
    }

private:
    std::ostream& err_;
};

} // namespace

int Gruppe(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 0, {"db", "kurzzeichen", "zahl", "methode"});
    const int kind = KindOption(a);
    const auto method = static_cast<numerology::Method>(MethodOption(a));
    const CommandGroup group = LoadGroup(ctx, a);
    const numerology::GroupRating rating = numerology::RateGroup(group.members, kind, method);
    for (const numerology::GroupPair& pair : rating.pairs)
        ctx.out << SignOf(*group.members[static_cast<std::size_t>(pair.first)]) << '\t'
                << SignOf(*group.members[static_cast<std::size_t>(pair.second)]) << '\t'
                << pair.businessText << '\t' << pair.privatText << '\t' << pair.bothText << '\n';
    ctx.out << AverageLine("Geschaeftlich", rating.business) << '\n'
            << AverageLine("Privat", rating.privat) << '\n'
            << AverageLine("Beide", rating.both) << '\n';
    return 0;
}

int PdfGruppenanalyse(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 2, 0,
                {"db", "kurzzeichen", "zahl", "ausgabe",
                 OptionSpec("partnervergleich", OptionValue::None)});
    const int kind = KindOption(a);
    const std::string output = a.required("ausgabe");
    const CommandGroup group = LoadGroup(ctx, a);
    core::Settings settings = ctx.settings();
    settings.numerologie.partnervergleich = a.has("partnervergleich");
    const auto method = numerology::CalculationMethod(settings.general);
    DefaultAnswers answers(ctx.err);
    PrintReportToPdf(ctx, output, settings, [&](printing::PrintJob& job) {
        const numerology::GroupPrintChoices choices = numerology::AskGroupPrintQuestions(
            job, static_cast<int>(group.members.size()), answers);
        numerology::PrintGroupAnalysis(job, group.members, kind, method, choices, ctx.services);
    });
    return 0;
}

} // namespace cli
