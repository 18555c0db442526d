/*
 * Parses a command's argument list: first the plain arguments, then "--name" options checked
 * against the command's OptionSpec list and kept in a map keyed by the name without its dashes.
 * The free functions read single options through required or option and check their value,
 * throwing UsageError with a German message for any missing, unknown, duplicate or malformed
 * input. The range options split their text with splitRange and check each half with wholeNumber
 * or parseMonth.
 */
#include "Arguments.h"

#include "core/Settings.h"
#include "persons/TPerson.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>

namespace cli {

namespace {

bool isOption(const std::string& arg) {
    // rfind at position 0 tests only the prefix, so "--" alone counts as an option but "-x" does
    // not.
    return arg.rfind("--", 0) == 0;
}

} // namespace

Arguments::Arguments(const std::vector<std::string>& args, std::size_t first,
                     std::size_t positional, const std::vector<OptionSpec>& allowed,
                     std::size_t morePositional) {
    std::size_t i = first;
    // Plain arguments end at the first option or once the maximum is reached; AnyMore is half the
    // largest size_t, so adding a small `positional` cannot wrap around.
    for (; i < args.size() && positional_.size() < positional + morePositional; ++i) {
        if (isOption(args[i]))
            break;
        positional_.push_back(args[i]);
    }
    if (positional_.size() < positional)
        throw UsageError("Zu wenige Angaben. Aufruf: kalidora-cli --hilfe");
    // Everything after the plain part must be an option; with at most two plain arguments, a third
    // plain one throws "Unerwartete Angabe".
    for (; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (!isOption(name))
            throw UsageError("Unerwartete Angabe: " + name);
        std::string key = name.substr(2);
        const auto known = std::find_if(allowed.begin(), allowed.end(),
                                        [&](const OptionSpec& o) { return o.name == key; });
        if (known == allowed.end())
            throw UsageError("Unbekannte Option: " + name);
        // A repeated option is rejected even when it is a flag.
        if (options_.count(key))
            throw UsageError("Die Option " + name + " ist doppelt angegeben.");
        std::string value;
        switch (known->value) {
        case OptionValue::Required:
            // A required value is taken even when it starts with "--": "--geburt --zeit" gives the
            // value "--zeit".
            if (i + 1 >= args.size())
                throw UsageError("Zur Option " + name + " fehlt der Wert.");
            value = args[++i];
            break;
        case OptionValue::Optional:
            // "--texte du" gives "du", while "--texte --x" or a trailing "--texte" leaves the
            // value empty.
            if (i + 1 < args.size() && !isOption(args[i + 1]))
                value = args[++i];
            break;
        case OptionValue::None:
            break;
        }
        // Flags and values left out are stored as empty strings, so has() is true and option()
        // returns "".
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
    // Without --zeit the time is 0.5, half a day, which is noon.
    if (!text)
        return 0.5;
    const auto time = platform::datetime::parseTime(*text, ':');
    if (!time)
        throw UsageError("Ungültige Geburtszeit: " + *text + " (erwartet hh:mm)");
    return *time;
}

namespace {

// The two halves of "A-B"; nothing when there is no single dash between two texts.
std::optional<std::pair<std::string, std::string>> splitRange(const std::string& text) {
    const std::size_t dash = text.find('-');
    // "1990-2000" splits at index 4 into "1990" and "2000"; "-5", "5-" and "1-2-3" are rejected,
    // so a range end can never be negative.
    if (dash == std::string::npos || dash == 0 || dash + 1 == text.size() ||
        text.find('-', dash + 1) != std::string::npos)
        return std::nullopt;
    return std::pair{text.substr(0, dash), text.substr(dash + 1)};
}

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // from_chars takes a leading '-' but no '+' or spaces; a leftover such as "12a" or a value out
    // of int range gives nothing.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<printing::MonthYear> parseMonth(const std::string& text) {
    const std::size_t dot = text.find('.');
    // Exactly four characters must follow the dot: "3.2024" passes, "03.24" does not; the month
    // must be 1 to 12 and the year at least 1000.
    if (dot == std::string::npos || text.size() - dot - 1 != 4)
        return std::nullopt;
    const auto month = wholeNumber(text.substr(0, dot));
    const auto year = wholeNumber(text.substr(dot + 1));
    if (!month || !year || *month < 1 || *month > 12 || *year < 1000)
        return std::nullopt;
    return printing::MonthYear{*month, *year};
}

} // namespace

printing::MonthYear MonthOption(const Arguments& a, const std::string& name) {
    const std::string text = a.required(name);
    if (const auto month = parseMonth(text))
        return *month;
    throw UsageError("Ungültiger Monat: " + text + " (erwartet MM.JJJJ)");
}

printing::YearPair WholeRangeOption(const Arguments& a, const std::string& name, int lowest,
                                    int highest) {
    const std::string text = a.required(name);
    if (const auto halves = splitRange(text)) {
        const auto from = wholeNumber(halves->first);
        const auto to = wholeNumber(halves->second);
        // The checks from >= lowest, to <= highest and from <= to together keep both ends in
        // range; with 1900 and 2100, "2000-1990" fails.
        if (from && to && *from >= lowest && *to <= highest && *from <= *to)
            return {*from, *to};
    }
    throw UsageError("Ungültiger Bereich für --" + name + ": " + text + " (erwartet VON-BIS, " +
                     std::to_string(lowest) + " bis " + std::to_string(highest) +
                     ", VON nicht nach BIS)");
}

printing::MonthPair MonthRangeOption(const Arguments& a, const std::string& name) {
    const std::string text = a.required(name);
    if (const auto halves = splitRange(text)) {
        const auto from = parseMonth(halves->first);
        const auto to = parseMonth(halves->second);
        // Equal months pass, so "05.2024-05.2024" is a range of one month.
        if (from && to && !printing::IsBefore(*to, *from))
            return {*from, *to};
    }
    throw UsageError("Ungültiger Bereich für --" + name + ": " + text +
                     " (erwartet MM.JJJJ-MM.JJJJ, der erste Monat nicht nach dem zweiten)");
}

int WholeNumberOption(const Arguments& a, const std::string& name, int lowest, int highest) {
    const std::string text = a.required(name);
    if (const auto value = wholeNumber(text); value && *value >= lowest && *value <= highest)
        return *value;
    throw UsageError("Ungültiger Wert für --" + name + ": " + text + " (erwartet eine Zahl von " +
                     std::to_string(lowest) + " bis " + std::to_string(highest) + ")");
}

std::string NameOption(const Arguments& a, const std::string& option, const std::string& what) {
    std::string name = a.required(option);
    // The limit is counted with platform::cp1252::length, not by the byte size of the string.
    if (platform::cp1252::length(name) > persons::TPerson::MaxNameLength)
        throw UsageError("Der " + what + " darf höchstens " +
                         std::to_string(persons::TPerson::MaxNameLength) + " Zeichen haben.");
    return name;
}

core::NumerologyMethod MethodOption(const Arguments& a) {
    const std::string text = a.option("methode").value_or("europaeisch");
    if (text == "europaeisch")
        return core::NumerologyMethod::European;
    if (text == "amerikanisch")
        return core::NumerologyMethod::American;
    throw UsageError("Unbekannte Berechnungsmethode: " + text +
                     " (erwartet europaeisch oder amerikanisch)");
}

bool FormalTextsOption(const std::string& text, const core::Settings& settings) {
    // An empty text, as from "--texte" given without a value, falls back to the textform setting.
    if (text.empty())
        return settings.einstellungen.textform;
    if (text == "sie")
        return true;
    if (text == "du")
        return false;
    throw UsageError("Unbekannte Textform: " + text + " (erwartet sie oder du)");
}

} // namespace cli
