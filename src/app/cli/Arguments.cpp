#include "Arguments.h"

#include "platform/DateTime.h"

#include <algorithm>

namespace cli {

namespace {

bool isOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

} // namespace

Arguments::Arguments(const std::vector<std::string>& args, std::size_t first,
                     std::size_t positional, const std::vector<OptionSpec>& allowed,
                     std::size_t morePositional) {
    std::size_t i = first;
    for (; i < args.size() && positional_.size() < positional + morePositional; ++i) {
        if (isOption(args[i]))
            break;
        positional_.push_back(args[i]);
    }
    if (positional_.size() < positional)
        throw UsageError("Zu wenige Angaben. Aufruf: kalidora-cli --hilfe");
    for (; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (!isOption(name))
            throw UsageError("Unerwartete Angabe: " + name);
        std::string key = name.substr(2);
        const auto known = std::find_if(allowed.begin(), allowed.end(),
                                        [&](const OptionSpec& o) { return o.name == key; });
        if (known == allowed.end())
            throw UsageError("Unbekannte Option: " + name);
        if (options_.count(key))
            throw UsageError("Die Option " + name + " ist doppelt angegeben.");
        std::string value;
        switch (known->value) {
        case OptionValue::Required:
            if (i + 1 >= args.size())
                throw UsageError("Zur Option " + name + " fehlt der Wert.");
            value = args[++i];
            break;
        case OptionValue::Optional:
            if (i + 1 < args.size() && !isOption(args[i + 1]))
                value = args[++i];
            break;
        case OptionValue::None:
            break;
        }
        options_[key] = value;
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
    const auto date = platform::datetime::parseDate(text, '.', currentYear);
    if (!date)
        throw UsageError("Ungültiges " + what + ": " + text + " (erwartet TT.MM.JJJJ)");
    return *date;
}

double BirthTimeOption(const Arguments& a) {
    const auto text = a.option("zeit");
    if (!text)
        return 0.5;
    const auto time = platform::datetime::parseTime(*text, ':');
    if (!time)
        throw UsageError("Ungültige Geburtszeit: " + *text + " (erwartet hh:mm)");
    return *time;
}

} // namespace cli
