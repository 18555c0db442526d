#pragma once
// Parsing of command-line options ("--name value", "--flag", "--name [value]") for the
// tool's commands.

#include "core/Settings.h"
#include "printing/PrintRanges.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
struct Settings;
}

namespace cli {

// Bad input on the command line; the message is German and goes to standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows an option's name.
enum class OptionValue {
    Required, // "--geburt 01.02.1970"
    None,     // a flag: "--buchstaben"
    Optional, // "--texte" or "--texte du": the next argument when it is not an option
};

// An option a command allows; a plain name is one with a required value.
struct OptionSpec {
    OptionSpec(const char* n) : name(n) {}
    OptionSpec(std::string n, OptionValue v = OptionValue::Required)
        : name(std::move(n)), value(v) {}
    std::string name; // without the leading "--"
    OptionValue value = OptionValue::Required;
};

class Arguments {
public:
    // As `morePositional`: any number of further plain arguments.
    static constexpr std::size_t AnyMore = static_cast<std::size_t>(-1) / 2;

    // Plain arguments are expected first, at least `positional` of them and at most
    // `positional + morePositional`; then options from `allowed`.
    Arguments(const std::vector<std::string>& args, std::size_t first, std::size_t positional,
              const std::vector<OptionSpec>& allowed, std::size_t morePositional = 0);

    const std::string& positional(std::size_t index) const { return positional_.at(index); }
    const std::vector<std::string>& positionals() const { return positional_; }
    // The value of an option; an empty string for a given flag or an option given without
    // its optional value.
    std::optional<std::string> option(const std::string& name) const;
    std::string required(const std::string& name) const;
    bool has(const std::string& name) const { return options_.count(name) != 0; }

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
};

// A date option "TT.MM.JJJJ" (`what` names it in the message); two-digit years lie in the
// century of `currentYear`.
double DateOption(const Arguments& a, const std::string& name, const std::string& what,
                  int currentYear);
// A month option "MM.JJJJ" (a four-digit year).
printing::MonthYear MonthOption(const Arguments& a, const std::string& name);
// A range of whole numbers "VON-BIS" (years or cycles), both ends between `lowest` and
// `highest`; BIS may not lie before VON.
printing::YearPair WholeRangeOption(const Arguments& a, const std::string& name, int lowest,
                                    int highest);
// A range of months "MM.JJJJ-MM.JJJJ"; the second may not lie before the first.
printing::MonthPair MonthRangeOption(const Arguments& a, const std::string& name);
// A whole number option between `lowest` and `highest` ("--zahl 4" for a number kind).
int WholeNumberOption(const Arguments& a, const std::string& name, int lowest, int highest);
// The calculation method of the option --methode europaeisch|amerikanisch as the settings
// keep it ([General] lebenszahl: 1 European, 0 American); European without the option.
core::NumerologyMethod MethodOption(const Arguments& a);
// A name option as a person record holds it: at most 32 characters ("--vorname" with
// `what` "Vorname").
std::string NameOption(const Arguments& a, const std::string& option, const std::string& what);
// A text form "sie" (true) or "du" (false); an empty text means the one of `settings`.
bool FormalTextsOption(const std::string& text, const core::Settings& settings);
// The time of birth "hh:mm" of the option --zeit as a fraction of a day; noon without it.
double BirthTimeOption(const Arguments& a);

} // namespace cli
