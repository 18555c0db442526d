#include "Arguments.h"

#include "platform/DateTime.h"

#include <algorithm>

namespace cli {

Arguments::Arguments(const std::vector<std::string>& args, std::size_t first,
                     std::size_t positional, const std::vector<std::string>& allowed) {
    std::size_t i = first;
    for (; i < args.size() && positional_.size() < positional; ++i) {
        if (args[i].rfind("--", 0) == 0)
            break;
        positional_.push_back(args[i]);
    }
    if (positional_.size() < positional)
        throw UsageError("Zu wenige Angaben. Aufruf: kalidora-cli --hilfe");
    for (; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name.rfind("--", 0) != 0)
            throw UsageError("Unerwartete Angabe: " + name);
        std::string key = name.substr(2);
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw UsageError("Unbekannte Option: " + name);
        if (i + 1 >= args.size())
            throw UsageError("Zur Option " + name + " fehlt der Wert.");
        if (options_.count(key))
            throw UsageError("Die Option " + name + " ist doppelt angegeben.");
        options_[key] = args[++i];
    }
}

std::optional<std::string> Arguments::option(const std::string& name) const {
    auto it = options_.find(name);
    if (it == options_.end())
        return std::nullopt;
    return it->second;
}

std::string Arguments::required(const std::string& name) const {
    auto value = option(name);
    if (!value)
        throw UsageError("Die Option --" + name + " fehlt.");
    return *value;
}

double DateOption(const Arguments& a, const std::string& name, const std::string& what,
                  int currentYear) {
    const std::string text = a.required(name);
    const auto date = datetime::parseDate(text, '.', currentYear);
    if (!date)
        throw UsageError("Ungültiges " + what + ": " + text + " (erwartet TT.MM.JJJJ)");
    return *date;
}

double BirthTimeOption(const Arguments& a) {
    const auto text = a.option("zeit");
    if (!text)
        return 0.5;
    const auto time = datetime::parseTime(*text, ':');
    if (!time)
        throw UsageError("Ungültige Geburtszeit: " + *text + " (erwartet hh:mm)");
    return *time;
}

} // namespace cli
